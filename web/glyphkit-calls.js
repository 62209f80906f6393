// glyphkit's commands for the pages: GlyphWeb.exportFont and
// GlyphWeb.importFont, and GlyphWeb.glyphkit, the command line itself. The
// module runs in a worker (glyphkit-worker.js) started the first time one
// is called, so a page that never exports loads none of it, and a long
// import never stops the page.
//
// The font an export takes is GlyphWeb.document(): on the editors' pages the
// font being edited, unsaved edits included; on the glyphkit page the font
// picked there. Where the document comes with a palette (the editor's
// palette in force), exports and imports without a palette option take that
// one, so that they show the colours the editor shows, as LOAD's import does.
var GlyphWeb = window.GlyphWeb || {};
Object.assign(GlyphWeb, (function () {
  'use strict';

  // What each format writes: --format's name and the file's extension
  // (bmfont also writes the page OUT_0.png beside OUT.fnt).
  const kExportExtensions = {bmfont: '.fnt', bdf: '.bdf', c: '.h', ttf: '.ttf', woff2: '.woff2', otb: '.otb', psf: '.psf'};
  // The commands beside export that draw a font, and their pictures.
  const kDrawings = {sheet: '.png', render: '.png'};

  // A worker for each lane: the page's calls take the first, and work the
  // page does in the background (the preview's WOFF2) another, so that it
  // never holds up what the person waits for.
  const lanes = new Map();  // lane -> {worker, waiting: Map(id -> {resolve, reject})}
  let lastId = 0;

  function stopLane(lane, why) {
    const {worker, waiting} = lanes.get(lane);
    worker.terminate();
    lanes.delete(lane);
    for (const {reject} of waiting.values()) reject(new Error(why));
  }

  function startLane(lane) {
    const worker = new Worker('glyphkit-worker.js');
    const waiting = new Map();
    lanes.set(lane, {worker, waiting});
    worker.onmessage = event => {
      const {id, answer, error} = event.data;
      const call = waiting.get(id);
      if (!call) return;
      waiting.delete(id);
      if (error !== undefined) {
        // The module stopped (out of memory, a fault): the next call starts a new one.
        call.reject(new Error(`glyphkit stopped: ${error}`));
        stopLane(lane, `glyphkit stopped: ${error}`);
      } else {
        call.resolve(answer);
      }
    };
    worker.onerror = event => {
      event.preventDefault();
      stopLane(lane, `glyphkit could not run: ${event.message || 'its worker failed'}`);
    };
    return lanes.get(lane);
  }

  // A promise of the module's answer to `request` in the worker of `lane`.
  function ask(request, lane) {
    const {worker, waiting} = lanes.get(lane) || startLane(lane);
    const id = ++lastId;
    return new Promise((resolve, reject) => {
      waiting.set(id, {resolve, reject});
      worker.postMessage({id, request});
    });
  }

  // Runs `glyphkit ARGS...` on the files given ({name, bytes}): a promise of
  // {code, stdout, stderr, files}, the lines it printed and the files it
  // wrote. The files are copied to the worker; the caller's stay as they are.
  function glyphkit(args, files = [], lane = 'page') {
    return ask({args: args.map(String), files: files.map(file => ({name: file.name, bytes: new Uint8Array(file.bytes)}))}, lane);
  }

  // A promise of the name `glyphkit import SOURCE` gives the font it makes
  // (NAME.fon, after the source's name less a font's ending), as the command
  // line and LOAD name it.
  function importedFontName(source) {
    return ask({importedFontName: String(source)}, 'page');
  }

  function baseName(name) {
    return String(name).slice(String(name).lastIndexOf('/') + 1);
  }

  function stem(name) {
    const dot = name.lastIndexOf('.');
    return dot > 0 ? name.slice(0, dot) : name;
  }

  // Adds a file for the command to read under `name`, or a name like it
  // that no other file of the command has; gives the name.
  function addInput(inputs, taken, name, bytes) {
    while (taken.has(name)) name = `_${name}`;
    taken.add(name);
    inputs.push({name, bytes: new Uint8Array(bytes)});
    return name;
  }

  // The options as the command line takes them: {name: 'Hero'} is
  // --name Hero, true a flag, false and undefined nothing, a Uint8Array a
  // file of those bytes (as --palette takes one; a palette may also be the
  // name of a file in the page's directory). `out` and `text` are the
  // command's OUT and TEXT, not options. Every other key goes to glyphkit,
  // which refuses the ones it does not know as the command line does.
  function optionArguments(options, inputs, taken) {
    const args = [];
    for (const [key, value] of Object.entries(options || {})) {
      if (key === 'out' || key === 'text' || value === undefined || value === false || value === null) continue;
      if (value === true) {
        args.push(`--${key}`);
      } else if (value instanceof Uint8Array || value instanceof ArrayBuffer) {
        args.push(`--${key}`, addInput(inputs, taken, `${key}-option`, value));
      } else if (key === 'palette' && GlyphWeb.files) {
        // A palette named by its name is the page directory's file.
        args.push(`--${key}`, addInput(inputs, taken, baseName(value), GlyphWeb.files.read(String(value))));
      } else {
        args.push(`--${key}`, String(value));
      }
    }
    return args;
  }

  // The first line glyphkit wrote to standard error: its one-line message
  // ("glyphkit: NAME: reason", or the usage error's first line).
  function refusal(answer) {
    const line = answer.stderr.find(text => text.trim() !== '');
    return new Error(line !== undefined ? line : `glyphkit ended with exit code ${answer.code}`);
  }

  // The files the command wrote, `first` before the others (which are in
  // the order of their names), and what it printed.
  function outcome(answer, first) {
    if (answer.code !== 0) throw refusal(answer);
    const files = answer.files.slice().sort((a, b) => (a.name === first ? -1 : b.name === first ? 1 : a.name < b.name ? -1 : 1));
    return {files, message: answer.stdout.join('\n').trim()};
  }

  // The options with the document's palette for a palette left out.
  function withPaletteInForce(options, document) {
    if (options.palette !== undefined || !document || !document.palette) return options;
    return {...options, palette: document.palette};
  }

  function documentNow() {
    const document = typeof GlyphWeb.document === 'function' ? GlyphWeb.document() : null;
    if (!document) throw new Error('There is no font to export yet.');
    return document;
  }

  // The font in the editor now as `format` (export's --format names, or
  // sheet or render), written as `glyphkit export FONT OUT --format FORMAT`
  // (sheet FONT OUT, render FONT OUT TEXT...) with the options: a promise of
  // {files: [{name, bytes}], message}. OUT is the font's name with the
  // format's extension unless options.out names it; render draws
  // options.text (a string of lines, or an array of them). `lane` names the
  // worker (the page's own background work has one of its own).
  async function exportFont(format, options = {}, lane = 'page') {
    const font = documentNow();
    const fontName = baseName(font.name);
    const inputs = [{name: fontName, bytes: font.bytes}];
    const taken = new Set([fontName]);
    let args;
    let out;
    if (Object.hasOwn(kDrawings, format)) {
      out = options.out || stem(fontName) + kDrawings[format];
      args = [format, fontName, out];
      if (format === 'render') {
        const text = options.text === undefined ? 'The quick brown fox' : options.text;
        args.push(...(Array.isArray(text) ? text : String(text).split('\n')));
      }
    } else {
      out = options.out || stem(fontName) + (kExportExtensions[format] || '');
      args = ['export', fontName, out, '--format', format];
    }
    taken.add(out);
    args.push(...optionArguments(withPaletteInForce(options, font), inputs, taken));
    return outcome(await glyphkit(args, inputs, lane), out);
  }

  // `glyphkit import FILE NAME.fon` of the bytes with the options: a
  // promise of {files, message}, the NAME.fon first, the message its
  // summary line. `companions` ({name, bytes}) lie beside the file as it
  // reads them: a BMFont's pages.
  async function importFont(fileName, bytes, options = {}, companions = []) {
    const source = baseName(fileName);
    const out = await importedFontName(source);
    const inputs = [{name: source, bytes}];
    const taken = new Set([source, out]);
    for (const file of companions) addInput(inputs, taken, baseName(file.name), file.bytes);
    const document = typeof GlyphWeb.document === 'function' ? GlyphWeb.document() : null;
    const args = ['import', source, out, ...optionArguments(withPaletteInForce(options, document), inputs, taken)];
    return outcome(await glyphkit(args, inputs), out);
  }

  return {
    glyphkit,
    exportFont,
    importFont,
    exportFormats: Object.keys(kExportExtensions),
    importedFontName,
  };
})());
