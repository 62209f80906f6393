// The editors' pages' Export… and Import… (glyphkit's export, sheet, render
// and import as forms whose empty fields take the command line's defaults),
// and the live preview: a typed line in the font being edited, as web text
// through its WOFF2 and the FontFace API. glyphkit's module is loaded the
// first time one of them is used (glyphkit-calls.js).
(function () {
  'use strict';

  const program = document.body.dataset.program;
  if (program !== 'glyphora' && program !== 'glyphora09') return;
  const status = document.getElementById('status');

  function say(text, trouble = false) {
    status.textContent = text;
    status.classList.toggle('trouble', trouble);
  }

  function element(tag, properties = {}, children = []) {
    const made = Object.assign(document.createElement(tag), properties);
    made.append(...children);
    return made;
  }

  function downloadFile(file) {
    const link = element('a', {download: file.name});
    link.href = URL.createObjectURL(new Blob([file.bytes], {type: 'application/octet-stream'}));
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function paletteNames() {
    return GlyphWeb.files.list().filter(name => /\.pal$/i.test(name));
  }

  // ---- Forms of the command line's options ----
  // Each field is an option by its long name; an empty field (or a choice
  // left at its first entry) is left out, so the command line's default
  // holds. Placeholders say what that default is.
  const kFields = {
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
  const kExportFields = ['palette', 'name', 'baseline', 'background', 'colour'];
  const kFormats = [
    ['woff2', 'WOFF2 (web pages)', kExportFields],
    ['ttf', 'TrueType', kExportFields],
    ['otb', 'OpenType bitmap', kExportFields],
    ['bmfont', 'BMFont (.fnt and page)', kExportFields],
    ['bdf', 'BDF', kExportFields],
    ['psf', 'PSF (Linux console)', kExportFields],
    ['c', 'C header', kExportFields],
    ['sheet', 'Glyph sheet', ['picture', 'palette', 'scale']],
    ['render', 'Render of text', ['text', 'palette', 'scale', 'transparent', 'background']],
  ];
  const kImportFields = ['size', 'raw', 'crop', 'ink', 'import-background', 'palette', 'fill-czech'];

  function fieldControl(form, key, spec) {
    const id = `${form}-${key}`;
    let control;
    if (spec.kind === 'lines') {
      control = element('textarea', {id, rows: 2, value: spec.value, spellcheck: false});
    } else if (spec.kind === 'choice' || spec.kind === 'palette') {
      control = element('select', {id});
      const choices = spec.kind === 'palette' ? [''].concat(paletteNames()) : spec.choices;
      choices.forEach((choice, i) => {
        const shown = spec.kind === 'palette' ? (choice || "the editor's") : (spec.shown ? spec.shown[i] : choice);
        control.append(element('option', {value: choice, textContent: shown}));
      });
    } else if (spec.kind === 'flag') {
      control = element('input', {id, type: 'checkbox'});
    } else {
      control = element('input', {id, type: spec.kind === 'number' ? 'number' : 'text', placeholder: spec.placeholder || '',
                                  autocomplete: 'off', spellcheck: false});
      if (spec.kind === 'number') Object.assign(control, {min: spec.min, max: spec.max, step: 1});
    }
    control.dataset.option = key;
    const label = element('label', {htmlFor: id, textContent: spec.label});
    return element('div', {className: `toolset-field toolset-${spec.kind}`}, spec.kind === 'flag' ? [control, label] : [label, control]);
  }

  // The options of the shown fields, as GlyphWeb's calls take them.
  function readOptions(form, keys) {
    const options = {};
    for (const key of keys) {
      const spec = kFields[key];
      const control = form.querySelector(`[data-option="${key}"]`);
      if (!control || control.closest('[hidden]')) continue;
      const option = spec.option || key;
      if (spec.kind === 'flag') {
        if (control.checked) options[option] = true;
      } else if (spec.kind === 'palette') {
        if (control.value) options[option] = GlyphWeb.files.read(control.value);
      } else if (spec.kind === 'choice') {
        if (control.selectedIndex > 0) options[option] = control.value;
      } else if (control.value.trim() !== '') {
        options[option] = spec.kind === 'lines' ? control.value : control.value.trim();
      }
    }
    return options;
  }

  function makeDialog(title, body, actionText) {
    const problem = element('p', {className: 'toolset-problem', role: 'alert'});
    const action = element('button', {type: 'submit', textContent: actionText});
    const cancel = element('button', {type: 'button', textContent: 'Cancel'});
    const form = element('form', {method: 'dialog'}, [element('h2', {textContent: title}), ...body, problem,
                                                          element('div', {className: 'toolset-actions'}, [action, cancel])]);
    const dialog = element('dialog', {className: 'toolset-dialog'}, [form]);
    cancel.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => GlyphWeb.focusProgram());
    document.body.append(dialog);
    return {dialog, form, problem, action};
  }

  // ---- Export… ----
  let exporter = null;

  function exportDialog() {
    const format = element('select', {id: 'export-format'});
    for (const [value, text] of kFormats) format.append(element('option', {value, textContent: text}));
    const fields = Object.keys(kFields).filter(key => kFormats.some(([, , keys]) => keys.includes(key)));
    const controls = fields.map(key => fieldControl('export', key, kFields[key]));
    const made = makeDialog('Export the font', [
      element('div', {className: 'toolset-field'}, [element('label', {htmlFor: 'export-format', textContent: 'Format'}), format]),
      ...controls,
      element('p', {className: 'note', textContent: 'Empty fields take glyphkit\'s defaults. The font is exported as it is now, unsaved changes included.'}),
    ], 'Export');
    const showFields = () => {
      const keys = kFormats.find(([value]) => value === format.value)[2];
      fields.forEach((key, i) => { controls[i].hidden = !keys.includes(key); });
    };
    format.addEventListener('change', showFields);
    showFields();
    made.form.addEventListener('submit', async event => {
      event.preventDefault();
      const keys = kFormats.find(([value]) => value === format.value)[2];
      const options = readOptions(made.form, keys);
      if (options.picture) {
        options.out = GlyphWeb.document().name.replace(/\.[^.]*$/, '') + '.' + options.picture;
        delete options.picture;
      }
      made.problem.textContent = '';
      made.action.disabled = true;
      try {
        const result = await GlyphWeb.exportFont(format.value, options);
        for (const file of result.files) downloadFile(file);
        made.dialog.close();
        const names = result.files.map(file => file.name).join(' and ');
        say(result.message ? `Exported ${names}: ${result.message}` : `Exported ${names}.`);
      } catch (error) {
        made.problem.textContent = error.message;
      } finally {
        made.action.disabled = false;
      }
    });
    return {...made, format};
  }

  document.getElementById('export-button').addEventListener('click', () => {
    if (!exporter) exporter = exportDialog();
    refreshPalettes(exporter.form);
    exporter.problem.textContent = '';
    exporter.dialog.showModal();
  });

  // The directory may have gained palettes since the form was made.
  function refreshPalettes(form) {
    const select = form.querySelector('[data-option="palette"]');
    const chosen = select.value;
    select.textContent = '';
    for (const name of [''].concat(paletteNames())) {
      select.append(element('option', {value: name, textContent: name || "the editor's"}));
    }
    select.value = paletteNames().includes(chosen) ? chosen : '';
  }

  // ---- Import… ----
  let importer = null;

  function importDialog() {
    const picker = element('input', {id: 'import-files', type: 'file', multiple: true});
    const made = makeDialog('Import a font', [
      element('div', {className: 'toolset-field'}, [
        element('label', {htmlFor: 'import-files', textContent: 'Font (with a BMFont\'s pages)'}), picker]),
      ...kImportFields.map(key => fieldControl('import', key, kFields[key])),
      element('p', {className: 'note', textContent: 'BDF, PCF, PSF, TrueType, OpenType, WOFF, WOFF2, OTB, BMFont, ROM dumps, also gzipped. ' +
                                                   'The font goes into the directory as NAME.fon and into the editor, as LOAD > Font takes it.'}),
    ], 'Import');
    made.form.addEventListener('submit', async event => {
      event.preventDefault();
      made.problem.textContent = '';
      const chosen = [...picker.files];
      if (chosen.length === 0) {
        made.problem.textContent = 'Choose the font to import.';
        return;
      }
      const tooLarge = chosen.find(file => file.size > GlyphWeb.largestFile);
      if (tooLarge) {
        made.problem.textContent = `${tooLarge.name} is ${Math.ceil(tooLarge.size / 1048576)} MiB; the import takes files up to ${GlyphWeb.largestFile / 1048576} MiB.`;
        return;
      }
      // A BMFont comes with its pages: the font is the file that is no picture.
      const source = chosen.find(file => !/\.(png|bmp)$/i.test(file.name)) || chosen[0];
      const companions = [];
      for (const file of chosen) {
        if (file !== source) companions.push({name: file.name, bytes: new Uint8Array(await file.arrayBuffer())});
      }
      made.action.disabled = true;
      try {
        const result = await GlyphWeb.importFont(source.name, new Uint8Array(await source.arrayBuffer()),
                                                 readOptions(made.form, kImportFields), companions);
        if (takeImported(result)) made.dialog.close();
      } catch (error) {
        made.problem.textContent = error.message;
      } finally {
        made.action.disabled = false;
      }
    });
    return {...made, picker};
  }

  // The imported NAME.fon goes into the directory and into the editor.
  function takeImported(result) {
    const font = result.files[0];
    if (GlyphWeb.files.list().includes(font.name) &&
        !confirm(`Replace ${font.name} in the directory with the imported font?`)) {
      return false;
    }
    if (GlyphWeb.unsaved() && !confirm(`The font being edited has unsaved changes. Load ${font.name} anyway?`)) {
      return false;
    }
    const refusal = GlyphWeb.files.put(font.name, font.bytes);
    if (refusal) {
      say(refusal, true);
      return true;
    }
    GlyphWeb.askToOpen(font.name);
    say(`${font.name}: ${result.message}`);
    return true;
  }

  document.getElementById('import-button').addEventListener('click', () => {
    if (!importer) importer = importDialog();
    refreshPalettes(importer.form);
    importer.problem.textContent = '';
    importer.dialog.showModal();
  });
})();
