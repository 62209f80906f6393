// The forms of glyphkit's options that the pages share (the editors'
// Export… and Import…, the glyphkit page): each field is an option by its
// long name; an empty field, or a choice left at its first entry, is left
// out, so the command line's default holds, and the placeholders say what
// that default is. Palettes are chosen from GlyphWeb.files, the page's files.
var GlyphForms = (function () {
  'use strict';

  const {element} = GlyphPage;

  // What a palette left unchosen is: on the editors' pages the palette the
  // editor shows, on the glyphkit page glyphkit's default one.
  const kUnchosenPalette = document.body.dataset.program ? "the editor's" : 'the default';

  function paletteNames() {
    return GlyphWeb.files.list().filter(name => /\.pal$/i.test(name));
  }

  // Each field is an option by its long name; an empty field (or a choice
  // left at its first entry) is left out, so the command line's default
  // holds. Placeholders say what that default is.
  const fields = {
    text: {label: 'Text', kind: 'lines', value: 'The quick brown fox\njumps over the lazy dog'},
    picture: {label: 'Picture', kind: 'choice', choices: ['png', 'bmp']},
    palette: {label: 'Palette', kind: 'palette'},
    name: {label: 'Name', kind: 'text', placeholder: "from the font's name"},
    baseline: {label: 'Baseline', kind: 'number', min: 1, max: 17, placeholder: "below the capitals' ink"},
    background: {label: 'Background', kind: 'text', placeholder: "the space glyph's top-left pixel (N or none)"},
    colour: {label: 'Colour layers', kind: 'choice', choices: ['auto', 'on', 'off']},
    scale: {label: 'Scale', kind: 'choice', choices: ['1', '2', '3', '4', '5', '6', '7', '8']},
    transparent: {label: 'Transparent background', kind: 'flag'},
    raw: {label: 'Raw ROM dump', kind: 'choice', choices: ['', '8x8', '8x14', '8x16'], shown: ['no', '8 × 8', '8 × 14', '8 × 16']},
    size: {label: 'Size', kind: 'number', min: 1, max: 255, placeholder: 'the first strike, or 16 px'},
    crop: {label: 'Crop to 14 × 17', kind: 'flag'},
    ink: {label: 'Ink', kind: 'number', min: 0, max: 255, placeholder: '15'},
    'import-background': {option: 'background', label: 'Background', kind: 'number', min: 0, max: 255, placeholder: "0, or a BMFont page's transparent index"},
    'fill-czech': {label: 'Fill missing Czech letters', kind: 'flag'},
  };
  const exportFields = ['palette', 'name', 'baseline', 'background', 'colour'];
  const formats = [
    ['woff2', 'WOFF2 (web pages)', exportFields],
    ['ttf', 'TrueType', exportFields],
    ['otb', 'OpenType bitmap', exportFields],
    ['bmfont', 'BMFont (.fnt and page)', exportFields],
    ['bdf', 'BDF', exportFields],
    ['psf', 'PSF (Linux console)', exportFields],
    ['c', 'C header', exportFields],
    ['sheet', 'Glyph sheet', ['picture', 'palette', 'scale']],
    ['render', 'Render of text', ['text', 'palette', 'scale', 'transparent', 'background']],
  ];
  const importFields = ['size', 'raw', 'crop', 'ink', 'import-background', 'palette', 'fill-czech'];

  function control(form, key, field = fields[key]) {
    const id = `${form}-${key}`;
    let control;
    if (field.kind === 'lines') {
      control = element('textarea', {id, rows: 2, value: field.value, spellcheck: false});
    } else if (field.kind === 'choice' || field.kind === 'palette') {
      control = element('select', {id});
      const choices = field.kind === 'palette' ? [''].concat(paletteNames()) : field.choices;
      choices.forEach((choice, i) => {
        const shown = field.kind === 'palette' ? (choice || kUnchosenPalette) : (field.shown ? field.shown[i] : choice);
        control.append(element('option', {value: choice, textContent: shown}));
      });
    } else if (field.kind === 'flag') {
      control = element('input', {id, type: 'checkbox'});
    } else {
      control = element('input', {id, type: field.kind === 'number' ? 'number' : 'text', placeholder: field.placeholder || '',
                                  autocomplete: 'off', spellcheck: false});
      if (field.kind === 'number') Object.assign(control, {min: field.min, max: field.max, step: 1});
    }
    control.dataset.option = key;
    const label = element('label', {htmlFor: id, textContent: field.label});
    return element('div', {className: `toolset-field toolset-${field.kind}`}, field.kind === 'flag' ? [control, label] : [label, control]);
  }

  // The options of the shown fields, as GlyphWeb's calls take them.
  function read(form, keys) {
    const options = {};
    for (const key of keys) {
      const field = fields[key];
      const control = form.querySelector(`[data-option="${key}"]`);
      if (!control || control.closest('[hidden]')) continue;
      const option = field.option || key;
      if (field.kind === 'flag') {
        if (control.checked) options[option] = true;
      } else if (field.kind === 'palette') {
        if (control.value) options[option] = GlyphWeb.files.read(control.value);
      } else if (field.kind === 'choice') {
        if (control.selectedIndex > 0) options[option] = control.value;
      } else if (control.value.trim() !== '') {
        options[option] = field.kind === 'lines' ? control.value : control.value.trim();
      }
    }
    return options;
  }

  // Lists the page's palettes in the form's palette choice again (files may
  // have come since), keeping the chosen one while it is there.
  function refreshPalettes(form) {
    const select = form.querySelector('[data-option="palette"]');
    if (!select) return;
    const chosen = select.value;
    select.textContent = '';
    for (const name of [''].concat(paletteNames())) {
      select.append(element('option', {value: name, textContent: name || kUnchosenPalette}));
    }
    select.value = paletteNames().includes(chosen) ? chosen : '';
  }

  // The fields of `format` (an export format, sheet or render).
  function formatFields(format) {
    return formats.find(([value]) => value === format)[2];
  }

  return {fields, formats, importFields, control, read, refreshPalettes, formatFields};
})();
