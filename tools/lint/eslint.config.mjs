// The lint stage's rules for the JavaScript of the repository: ESLint's
// recommended set, each file with the globals of the place it runs in.
import js from '@eslint/js';
import globals from 'globals';

// What the web PC's runtime is given by emscripten's code, before which it
// runs (--pre-js).
const emscripten = {
  Module: 'writable', FS: 'readonly', IDBFS: 'readonly', PATH: 'readonly', HEAPU8: 'readonly',
  ExitStatus: 'readonly',
  runtimeInitialized: 'readonly', addRunDependency: 'readonly', removeRunDependency: 'readonly',
  UTF8ToString: 'readonly', stringToUTF8: 'readonly', lengthBytesUTF8: 'readonly',
};
// The web PC's runtime, which the pages' scripts and the tests' page code call.
const pagePc = {GlyphWeb: 'readonly'};

export default [
  {ignores: ['**/node_modules/', 'build*/']},
  js.configs.recommended,
  // A catch that does not look at its error is a choice, not a slip.
  {rules: {'no-unused-vars': ['error', {caughtErrors: 'none'}]}},
  {
    files: ['platform/web/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...emscripten}},
  },
  // GlyphWeb is the runtime's one name for the rest of the page.
  {
    files: ['platform/web/pc_runtime.js'],
    rules: {'no-unused-vars': ['error', {varsIgnorePattern: '^GlyphWeb$', caughtErrors: 'none'}]},
  },
  {files: ['platform/web/page_document.js'], languageOptions: {globals: pagePc}},
  {
    files: ['web/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...pagePc}},
  },
  // glyphkit's calls make GlyphWeb where the page has no runtime.
  {files: ['web/glyphkit-calls.js'], languageOptions: {globals: {GlyphWeb: 'off'}}},
  {
    files: ['web/glyphkit-worker.js'],
    languageOptions: {globals: {...globals.worker, GlyphkitModule: 'readonly'}},
  },
  {
    files: ['tests/glyphkit/bmfont_reader/*.js'],
    languageOptions: {sourceType: 'commonjs', globals: globals.node},
  },
  // The page tests and measures run in node and hand functions to the page.
  {
    files: ['**/*.mjs'],
    languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser, ...pagePc}},
  },
];
