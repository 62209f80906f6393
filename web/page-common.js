// The status line of the programs' pages and the glyphkit page: one line
// saying what the page did last, marked as trouble when it failed.
var GlyphStatus = (function () {
  'use strict';

  const line = () => document.getElementById('status');

  return {
    say(text, trouble = false) {
      line().textContent = text;
      line().classList.toggle('trouble', trouble);
    },
    // What the line says now.
    text: () => line().textContent,
  };
})();
