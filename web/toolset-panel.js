// The editors' pages' Export… and Import… (glyphkit's export, sheet, render
// and import as forms whose empty fields take the command line's defaults),
// and the live preview: a typed line in the font being edited, as web text
// through its WOFF2 and the FontFace API. glyphkit's module is loaded the
// first time one of them is used (glyphkit-calls.js).
(function () {
  'use strict';

  const program = document.body.dataset.program;
  if (program !== 'glyphora' && program !== 'glyphora09') return;
  const {say} = GlyphPage;
  // The dialogs' and the preview's looks, after the page's first frame.
  document.head.append(Object.assign(document.createElement('link'), {rel: 'stylesheet', href: 'toolset.css'}));

  const {element} = GlyphPage;
  const {fields: kFields, formats: kFormats, importFields: kImportFields} = GlyphForms;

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

  // Does the dialog's work with its button held off meanwhile; a refusal is
  // shown in the dialog.
  async function act(made, work) {
    made.action.disabled = true;
    try {
      await work();
    } catch (error) {
      made.problem.textContent = error.message;
    } finally {
      made.action.disabled = false;
    }
  }

  // ---- Export… ----
  let exporter = null;

  function exportDialog() {
    const format = element('select', {id: 'export-format'});
    for (const [value, text] of kFormats) format.append(element('option', {value, textContent: text}));
    const fields = Object.keys(kFields).filter(key => kFormats.some(([, , keys]) => keys.includes(key)));
    const controls = fields.map(key => GlyphForms.control('export', key));
    const made = makeDialog('Export the font', [
      element('div', {className: 'toolset-field'}, [element('label', {htmlFor: 'export-format', textContent: 'Format'}), format]),
      ...controls,
      element('p', {className: 'note', textContent: 'Empty fields take glyphkit\'s defaults, but the palette is the editor\'s unless you choose one. ' +
                                                   'The font is exported as it is now, unsaved changes included.'}),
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
      const options = GlyphForms.read(made.form, keys);
      if (options.picture) {
        options.out = GlyphWeb.document().name.replace(/\.[^.]*$/, '') + '.' + options.picture;
        delete options.picture;
      }
      made.problem.textContent = '';
      await act(made, async () => {
        const result = await GlyphWeb.exportFont(format.value, options);
        for (const file of result.files) GlyphPage.download(file);
        made.dialog.close();
        const names = result.files.map(file => file.name).join(' and ');
        say(result.message ? `Exported ${names}: ${result.message}` : `Exported ${names}.`);
      });
    });
    return {...made, format};
  }

  document.getElementById('export-button').addEventListener('click', () => {
    if (!exporter) exporter = exportDialog();
    GlyphForms.refreshPalettes(exporter.form);
    exporter.problem.textContent = '';
    exporter.dialog.showModal();
  });

  // ---- Import… ----
  let importer = null;

  function importDialog() {
    const picker = element('input', {id: 'import-files', type: 'file', multiple: true});
    const made = makeDialog('Import a font', [
      element('div', {className: 'toolset-field'}, [
        element('label', {htmlFor: 'import-files', textContent: 'Font (with a BMFont\'s pages)'}), picker]),
      ...kImportFields.map(key => GlyphForms.control('import', key)),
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
      await act(made, async () => {
        const result = await GlyphWeb.importFont(source.name, new Uint8Array(await source.arrayBuffer()),
                                                 GlyphForms.read(made.form, kImportFields), companions);
        if (takeImported(result)) made.dialog.close();
      });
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
    GlyphForms.refreshPalettes(importer.form);
    importer.problem.textContent = '';
    importer.dialog.showModal();
  });
})();
