// glyphkit in a worker of its own: the page posts a command line and the
// files it names, the worker runs glyphkit's module on them in a folder of
// their own and posts back the exit code, what glyphkit printed and every
// file it wrote. A long import keeps this thread busy, never the page's.
// The page may also ask the name an import gives its font
// ({importedFontName: SOURCE}), which the module answers by its own rule.
'use strict';

importScripts('glyphkit-module.js');

let printed = [];
let complained = [];
const ready = GlyphkitModule({
  print: line => printed.push(line),
  printErr: line => complained.push(line),
});
let runs = 0;

function filesIn(FS, folder) {
  return FS.readdir(folder).filter(name => name !== '.' && name !== '..' &&
                                           FS.isFile(FS.stat(`${folder}/${name}`).mode));
}

// Runs one command line in a new folder holding the given files; the files
// glyphkit wrote there come back, those it was given do not.
function run(module, {args, files}) {
  const FS = module.FS;
  const folder = `/run-${++runs}`;
  FS.mkdir(folder);
  for (const file of files) FS.writeFile(`${folder}/${file.name}`, file.bytes);
  FS.chdir(folder);
  printed = [];
  complained = [];
  let code;
  try {
    code = module.callMain(args);
  } finally {
    module._fflush(0);
    FS.chdir('/');
  }
  const given = new Set(files.map(file => file.name));
  const written = [];
  for (const name of filesIn(FS, folder)) {
    if (!given.has(name)) written.push({name, bytes: FS.readFile(`${folder}/${name}`)});
    FS.unlink(`${folder}/${name}`);
  }
  FS.rmdir(folder);
  return {code, stdout: printed, stderr: complained, files: written};
}

onmessage = async event => {
  const {id, request} = event.data;
  try {
    const module = await ready;
    if (request.importedFontName !== undefined) {
      postMessage({id, answer: module.ccall('GlyphkitImportedFontName', 'string', ['string'], [request.importedFontName])});
      return;
    }
    const answer = run(module, request);
    postMessage({id, answer}, answer.files.map(file => file.bytes.buffer));
  } catch (error) {
    const errno = error && error.errno !== undefined ? ` (errno ${error.errno})` : '';
    postMessage({id, error: String(error && error.message || error) + errno});
  }
};
