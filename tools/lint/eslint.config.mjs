// The lint stage's rules for the JavaScript of the repository: ESLint's
// recommended set, each file with the globals of the place it runs in.
import js from '@eslint/js';
import globals from 'globals';

// What the web PC's runtime is given by emscripten's code, before which it
// runs (--pre-js).
const emscripten = {
  Module: 'writable', FS: 'readonly', IDBFS: 'readonly', PATH: 'readonly', HEAPU8: 'readonly',
  ExitStatus: 'readonly', runtimeInitialized: 'readonly', addRunDependency: 'readonly',
  removeRunDependency: 'readonly', UTF8ToString: 'readonly', stringToUTF8: 'readonly',
  lengthBytesUTF8: 'readonly',
};
// The names the pages' scripts share: each is made by one script (a `var`
// at its top) and used by the others and by the tests' page code.
const pageNames = {GlyphWeb: 'readonly', GlyphForms: 'readonly', GlyphPage: 'readonly'};

export default [
  {ignores: ['**/node_modules/', 'build*/']},
  js.configs.recommended,
  // A callback's unused parameter and a catch that does not look at its
  // error are choices, not slips.
  {rules: {'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none'}]}},
  {
    files: ['platform/web/*.js', 'web/*.js'],
    languageOptions: {sourceType: 'script', globals: {...globals.browser, ...pageNames}},
    rules: {
      // The script that makes a shared name declares it, which is no slip.
      'no-redeclare': ['error', {builtinGlobals: false}],
      'no-unused-vars': ['error', {args: 'none', caughtErrors: 'none', varsIgnorePattern: '^Glyph'}],
    },
  },
  {files: ['platform/web/*.js'], languageOptions: {globals: emscripten}},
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
    languageOptions: {sourceType: 'module', globals: {...globals.node, ...globals.browser, ...pageNames}},
  },
];
