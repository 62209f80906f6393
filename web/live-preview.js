// The live preview of the editors' pages: a line the person types, under the
// screen, in the font being edited as real web text. The page exports the
// font whenever it or the palette in force changes, unsaved edits included,
// in the colours the editor shows it in, and sets it through the
// FontFace API at a whole multiple of its height in device pixels, on the
// font's background colour; beside it the CSS that draws it so. A change is
// shown at once through the TrueType export (colour layers on), and once the
// font has rested a moment, through its WOFF2, the same tables packed by
// brotli at the command line's quality (which takes half a second for a
// dense 14 x 17 font of 256 colours). It starts off: until it is switched
// on, nothing of glyphkit is loaded.
(function () {
  'use strict';

  const program = document.body.dataset.program;
  if (program !== 'glyphora' && program !== 'glyphora09') return;
  const kCheckMs = 100;  // how often the font is compared with the one shown
  const kRestMs = 700;  // how long the font stays unchanged before its WOFF2 is made
  const kSetting = 'glyphora-preview-line';
  const toggle = document.getElementById('preview-toggle');

  let panel = null;
  let timer = null;
  let shownBytes = null;  // the font bytes the preview shows (or is making)
  let shownPalette = null;  // and the palette it draws them in
  let face = null;
  let generation = 0;
  let restTimer = null;
  // What tests and the page benchmark can see: the font version shown, and
  // when each became visible.
  const state = {updates: 0, updating: false, lastUpdateMs: null, family: null, format: null, problem: null};

  const {element} = GlyphPage;

  function makePanel() {
    const line = element('input', {id: 'preview-line', type: 'text', spellcheck: false, autocomplete: 'off',
                                   value: localStorage.getItem(kSetting) || 'The quick brown fox'});
    const scale = element('select', {id: 'preview-scale'});
    for (const n of [1, 2, 3, 4]) scale.append(element('option', {value: n, textContent: `${n} ×`}));
    scale.value = '2';
    const text = element('div', {id: 'preview-text', lang: 'en'});
    const css = element('pre', {id: 'preview-css'});
    const section = element('section', {id: 'preview', ariaLabel: 'Live preview'}, [
      element('div', {className: 'preview-controls'}, [
        element('label', {htmlFor: 'preview-line', textContent: 'Preview'}), line,
        element('label', {htmlFor: 'preview-scale', textContent: 'Size'}), scale]),
      element('div', {className: 'preview-body'}, [element('div', {id: 'preview-frame'}, [text]), css]),
    ]);
    document.getElementById('screen-bar').after(section);
    line.addEventListener('input', () => {
      localStorage.setItem(kSetting, line.value);
      showText();
    });
    scale.addEventListener('change', showText);
    window.addEventListener('resize', showText);
    return {section, line, scale, text, css};
  }

  function fontHeight() {
    return shownBytes ? shownBytes[1] : 0;
  }

  // n device pixels to a font pixel: a font-size of n * H device pixels,
  // at whole device pixels from the page's origin.
  function showText() {
    if (!panel) return;
    const ratio = window.devicePixelRatio || 1;
    const size = (Number(panel.scale.value) * fontHeight()) / ratio;
    panel.text.textContent = panel.line.value;
    Object.assign(panel.text.style, {fontSize: `${size}px`, lineHeight: `${size}px`, height: `${size}px`});
    const frame = panel.text.parentElement;
    frame.style.paddingLeft = frame.style.paddingTop = '0px';
    const box = frame.getBoundingClientRect();
    const snap = value => (Math.ceil(value * ratio) - value * ratio) / ratio;
    frame.style.paddingLeft = `${snap(box.left + window.scrollX)}px`;
    frame.style.paddingTop = `${snap(box.top + window.scrollY)}px`;
    writeCss();
  }

  function cssName(name) {
    return name.replace(/\.[^.]*$/, '');
  }

  function writeCss() {
    const document_ = GlyphWeb.document();
    if (!document_ || !fontHeight()) return;
    const family = cssName(document_.name);
    const px = Number(panel.scale.value) * fontHeight();
    panel.css.textContent =
        `@font-face { font-family: "${family}"; src: url("${family}.woff2") format("woff2"); }\n` +
        `.${family.replace(/[^A-Za-z0-9_-]/g, '_') || 'pixel'} { font-family: "${family}"; font-size: ${px}px; line-height: ${px}px; }\n` +
        `/* ${family}.woff2: Export… as WOFF2, colour layers on. ${px}px is ${panel.scale.value} × ${fontHeight()} px;` +
        ' keep the text at whole pixels. */';
  }

  // The colour of the font's background as glyphkit draws it: the first
  // pixel of a render of a space.
  async function backgroundColour() {
    const {files} = await GlyphWeb.exportFont('render', {text: ' '});
    const bitmap = await createImageBitmap(new Blob([files[0].bytes], {type: 'image/png'}));
    const canvas = new OffscreenCanvas(1, 1);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
    return `rgb(${r}, ${g}, ${b})`;
  }

  // Shows the font as `format` (ttf or woff2) unless a newer change came.
  async function update(format) {
    const mine = format === 'ttf' ? ++generation : generation;
    state.updating = true;
    try {
      const [{files}, background] = await Promise.all([GlyphWeb.exportFont(format, {colour: 'on'}, format === 'woff2' ? 'preview' : 'page'), backgroundColour()]);
      const family = `glyphora-preview-${mine}-${format}`;
      const next = new FontFace(family, files[0].bytes);
      await next.load();
      if (mine !== generation) return;  // a newer change is on its way
      document.fonts.add(next);
      if (face) document.fonts.delete(face);
      face = next;
      panel.text.style.fontFamily = `"${family}"`;
      panel.text.parentElement.style.background = background;
      panel.text.style.background = background;
      showText();
      state.family = family;
      state.format = format;
      state.problem = null;
      state.lastUpdateMs = performance.now();
      ++state.updates;
    } catch (error) {
      if (mine !== generation) return;
      state.problem = error.message;
      panel.css.textContent = `The preview cannot show this font: ${error.message}`;
    } finally {
      if (mine === generation) state.updating = false;
    }
  }

  function sameBytes(a, b) {
    if (a === b) return true;
    if (!a || !b || a.length !== b.length) return false;
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function check() {
    const document_ = GlyphWeb.document();
    if (!document_ || (sameBytes(document_.bytes, shownBytes) && sameBytes(document_.palette, shownPalette))) return;
    shownBytes = document_.bytes;
    shownPalette = document_.palette;
    update('ttf');
    clearTimeout(restTimer);
    restTimer = setTimeout(() => update('woff2'), kRestMs);
  }

  function switchPreview(on) {
    if (on) {
      if (!panel) panel = makePanel();
      panel.section.hidden = false;
      document.body.classList.add('previewing');
      shownBytes = null;
      check();
      timer = setInterval(check, kCheckMs);
    } else {
      clearInterval(timer);
      clearTimeout(restTimer);
      timer = null;
      if (panel) panel.section.hidden = true;
      document.body.classList.remove('previewing');
    }
  }

  toggle.addEventListener('change', () => {
    switchPreview(toggle.checked);
    GlyphWeb.focusProgram();
  });
  GlyphWeb.preview = state;
})();
