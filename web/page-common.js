// What the scripts of the programs' pages and the glyphkit page share: the
// status line, one line saying what the page did last (marked as trouble
// when it failed), handing a file to the browser as a download, and making
// the elements of the dialogs and panels.
var GlyphPage = (function () {
  'use strict';

  const statusLine = () => document.getElementById('status');

  return {
    say(text, trouble = false) {
      statusLine().textContent = text;
      statusLine().classList.toggle('trouble', trouble);
    },
    // What the status line says now.
    said: () => statusLine().textContent,
    // Hands the file {name, bytes} to the browser as a download.
    download(file) {
      const link = document.createElement('a');
      link.download = file.name;
      link.href = URL.createObjectURL(new Blob([file.bytes], {type: 'application/octet-stream'}));
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    // A new `tag` element with the properties and the children given.
    element(tag, properties = {}, children = []) {
      const made = Object.assign(document.createElement(tag), properties);
      made.append(...children);
      return made;
    },
  };
})();
