// The glyphkit page: the command line's commands as forms over the files
// the person brings (Open… or a drop). A font file is shown with glyphkit
// info as a table and a render of a typed line, and exported as the export
// form says; a glyph sheet is cut into a font; any other font is imported.
// Every result is downloaded and kept in the page's list of files. The
// same module as the editors' pages, the same bytes as the command line.
(function () {
  'use strict';

  const kLargestFile = 64 * 1024 * 1024;  // as the editors' directory takes
  const kRenderPauseMs = 150;  // typing in the render line waits this long for the next key
  const kept = new Map();  // the page's files: name -> bytes
  let fontName = null;
  const {say, download, element} = GlyphPage;

  // What glyphkit-calls.js and the forms read: the page's files and its font.
  GlyphWeb.files = {list: () => [...kept.keys()].sort(), read: name => kept.get(String(name))};
  GlyphWeb.document = () => (fontName ? {name: fontName, bytes: kept.get(fontName)} : null);
  GlyphWeb.largestFile = kLargestFile;
  // The page keeps its files in memory only: nothing is ever being stored.
  GlyphWeb.storing = () => false;
  GlyphWeb.kit = {renders: 0, infos: 0};  // what tests can see: how many renders and infos are shown

  function kindOf(name) {
    if (/\.fon$/i.test(name)) return 'font';
    if (/\.pal$/i.test(name)) return 'palette';
    if (/\.(bmp|png)$/i.test(name)) return 'sheet';
    return 'other';
  }

  function stem(name) {
    return name.replace(/\.[^.]*$/, '');
  }

  // ---- The files ----
  function button(text, action, data = {}) {
    const made = element('button', {type: 'button', textContent: text});
    Object.assign(made.dataset, data);
    made.addEventListener('click', action);
    return made;
  }

  function showFiles() {
    const list = document.getElementById('kit-files');
    list.textContent = '';
    for (const name of GlyphWeb.files.list()) {
      const actions = [];
      const kind = kindOf(name);
      if (kind === 'font') actions.push(button('Show', () => chooseFont(name), {show: name}));
      if (kind === 'sheet') actions.push(button('Cut…', () => offerCut(name), {cut: name}));
      if (kind === 'other') actions.push(button('Import…', () => offerImport(name), {import: name}));
      actions.push(button('Download', () => download({name, bytes: kept.get(name)}), {file: name}));
      list.append(element('li', {}, [element('span', {textContent: name}), element('span', {className: 'kit-actions'}, actions)]));
    }
  }

  function keep(files) {
    for (const file of files) kept.set(file.name, file.bytes);
    showFiles();
  }

  async function takeFiles(list) {
    const taken = [];
    for (const file of list) {
      if (file.size > kLargestFile) {
        say(`${file.name} is ${Math.ceil(file.size / 1048576)} MiB; the page takes files up to 64 MiB.`, true);
        continue;
      }
      taken.push({name: file.name, bytes: new Uint8Array(await file.arrayBuffer())});
    }
    keep(taken);
    // The first font brought is shown; a sheet or another font offers its form.
    const first = taken.find(file => kindOf(file.name) !== 'palette');
    if (!first) return;
    const kind = kindOf(first.name);
    if (kind === 'font') chooseFont(first.name);
    else if (kind === 'sheet') offerCut(first.name);
    else offerImport(first.name);
  }

  const picker = document.getElementById('kit-open-files');
  document.getElementById('kit-open-button').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    await takeFiles([...picker.files]);
    picker.value = '';
  });
  document.addEventListener('dragover', event => {
    event.preventDefault();
    document.body.classList.add('dropping');
  });
  document.addEventListener('dragleave', () => document.body.classList.remove('dropping'));
  document.addEventListener('drop', event => {
    event.preventDefault();
    document.body.classList.remove('dropping');
    takeFiles([...event.dataTransfer.files]);
  });

  // The results of a command: downloaded, kept, and a new font shown.
  function takeResults(result, what) {
    for (const file of result.files) download(file);
    keep(result.files);
    const names = result.files.map(file => file.name).join(' and ');
    say(result.message ? `${what} ${names}: ${result.message}` : `${what} ${names}.`);
    const font = result.files.find(file => kindOf(file.name) === 'font');
    if (font) chooseFont(font.name);
  }

  // A form's submit runs `action`; a refusal is shown in the form, in the
  // command line's words.
  function onSubmit(form, action) {
    const problem = element('p', {className: 'toolset-problem', role: 'alert'});
    const submit = element('button', {type: 'submit', textContent: form.dataset.action});
    form.append(problem, element('div', {className: 'toolset-actions'}, [submit]));
    form.addEventListener('submit', async event => {
      event.preventDefault();
      problem.textContent = '';
      submit.disabled = true;
      try {
        await action();
      } catch (error) {
        problem.textContent = error.message;
      } finally {
        submit.disabled = false;
      }
    });
  }

  // ---- The font: info, render, export ----
  async function showInfo() {
    const font = GlyphWeb.document();
    const answer = await GlyphWeb.glyphkit(['info', font.name], [font]);
    const table = document.getElementById('kit-info');
    table.textContent = '';
    const lines = answer.code === 0 ? answer.stdout : answer.stderr;
    for (const line of lines) {
      const match = /^(\S[^:]*):\s+(.*)$/.exec(line);
      const row = match ? [match[1], match[2]] : ['', line.trim()];
      table.append(element('tr', {}, [element('th', {scope: 'row', textContent: row[0]}), element('td', {textContent: row[1]})]));
    }
    ++GlyphWeb.kit.infos;
  }

  let renderTimer = null;
  let renderShown = null;  // {name, bytes} of the render shown
  async function showRender() {
    const line = document.getElementById('kit-render-line').value;
    const scale = document.getElementById('kit-render-scale').value;
    const image = document.getElementById('kit-render-image');
    try {
      const result = await GlyphWeb.exportFont('render', {text: line === '' ? ' ' : line, scale});
      renderShown = result.files[0];
      URL.revokeObjectURL(image.src);
      image.src = URL.createObjectURL(new Blob([renderShown.bytes], {type: 'image/png'}));
      await image.decode();
      ++GlyphWeb.kit.renders;
    } catch (error) {
      say(error.message, true);
    }
  }
  function renderSoon() {
    clearTimeout(renderTimer);
    renderTimer = setTimeout(showRender, kRenderPauseMs);
  }
  document.getElementById('kit-render-line').addEventListener('input', renderSoon);
  document.getElementById('kit-render-scale').addEventListener('change', showRender);
  document.getElementById('kit-render-download').addEventListener('click', () => renderShown && download(renderShown));

  function chooseFont(name) {
    fontName = name;
    document.getElementById('kit-font').hidden = false;
    document.getElementById('kit-font-title').textContent = name;
    GlyphForms.refreshPalettes(exportForm);
    showInfo();
    showRender();
  }

  const exportForm = document.getElementById('kit-export-form');
  exportForm.dataset.action = 'Export';
  const format = element('select', {id: 'kit-format'});
  for (const [value, text] of GlyphForms.formats) format.append(element('option', {value, textContent: text}));
  const exportKeys = Object.keys(GlyphForms.fields).filter(key => GlyphForms.formats.some(([, , keys]) => keys.includes(key)));
  const exportControls = exportKeys.map(key => GlyphForms.control('kit-export', key));
  exportForm.append(element('div', {className: 'toolset-field'}, [element('label', {htmlFor: 'kit-format', textContent: 'Format'}), format]),
                    ...exportControls);
  function showExportFields() {
    const keys = GlyphForms.formatFields(format.value);
    exportKeys.forEach((key, i) => { exportControls[i].hidden = !keys.includes(key); });
  }
  format.addEventListener('change', showExportFields);
  showExportFields();
  onSubmit(exportForm, async () => {
    const options = GlyphForms.read(exportForm, GlyphForms.formatFields(format.value));
    if (options.picture) {
      options.out = `${stem(fontName)}.${options.picture}`;
      delete options.picture;
    }
    takeResults(await GlyphWeb.exportFont(format.value, options), 'Exported');
  });

  // ---- A sheet: cut ----
  const cutForm = document.getElementById('kit-cut-form');
  cutForm.dataset.action = 'Cut';
  let sheetName = null;
  const cutWidth = element('input', {id: 'kit-cut-width', type: 'number', min: 1, max: 14, step: 1, required: true});
  const cutHeight = element('input', {id: 'kit-cut-height', type: 'number', min: 1, max: 17, step: 1, required: true});
  const cutPalette = element('input', {id: 'kit-cut-palette', type: 'checkbox'});
  cutForm.append(
      element('p', {id: 'kit-cut-sheet'}),
      element('div', {className: 'toolset-field'}, [element('label', {htmlFor: 'kit-cut-width', textContent: 'Glyph width'}), cutWidth]),
      element('div', {className: 'toolset-field'}, [element('label', {htmlFor: 'kit-cut-height', textContent: 'Glyph height'}), cutHeight]),
      element('div', {className: 'toolset-field toolset-flag'}, [cutPalette,
        element('label', {htmlFor: 'kit-cut-palette', textContent: "Also write the sheet's colours as a palette"})]));
  function offerCut(name) {
    sheetName = name;
    document.getElementById('kit-cut-sheet').textContent = name;
    cutForm.hidden = false;
    cutForm.scrollIntoView({block: 'nearest'});
  }
  onSubmit(cutForm, async () => {
    const out = `${stem(sheetName)}.fon`;
    const args = ['cut', sheetName, out, '--width', cutWidth.value, '--height', cutHeight.value];
    if (cutPalette.checked) args.push('--palette-out', `${stem(sheetName)}.pal`);
    const answer = await GlyphWeb.glyphkit(args, [{name: sheetName, bytes: kept.get(sheetName)}]);
    if (answer.code !== 0) throw new Error(answer.stderr.find(line => line.trim() !== '') || `glyphkit ended with exit code ${answer.code}`);
    takeResults({files: answer.files.sort((a, b) => (a.name === out ? -1 : 1)), message: answer.stdout.join('\n').trim()}, 'Cut');
  });

  // ---- Another font: import ----
  const importForm = document.getElementById('kit-import-form');
  importForm.dataset.action = 'Import';
  let sourceName = null;
  importForm.append(element('p', {id: 'kit-import-source'}), ...GlyphForms.importFields.map(key => GlyphForms.control('kit-import', key)));
  function offerImport(name) {
    sourceName = name;
    document.getElementById('kit-import-source').textContent = name;
    GlyphForms.refreshPalettes(importForm);
    importForm.hidden = false;
    importForm.scrollIntoView({block: 'nearest'});
  }
  onSubmit(importForm, async () => {
    // A BMFont's pages are among the page's pictures.
    const pages = GlyphWeb.files.list().filter(name => kindOf(name) === 'sheet').map(name => ({name, bytes: kept.get(name)}));
    takeResults(await GlyphWeb.importFont(sourceName, kept.get(sourceName), GlyphForms.read(importForm, GlyphForms.importFields), pages),
                'Imported');
  });
})();
