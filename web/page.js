// The page's own controls around the program: Open… copies files into the
// program's directory, a Download button for each file the program wrote
// since the page opened, Clear, and what the page shows when the program
// has ended.
(function () {
  'use strict';

  const written = new Map();  // absolute path -> the list item of its Download button
  const writtenList = document.getElementById('written-files');
  const directoryList = document.getElementById('directory-files');
  const status = document.getElementById('status');

  function baseName(path) {
    return path.slice(path.lastIndexOf('/') + 1);
  }

  function download(path) {
    const bytes = GlyphWeb.files.read(path);
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    link.download = baseName(path);
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function showDirectory() {
    directoryList.textContent = '';
    const names = GlyphWeb.files.list();
    for (const name of names) {
      const item = document.createElement('li');
      item.textContent = name;
      directoryList.append(item);
    }
    if (names.length === 0) {
      const item = document.createElement('li');
      item.className = 'none';
      item.textContent = 'No files.';
      directoryList.append(item);
    }
  }

  function fileWritten(path) {
    writtenList.querySelector('.none')?.remove();
    if (!written.has(path)) {
      const item = document.createElement('li');
      const name = document.createElement('span');
      name.textContent = baseName(path);
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Download';
      button.dataset.file = baseName(path);
      button.addEventListener('click', () => download(path));
      item.append(name, button);
      writtenList.append(item);
      written.set(path, item);
    }
    showDirectory();
  }

  async function openFiles(list) {
    for (const file of list) GlyphWeb.files.put(file.name, new Uint8Array(await file.arrayBuffer()));
    status.textContent = list.length === 1 ? `Opened ${list[0].name}.` : `Opened ${list.length} files.`;
  }

  const picker = document.getElementById('open-files');
  document.getElementById('open-button').addEventListener('click', () => picker.click());
  picker.addEventListener('change', async () => {
    await openFiles([...picker.files]);
    picker.value = '';
    GlyphWeb.canvas.focus();
  });

  document.getElementById('clear-button').addEventListener('click', () => {
    if (!confirm('Remove every file from the directory, here and in this browser?')) return;
    GlyphWeb.files.clear();
    status.textContent = 'The directory is empty.';
  });

  // The aspect is kept for the next visit, for all three pages.
  const fourThree = document.getElementById('four-three');
  const kAspectSetting = 'glyphora-four-three';
  fourThree.checked = localStorage.getItem(kAspectSetting) === 'yes';
  GlyphWeb.setFourThree(fourThree.checked);
  fourThree.addEventListener('change', () => {
    localStorage.setItem(kAspectSetting, fourThree.checked ? 'yes' : 'no');
    GlyphWeb.setFourThree(fourThree.checked);
    GlyphWeb.canvas.focus();
  });

  document.getElementById('restart-button').addEventListener('click', () => location.reload());

  GlyphWeb.hooks.fileWritten = fileWritten;
  GlyphWeb.hooks.filesChanged = showDirectory;
  GlyphWeb.hooks.ready = showDirectory;
  GlyphWeb.hooks.programEnded = code => {
    const name = document.body.dataset.program;
    document.getElementById('ended-text').textContent =
        code === 0 ? `${name} has ended.` : `${name} ended with exit code ${code}.`;
    document.getElementById('ended').hidden = false;
  };
})();
