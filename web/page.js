// The page's own controls around the program: Open… copies files into the
// program's directory, a Download button for each file the program wrote
// since the page opened and for each file the directory holds, Clear, and
// what the page shows when the program has ended. After each the focus goes back where the program reads.
(function () {
  'use strict';

  const written = new Map();  // absolute path -> the list item of its Download button
  const writtenList = document.getElementById('written-files');
  const directoryList = document.getElementById('directory-files');
  const {say} = GlyphPage;

  // Rounded up: a file a little over the limit is not said to be the limit.
  function mebibytes(bytes) {
    return `${Math.ceil(bytes / (1024 * 1024))} MiB`;
  }

  function baseName(path) {
    return path.slice(path.lastIndexOf('/') + 1);
  }

  function download(path) {
    GlyphPage.download({name: baseName(path), bytes: GlyphWeb.files.read(path)});
  }

  function downloadButton(path) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'Download';
    button.dataset.file = baseName(path);
    button.setAttribute('aria-label', `Download ${baseName(path)}`);
    button.addEventListener('click', () => {
      download(path);
      GlyphWeb.focusProgram();
    });
    return button;
  }

  // The directory's files, each with its Download button: the files kept
  // from an earlier visit too. A file is read when its button is pressed,
  // so what downloads is the file as it is then.
  function showDirectory() {
    directoryList.textContent = '';
    const names = GlyphWeb.files.list();
    for (const name of names) {
      const item = document.createElement('li');
      const label = document.createElement('span');
      label.textContent = name;
      item.append(label, downloadButton(`${GlyphWeb.files.directory}/${name}`));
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
      item.append(name, downloadButton(path));
      writtenList.append(item);
      written.set(path, item);
    }
    showDirectory();
  }

  // A file larger than the directory takes is refused before it is read:
  // the directory lives in the page's memory and in the browser's store.
  async function openFiles(list) {
    const refusals = [];
    let opened = 0;
    for (const file of list) {
      if (file.size > GlyphWeb.largestFile) {
        refusals.push(`${file.name} is ${mebibytes(file.size)}; the directory takes files up to ${mebibytes(GlyphWeb.largestFile)}.`);
        continue;
      }
      const refusal = GlyphWeb.files.put(file.name, new Uint8Array(await file.arrayBuffer()));
      if (refusal) {
        refusals.push(refusal);
      } else {
        ++opened;
      }
    }
    if (refusals.length) {
      say(refusals.join(' '), true);
    } else {
      say(opened === 1 ? `Opened ${list[0].name}.` : `Opened ${opened} files.`);
    }
  }

  // The file chooser is modal: the focus it gives back goes where the
  // program reads, whether files were chosen or not.
  const picker = document.getElementById('open-files');
  document.getElementById('open-button').addEventListener('click', () => {
    picker.click();
    GlyphWeb.focusProgram();
  });
  picker.addEventListener('change', async () => {
    await openFiles([...picker.files]);
    picker.value = '';
    GlyphWeb.focusProgram();
  });

  document.getElementById('clear-button').addEventListener('click', () => {
    if (confirm('Remove every file from the directory, here and in this browser?')) {
      GlyphWeb.files.clear();
      say('The directory is empty.');
    }
    GlyphWeb.focusProgram();
  });

  // A save writes the whole directory: once one succeeds after a failure,
  // every file is kept again, and the warning would no longer be true.
  let storeFailure = null;  // the status line's text while it tells of a failed save
  GlyphWeb.hooks.storeFailed = error => {
    storeFailure = `Keeping the files in this browser failed (${error.message || error}): ` +
        'they are here until the page closes; download what you need.';
    say(storeFailure, true);
  };
  GlyphWeb.hooks.stored = () => {
    if (storeFailure !== null && GlyphPage.said() === storeFailure) say('The files are kept in this browser again.');
    storeFailure = null;
  };

  // The aspect is kept for the next visit, for all three pages.
  const fourThree = document.getElementById('four-three');
  const kAspectSetting = 'glyphora-four-three';
  fourThree.checked = localStorage.getItem(kAspectSetting) === 'yes';
  function applyAspect() {
    document.body.classList.toggle('four-three', fourThree.checked);
    GlyphWeb.setFourThree(fourThree.checked);
  }
  applyAspect();
  fourThree.addEventListener('change', () => {
    localStorage.setItem(kAspectSetting, fourThree.checked ? 'yes' : 'no');
    applyAspect();
    GlyphWeb.focusProgram();
  });

  document.getElementById('restart-button').addEventListener('click', () => location.reload());

  GlyphWeb.hooks.fileWritten = fileWritten;
  GlyphWeb.hooks.filesChanged = showDirectory;
  GlyphWeb.hooks.ready = showDirectory;
  // The store may have answered before this script came (from the network).
  if (GlyphWeb.state.filesReady) showDirectory();
  GlyphWeb.hooks.programEnded = code => {
    const name = document.body.dataset.program;
    document.getElementById('ended-text').textContent =
        code === 0 ? `${name} has ended.` : `${name} ended with exit code ${code}.`;
    document.getElementById('ended').hidden = false;
  };
})();
