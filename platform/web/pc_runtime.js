// The page's side of the web PC, run before the program starts: the one
// promise the program waits on, the canvas, pointer events, the keys and
// the text field that takes typing while the program reads a line, where
// the focus goes, the console panel, the speaker's oscillator, and the file
// directory kept in IndexedDB.
// The program reaches all of it through GlyphWeb (see platform/web/*.cpp);
// the page's own controls (web/page.js) use GlyphWeb.files and the hooks.
var GlyphWeb = (function () {
  'use strict';

  const kFilesDirectory = '/files';
  const kSeedDirectory = '/seed';  // files the program brings, copied in when missing
  const kTemporaryPrefix = '.saving-';  // the name of a file still being saved
  const kToneGain = 0.05;
  const kKeyBufferBytes = 32;  // GlyphWebKeyBuffer's size (input.cpp)
  // The page's settings: a save to IndexedDB that has not answered in
  // syncPatienceMs is taken as failed (the files stay in memory and later
  // writes try again).
  const settings = {syncPatienceMs: 20000};

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', {alpha: false});
  const consoleOutput = document.getElementById('console-output');
  const consoleForm = document.getElementById('console-form');
  const consoleInput = document.getElementById('console-line');
  const keysInput = document.getElementById('keys');
  const screenTitle = document.getElementById('screen-title');

  // ---- The one wait ----
  let wakeWaiter = null;
  let waitTimer = null;
  let frameAsked = false;
  let frameDue = false;
  let canvasResized = true;
  let fourThree = false;  // the page's choice of 4:3 pixels
  // What tests and the page can see of the program: whether it waits, and
  // how many frames it presented.
  // (filesReady: the directory has been read from the browser's store.)
  const state = {waiting: false, timed: false, frames: 0, firstFrameMs: null, ended: false, exitCode: null,
                 filesReady: false};

  function wake() {
    if (wakeWaiter) wakeWaiter();
  }

  function waitForWake(timeoutMs) {
    return new Promise(resolve => {
      state.waiting = true;
      state.timed = timeoutMs >= 0;
      wakeWaiter = () => {
        if (waitTimer !== null) clearTimeout(waitTimer);
        waitTimer = null;
        wakeWaiter = null;
        state.waiting = false;
        resolve();
      };
      if (timeoutMs >= 0) waitTimer = setTimeout(wakeWaiter, timeoutMs);
    });
  }

  // ---- Canvas ----
  // The canvas has a pixel for each device pixel it covers, so that the
  // screen's pixels are whole device pixels: refitted when its CSS size
  // changes and when the device pixels do at the same size (a window moved
  // to another monitor, the browser's zoom). The browser's own count of the
  // device pixels is taken where it gives one.
  let devicePixels = null;  // [width, height] as the last resize observation gave them
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const [width, height] = devicePixels || [Math.round(box.width * ratio), Math.round(box.height * ratio)];
    if (width < 1 || height < 1 || (canvas.width === width && canvas.height === height)) return;
    canvas.width = width;
    canvas.height = height;
    canvasResized = true;
    wake();
  }
  // The observer's device pixels are taken where they agree with the ratio
  // to a pixel's rounding (a browser's emulation of another ratio gives
  // the real screen's).
  function observeSize(entries) {
    // (no optional chaining here: the toolchain's minifier does not take it)
    const sizes = entries[entries.length - 1].devicePixelContentBoxSize;
    const box = sizes && sizes[0];
    const ratio = window.devicePixelRatio || 1;
    const rect = canvas.getBoundingClientRect();
    const agrees = box && Math.abs(box.inlineSize - rect.width * ratio) <= 1 &&
        Math.abs(box.blockSize - rect.height * ratio) <= 1;
    devicePixels = agrees ? [box.inlineSize, box.blockSize] : null;
    fitCanvas();
  }
  try {
    new ResizeObserver(observeSize).observe(canvas, {box: 'device-pixel-content-box'});
  } catch (error) {
    new ResizeObserver(observeSize).observe(canvas);
  }
  // A resize and a change of the device pixel ratio are told before the
  // observer has looked again: the size is reckoned until it has.
  function refit() {
    devicePixels = null;
    fitCanvas();
  }
  window.addEventListener('resize', refit);
  // The device pixel ratio's change is asked of the media query for the
  // ratio now.
  function watchResolution() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      refit();
      watchResolution();
    }, {once: true});
  }
  watchResolution();

  function askForFrame() {
    if (frameAsked) return;
    frameAsked = true;
    requestAnimationFrame(() => {
      frameAsked = false;
      frameDue = true;
      wake();
    });
  }

  function putPixels(address, width, height) {
    if (width !== canvas.width || height !== canvas.height) return;
    const bytes = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4);
    context.putImageData(new ImageData(bytes, width, height), 0, 0);
    if (state.frames++ === 0) state.firstFrameMs = performance.now();  // since navigation began
  }

  // ---- Pointer ----
  let pointerX = 0, pointerY = 0;  // the last canvas pixel under the pointer

  function tellPointer(buttons) {
    if (!runtimeInitialized || state.ended) return;
    Module['_GlyphWebPointer'](pointerX, pointerY, buttons & 7);
    wake();
  }

  // A point of the page (client coordinates) and the buttons held there:
  // the canvas pixel under it, through whatever enlarges the canvas.
  function pointAt(clientX, clientY, buttons) {
    const box = canvas.getBoundingClientRect();
    pointerX = Math.floor((clientX - box.left) * canvas.width / Math.max(1, box.width));
    pointerY = Math.floor((clientY - box.top) * canvas.height / Math.max(1, box.height));
    tellPointer(buttons);
  }

  // A finger's presses are the page's touch handling's to make, once it
  // has claimed them (web/touch_zoom.js).
  let touchClaimed = false;
  const ours = event => !(touchClaimed && event.pointerType === 'touch');
  function sendPointer(event, buttons) {
    if (ours(event)) pointAt(event.clientX, event.clientY, buttons);
  }
  canvas.addEventListener('pointerdown', event => {
    focusProgram();  // a tap during a prompt opens a phone's keyboard
    event.preventDefault();
    if (!ours(event)) return;
    canvas.setPointerCapture(event.pointerId);
    sendPointer(event, event.buttons);
  });
  canvas.addEventListener('pointermove', event => sendPointer(event, event.buttons));
  canvas.addEventListener('pointerup', event => sendPointer(event, event.buttons));
  canvas.addEventListener('pointercancel', event => sendPointer(event, 0));
  canvas.addEventListener('contextmenu', event => event.preventDefault());
  // A release may go to another window once the page has lost the focus.
  window.addEventListener('blur', () => tellPointer(0));

  // ---- Keys ----
  // Keys typed on the screen, and text typed into the keys field while the
  // program reads a line (a phone's keyboard, an input method, a paste):
  // each key name or character goes to the PC, which keeps those the code
  // page has (input.cpp). While the program reads a line, keys and text
  // wait in a queue that the PC takes one key at a time as the program
  // reads them.
  let readingKeys = false;
  const queuedKeys = [];

  // Whether the PC has a keystroke for the key name; with `push`, it is
  // typed.
  function passKey(name, push) {
    if (!runtimeInitialized || state.ended) return false;
    stringToUTF8(name, Module['_GlyphWebKeyBuffer'](), kKeyBufferBytes);
    return Module['_GlyphWebKey'](push ? 1 : 0) !== 0;
  }

  function typeKey(name) {
    if (!passKey(name, false)) return false;
    if (readingKeys || queuedKeys.length) {
      queuedKeys.push(name);
    } else {
      passKey(name, true);
    }
    wake();
    return true;
  }

  function typeText(text) {
    for (const character of text) queuedKeys.push(character);
    wake();
  }

  // The next queued key the PC has, typed.
  function feedQueuedKey() {
    while (queuedKeys.length) {
      if (passKey(queuedKeys.shift(), true)) return;
    }
  }

  // A Ctrl key's name for the PC ("Ctrl+z", "Ctrl+Shift+z"): its letter as
  // the layout gives it, or the key's place where the layout has no Latin
  // letter there (as the browser's own shortcuts do).
  function controlKeyName(event) {
    const place = /^Key([A-Z])$/.exec(event.code);
    const letter = /^[a-z]$/i.test(event.key) ? event.key : place && place[1];
    return letter ? `Ctrl+${event.shiftKey ? 'Shift+' : ''}${letter.toLowerCase()}` : null;
  }

  // On a Mac, Cmd takes Ctrl's place for undo and redo: Cmd+Z, Cmd+Shift+Z
  // and Cmd+Y are the PC's Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y. Every other Cmd
  // key stays the browser's (Cmd+G finds the next match, Cmd+L goes to the
  // address bar).
  const kCommandAsControl = new Set(['Ctrl+z', 'Ctrl+Shift+z', 'Ctrl+y']);

  // The browser keeps its shortcuts (Ctrl, Alt or Meta; Ctrl and Alt
  // together are AltGr, which types characters), F5 and the other function
  // keys, and Tab while the program reads no line, so that the focus can
  // leave the screen. The screen takes from it only the Ctrl keys the PC
  // has (the editors' history and guides, key_names.cpp) and Cmd's undo and
  // redo.
  function onKeyDown(event) {
    if (event.isComposing || event.keyCode === 229) return;  // an input method's key: its text comes later
    const control = event.ctrlKey && !event.metaKey, command = event.metaKey && !event.ctrlKey;
    if ((control || command) && !event.altKey) {
      const name = controlKeyName(event);
      if (name && (control || kCommandAsControl.has(name)) && programElement() === canvas && typeKey(name)) {
        event.preventDefault();
      }
      return;
    }
    const altGr = event.ctrlKey && event.altKey;
    if (!altGr && (event.ctrlKey || event.altKey || event.metaKey)) return;
    if (event.key === 'Tab' && !readingKeys) return;
    const browserKey = /^F\d+$/.test(event.key);
    if (typeKey(event.key) && !browserKey) event.preventDefault();
  }
  canvas.addEventListener('keydown', onKeyDown);
  keysInput.addEventListener('keydown', onKeyDown);

  // What reached the field as text: taken out and typed, unless an input
  // method is still composing it (then it comes whole at the composition's
  // end).
  function takeFieldText() {
    const text = keysInput.value;
    keysInput.value = '';
    typeText(text);
  }
  keysInput.addEventListener('input', event => {
    if (!event.isComposing) takeFieldText();
  });
  keysInput.addEventListener('compositionend', takeFieldText);
  // A phone's keyboard sends Backspace and Enter as edits of the field.
  keysInput.addEventListener('beforeinput', event => {
    if (event.isComposing) return;
    const key = {deleteContentBackward: 'Backspace', insertLineBreak: 'Enter', insertParagraph: 'Enter'}[event.inputType];
    if (!key) return;
    event.preventDefault();
    typeKey(key);
  });

  // ---- Focus ----
  // Where the program reads: the console line while it asks for a line,
  // the keys field while it reads keys for a line on the screen, else the
  // screen.
  function programElement() {
    if (consoleAsking) return consoleInput;
    if (readingKeys) return keysInput;
    return canvas;
  }

  function focusProgram() {
    if (state.ended) return;
    const element = programElement();
    if (document.activeElement !== element) element.focus({preventScroll: true});
  }

  function setReadingKeys(reading) {
    reading = !!reading;
    if (reading === readingKeys) return;
    readingKeys = reading;
    document.body.classList.toggle('reading-keys', reading);
    const active = document.activeElement;
    if (reading ? active === canvas || active === document.body || active === null : active === keysInput) {
      focusProgram();
    }
  }

  // A press on the page around the screen (the side panel, the header's
  // text) takes the focus to nothing: it goes back where the program reads.
  // A press on a control keeps it there until the control is done. Tab
  // past the last control takes the focus out of the page, and it stays out.
  let tabbing = false;
  document.addEventListener('keydown', event => {
    tabbing = event.key === 'Tab';
  }, {capture: true});
  document.addEventListener('pointerdown', () => {
    tabbing = false;
  }, {capture: true});
  // The screen shows that it has the focus when Tab brought it there: the
  // page gives it the focus itself at the start and after each control.
  canvas.addEventListener('focus', () => canvas.classList.toggle('tabbed-to', tabbing));
  canvas.addEventListener('blur', () => canvas.classList.remove('tabbed-to'));
  for (const element of [canvas, keysInput, consoleInput]) {
    element.addEventListener('blur', event => {
      if (event.relatedTarget || tabbing) return;
      setTimeout(() => {
        if (document.hasFocus() && (document.activeElement === document.body || document.activeElement === null)) {
          focusProgram();
        }
      }, 0);
    });
  }

  // A key that comes before the focus is back (the press on the panel has
  // left it on nothing) goes where the program reads all the same.
  document.addEventListener('keydown', event => {
    if (event.target !== document.body || state.ended) return;
    focusProgram();
    onKeyDown(event);
  });

  // ---- Unsaved work ----
  // The editors' title ends with "*" while the font has changes not saved;
  // a title of a command's wait leaves that as it was.
  let unsaved = false;

  function noteTitle(title) {
    if (title.startsWith(document.body.dataset.program + ' \u2014 ')) unsaved = title.endsWith('*');
    screenTitle.textContent = title;
  }

  window.addEventListener('beforeunload', event => {
    if (!unsaved || state.ended) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // ---- Speaker ----
  // The sound context runs only while a tone sounds: a running context
  // costs the browser a share of a core even in silence.
  let audio = null;
  let oscillator = null;
  let toneHz = 0;
  let audioChanging = false;  // a suspend or resume is under way

  // Brings the context to what the tone needs, one change at a time: a
  // click's tone may end before the resume for it has finished.
  function settleAudio() {
    if (!audio || audioChanging || audio.state === 'closed') return;
    const wanted = toneHz > 0;
    if (wanted === (audio.state === 'running')) return;
    audioChanging = true;
    (wanted ? audio.resume() : audio.suspend()).catch(() => {}).finally(() => {
      audioChanging = false;
      settleAudio();
    });
  }

  function applyTone() {
    if (!audio) return;
    if (oscillator) {
      oscillator.stop();
      oscillator = null;
    }
    settleAudio();
    if (toneHz <= 0) return;
    const gain = audio.createGain();
    gain.gain.value = kToneGain;
    gain.connect(audio.destination);
    oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = toneHz;
    oscillator.connect(gain);
    oscillator.start();
  }

  // Browsers let a page sound only after a gesture on it.
  function startAudio() {
    if (audio || typeof AudioContext === 'undefined') return;
    audio = new AudioContext();
    applyTone();
  }
  for (const type of ['pointerdown', 'keydown']) {
    document.addEventListener(type, startAudio, {capture: true, once: true});
  }

  // ---- Console panel ----
  const typedLines = [];
  consoleForm.addEventListener('submit', event => {
    event.preventDefault();
    typedLines.push(consoleInput.value);
    consoleWrite(consoleInput.value, false, 'typed');
    consoleInput.value = '';
    wake();
  });

  function consoleWrite(text, isError, kind) {
    const line = document.createElement('div');
    line.textContent = text === '' ? '\u00a0' : text;
    if (isError) line.className = 'error';
    if (kind) line.className = kind;
    consoleOutput.append(line);
    document.body.classList.remove('console-empty');
    consoleOutput.scrollTop = consoleOutput.scrollHeight;
  }

  let consoleAsking = false;

  function consoleAsk(asking) {
    consoleAsking = !!asking;
    document.body.classList.toggle('console-asking', consoleAsking);
    if (consoleAsking) document.body.classList.add('console-reads');
    if (consoleAsking || document.activeElement === consoleInput) focusProgram();
  }

  // The screen comes back: keys go to it again, and the console panel,
  // smaller now, still shows its last lines.
  function showScreen() {
    document.body.classList.remove('text-mode');
    refit();
    consoleOutput.scrollTop = consoleOutput.scrollHeight;
    focusProgram();
  }

  // ---- Files ----
  let syncing = false;
  let pageWriting = false;  // the page's own copies are not the program's writes
  let syncAgain = false;
  const hooks = {fileWritten: null, filesChanged: null, programEnded: null, ready: null, storeFailed: null, stored: null};

  // The three programs' pages share the directory in IndexedDB, and a page
  // may be open beside another. So a page's save takes away from IndexedDB
  // only what it removed itself, its load keeps what it holds and has not
  // saved yet, and each save tells the other pages to load.
  const otherPages = typeof BroadcastChannel === 'function' ? new BroadcastChannel('glyphora-files') : null;
  const removedHere = new Set();  // paths removed since the last save
  let loadAgain = false;

  function keepUnlessRemovedHere(src, dst) {
    const saving = dst.type === 'remote';
    // The files were listed before the store answered; the program went on
    // meanwhile. A file still being saved is not kept, and one renamed or
    // removed since the listing has nothing left to read: the save its
    // rename asked for takes the file under its new name.
    if (saving) {
      for (const path of Object.keys(src.entries)) {
        if (isTemporary(path) || !FS.analyzePath(path).exists) delete src.entries[path];
      }
    }
    // (no destructuring here: the toolchain's minifier mangles it in a loop head)
    for (const path of Object.keys(dst.entries)) {
      const entry = dst.entries[path];
      const source = src.entries[path];
      if (!source) {
        if (!(saving && (removedHere.has(path) || isTemporary(path)))) src.entries[path] = entry;
      } else if (!saving && entry.timestamp.getTime() > source.timestamp.getTime()) {
        src.entries[path] = entry;  // written here after the other page's save
      }
    }
  }

  function watchSyncs() {
    const reconcile = IDBFS.reconcile;
    IDBFS.reconcile = function (src, dst, callback) {
      keepUnlessRemovedHere(src, dst);
      return reconcile.call(this, src, dst, callback);
    };
    // What a load brings in from another page is not this program's writing.
    const storeLocalEntry = IDBFS.storeLocalEntry;
    IDBFS.storeLocalEntry = function () {
      pageWriting = true;
      try {
        return storeLocalEntry.apply(this, arguments);
      } finally {
        pageWriting = false;
      }
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const absolute = FS.lookupPath(path).path;
      const result = unlink.apply(this, arguments);
      removedHere.add(absolute);
      return result;
    };
    if (otherPages) otherPages.onmessage = () => loadFiles();
  }

  function nextSync() {
    if (syncAgain) {
      syncAgain = false;
      saveFiles();
    } else if (loadAgain) {
      loadAgain = false;
      loadFiles();
    }
  }

  // Writes the directory to IndexedDB; a write that comes during a sync is
  // taken by another one right after it.
  // The directory's file system: IndexedDB's, but a save to IndexedDB that
  // the runtime asks for (a program's fsync waits for it) starts the page's
  // own save in the background and answers at once. The files are safe in
  // memory; a program must never wait for the browser's store, which may
  // take minutes for a large file, or never answer.
  // (The runtime's IDBFS is defined after this file: made when mounting.)
  let filesMount = null;
  function directoryStore() {
    return Object.assign(Object.create(IDBFS), {
      syncfs(mount, populate, callback) {
        if (populate) return IDBFS.syncfs(mount, populate, callback);
        saveFiles();
        callback(null);
      },
    });
  }

  // A save that fails, or never answers (a store that is full, or wedged
  // by a huge file), costs the program nothing: it never waits for a save,
  // its files stay in memory, the page says so, and the next write tries
  // again.
  function saveFiles() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    const removed = [...removedHere];
    let answered = false;
    const ended = error => {
      if (answered) return;
      answered = true;
      clearTimeout(patience);
      syncing = false;
      if (error) {
        console.error('Saving the files in the browser failed', error);
        if (hooks.storeFailed) hooks.storeFailed(error);
      } else {
        for (const path of removed) removedHere.delete(path);
        if (otherPages) otherPages.postMessage('saved');
        if (hooks.stored) hooks.stored();
      }
      nextSync();
    };
    const patience = setTimeout(() => ended(new Error("the browser's store did not answer")), settings.syncPatienceMs);
    try {
      IDBFS.syncfs(filesMount, false, ended);
    } catch (error) {
      ended(error);
    }
  }

  // Takes in what another page saved.
  function loadFiles() {
    if (syncing) {
      loadAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(true, error => {
      syncing = false;
      if (error) console.error('Reading the files kept in the browser failed', error);
      if (hooks.filesChanged) hooks.filesChanged();
      nextSync();
    });
  }

  function isTemporary(path) {
    return PATH.basename(path).startsWith(kTemporaryPrefix);
  }

  function announceWritten(path) {
    saveFiles();
    if (hooks.fileWritten) hooks.fileWritten(path);
  }

  // The programs write through the file system's write, and a save may
  // write a temporary file that is then renamed into place: a file has been
  // written when a written file is closed under its own name, or renamed
  // to one.
  function announceIfWritten(node) {
    if (!node.glyphWritten) return;
    const path = FS.getPath(node);
    if (isTemporary(path)) return;
    node.glyphWritten = false;
    announceWritten(path);
  }

  function watchWrites() {
    const write = FS.write;
    const close = FS.close;
    const rename = FS.rename;
    FS.write = function (stream) {
      if (!pageWriting) stream.node.glyphWritten = true;
      return write.apply(this, arguments);
    };
    FS.close = function (stream) {
      const result = close.apply(this, arguments);
      announceIfWritten(stream.node);
      return result;
    };
    FS.rename = function (oldPath, newPath) {
      const result = rename.apply(this, arguments);
      announceIfWritten(FS.lookupPath(newPath).node);
      return result;
    };
  }

  function copySeedFiles() {
    if (!FS.analyzePath(kSeedDirectory).exists) return;
    for (const name of FS.readdir(kSeedDirectory)) {
      if (name === '.' || name === '..') continue;
      const target = kFilesDirectory + '/' + name;
      if (!FS.analyzePath(target).exists) {
        pageWriting = true;
        try {
          FS.writeFile(target, FS.readFile(kSeedDirectory + '/' + name));
        } finally {
          pageWriting = false;
        }
      }
    }
  }

  const files = {
    directory: kFilesDirectory,
    // The names of the plain files in the directory, sorted.
    list() {
      return FS.readdir(kFilesDirectory)
          .filter(name => name !== '.' && name !== '..' && !isTemporary(name))
          .filter(name => FS.isFile(FS.stat(kFilesDirectory + '/' + name).mode))
          .sort();
    },
    read(path) {
      return FS.readFile(path.startsWith('/') ? path : kFilesDirectory + '/' + path);
    },
    // Puts a file from the person's computer into the directory: null, or
    // why it could not (a name that is no file's, a file system's refusal).
    put(name, bytes) {
      const base = PATH.basename(String(name));
      if (base === '' || base === '.' || base === '..' || base.includes('/') || isTemporary(base)) {
        return `"${name}" is not a name for a file.`;
      }
      pageWriting = true;
      try {
        FS.writeFile(kFilesDirectory + '/' + base, bytes);
      } catch (error) {
        return `${base} could not be put into the directory (${error.message || error}).`;
      } finally {
        pageWriting = false;
      }
      saveFiles();
      if (hooks.filesChanged) hooks.filesChanged();
      return null;
    },
    // Removes every file of the directory, here and in IndexedDB.
    clear() {
      for (const name of files.list()) FS.unlink(kFilesDirectory + '/' + name);
      saveFiles();
      if (hooks.filesChanged) hooks.filesChanged();
    },
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function mountFiles() {
    FS.mkdir(kFilesDirectory);
    FS.mount(directoryStore(), {}, kFilesDirectory);
    filesMount = FS.lookupPath(kFilesDirectory).node.mount;
    watchSyncs();
    addRunDependency('glyph-files');
    FS.syncfs(true, error => {
      if (error) console.error('Reading the files kept in the browser failed', error);
      copySeedFiles();
      FS.chdir(kFilesDirectory);
      watchWrites();
      removeRunDependency('glyph-files');
      state.filesReady = true;
      if (hooks.ready) hooks.ready();
    });
  });

  Module['onRuntimeInitialized'] = () => focusProgram();

  // The program's end unwinds the runtime with an ExitStatus: that is the
  // end the page expects, not an error.
  window.addEventListener('unhandledrejection', event => {
    if (event.reason instanceof ExitStatus) event.preventDefault();
  });
  window.addEventListener('error', event => {
    if (event.error instanceof ExitStatus) event.preventDefault();
  });

  // An ended program reads nothing: its console line goes (what it wrote
  // stays), so that nothing typed there looks taken.
  function programEnded(code) {
    state.ended = true;
    state.exitCode = code;
    setReadingKeys(false);
    consoleAsking = false;
    document.body.classList.remove('console-asking', 'console-reads');
    if (hooks.programEnded) hooks.programEnded(code);
  }

  return {
    // for the program
    waitForWake,
    wake,
    canvasWidth: () => canvas.width,
    fourThree: () => (fourThree ? 1 : 0),
    canvasHeight: () => canvas.height,
    takeResized() {
      const resized = canvasResized;
      canvasResized = false;
      return resized ? 1 : 0;
    },
    takeFrameDue() {
      const due = frameDue;
      frameDue = false;
      return due ? 1 : 0;
    },
    askForFrame,
    putPixels,
    showCanvas(shown) {
      if (shown) {
        showScreen();
      } else {
        document.body.classList.add('text-mode');
      }
    },
    setPointerShown(shown) {
      canvas.style.cursor = shown ? 'default' : 'none';
    },
    setTitle(title) {
      document.title = title;
      noteTitle(title);
    },
    setReadingKeys,
    feedQueuedKey,
    tone(frequencyHz) {
      toneHz = frequencyHz;
      applyTone();
    },
    consoleClear() {
      consoleOutput.textContent = '';
      document.body.classList.add('console-empty');
    },
    consoleWrite: (text, isError) => consoleWrite(text, isError, null),
    consoleLineBytes: () => (typedLines.length ? lengthBytesUTF8(typedLines[0]) : -1),
    consoleTakeLine(address, size) {
      stringToUTF8(typedLines.shift(), address, size);
    },
    consoleAsk,
    programEnded,
    // for the page
    // Shows the screen with 4:3 pixels (true) or square ones.
    setFourThree(on) {
      fourThree = !!on;
      canvasResized = true;
      wake();
    },
    state,
    files,
    hooks,
    canvas,
    focusProgram,
    // Fingers' presses come through pointAt from now on.
    claimTouch() {
      touchClaimed = true;
    },
    pointAt,
    // 'running' only while a tone sounds ('none' before the first gesture).
    soundState: () => (audio ? audio.state : 'none'),
    // Whether a title with unsaved changes would make the page ask before it is left.
    unsaved: () => unsaved,
    // Whether a save to the browser's store or a load from it is under way or due.
    storing: () => syncing || syncAgain || loadAgain,
    settings,
    // The largest file Open… takes (bytes).
    largestFile: 64 * 1024 * 1024,
    // Whether the program waits for input with nothing left to draw.
    quiet: () => state.ended || (state.waiting && !state.timed && !frameAsked),
  };
})();
