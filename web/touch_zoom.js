// Fingers on the screen. One finger presses where it is, as the mouse's
// left button: a tap, a held press that repeats, a stroke that paints the
// cells it crosses. Two fingers zoom the screen (spread and pinch) and move
// it about, pressing nothing, so that a swatch or a grid cell of a few
// screen pixels can be made as large as a fingertip; the Zoom button under
// the screen goes between the whole screen and the zoom last used. The
// zoom and the part of the screen shown are kept for the next visit.
//
// The zoomed screen is the same canvas, enlarged by a transform and cut to
// its own box, so each screen pixel stays a whole number of device pixels.
(function () {
  'use strict';

  const canvas = GlyphWeb.canvas;
  const button = document.getElementById('zoom-button');
  const kSetting = 'glyphora-zoom';
  const kMostZoom = 16;
  // A finger held still this long presses; one that moves farther than
  // kSlopPx presses at once. A second finger within the time makes a zoom,
  // not a press.
  const kHoldBackMs = 100;
  const kSlopPx = 3;
  // The Zoom button's first zoom: a screen pixel at least this many CSS px.
  const kFingerPixelPx = 10;

  // The view: the zoom and the canvas's point (0..1 each way) at the
  // view's middle.
  const view = {zoom: 1, middleX: 0.5, middleY: 0.5};
  let lastZoom = 0;  // the zoom the button brings back (0: not chosen yet)

  try {
    const kept = JSON.parse(localStorage.getItem(kSetting) || 'null');
    if (kept && Number.isFinite(kept.zoom) && Number.isFinite(kept.middleX) && Number.isFinite(kept.middleY)) {
      view.zoom = Math.min(kMostZoom, Math.max(1, Math.round(kept.zoom)));
      view.middleX = kept.middleX;
      view.middleY = kept.middleY;
      lastZoom = Number.isFinite(kept.lastZoom) ? kept.lastZoom : 0;
    }
  } catch (error) {
    // no setting kept
  }

  function keep() {
    localStorage.setItem(kSetting, JSON.stringify({...view, lastZoom}));
  }

  // The layout box of the canvas in CSS px (untouched by the transform).
  function layoutSize() {
    return {width: canvas.offsetWidth, height: canvas.offsetHeight};
  }

  // The translation of the zoomed canvas for the view, kept inside the
  // canvas's box and on whole device pixels.
  function translation(zoom, middleX, middleY) {
    const {width, height} = layoutSize();
    const ratio = window.devicePixelRatio || 1;
    const clamp = (value, least) => Math.min(0, Math.max(least, value));
    const onPixels = value => Math.round(value * ratio) / ratio;
    return {
      x: onPixels(clamp(width / 2 - middleX * width * zoom, width - width * zoom)),
      y: onPixels(clamp(height / 2 - middleY * height * zoom, height - height * zoom)),
    };
  }

  function apply(zoom = view.zoom) {
    const {width, height} = layoutSize();
    if (zoom <= 1 || width === 0 || height === 0) {
      canvas.style.transform = '';
      canvas.style.clipPath = '';
    } else {
      const {x, y} = translation(zoom, view.middleX, view.middleY);
      // Cut to the canvas's own box: in the canvas's coordinates, before
      // the transform.
      const left = -x / zoom, top = -y / zoom;
      const right = width - (width - x) / zoom, bottom = height - (height - y) / zoom;
      canvas.style.transform = `translate(${x}px, ${y}px) scale(${zoom})`;
      canvas.style.clipPath = `inset(${top}px ${right}px ${bottom}px ${left}px)`;
    }
    if (button) {
      button.setAttribute('aria-pressed', view.zoom > 1 ? 'true' : 'false');
      button.textContent = view.zoom > 1 ? `Zoom ${view.zoom}×` : 'Zoom';
    }
  }

  // The view's middle as it lies after the clamping, so that a zoom kept
  // or changed later starts from what is shown.
  function settleMiddle(zoom) {
    const {width, height} = layoutSize();
    if (zoom <= 1 || width === 0) return;
    const {x, y} = translation(zoom, view.middleX, view.middleY);
    view.middleX = (width / 2 - x) / (width * zoom);
    view.middleY = (height / 2 - y) / (height * zoom);
  }

  // ---- Fingers ----
  const fingers = new Map();  // pointerId -> {x, y} (client px)
  // The pressing finger: its id, where it came down, whether the press has
  // gone to the program, and the timer that sends it.
  let press = null;
  // The zoom under way: the fingers' distance and middle when it began,
  // and the view then.
  let gesture = null;

  function startPress() {
    if (!press || press.sent) return;
    clearTimeout(press.timer);
    press.sent = true;
    GlyphWeb.pointAt(press.startX, press.startY, 1);
  }

  function endPress(x, y) {
    if (!press) return;
    clearTimeout(press.timer);
    if (!press.sent) GlyphWeb.pointAt(press.startX, press.startY, 1);
    GlyphWeb.pointAt(press.sent ? x : press.startX, press.sent ? y : press.startY, 0);
    press = null;
  }

  // A press that never reached the program is dropped; one that did is let
  // go where the finger is.
  function abandonPress() {
    if (!press) return;
    clearTimeout(press.timer);
    if (press.sent) {
      const finger = fingers.get(press.id);
      GlyphWeb.pointAt(finger ? finger.x : press.startX, finger ? finger.y : press.startY, 0);
    }
    press = null;
  }

  function twoFingers() {
    const [a, b] = [...fingers.values()];
    return {distance: Math.max(1, Math.hypot(a.x - b.x, a.y - b.y)), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2};
  }

  function startGesture() {
    abandonPress();
    const now = twoFingers();
    const box = canvas.getBoundingClientRect();
    const {width, height} = layoutSize();
    const shift = view.zoom > 1 ? translation(view.zoom, view.middleX, view.middleY) : {x: 0, y: 0};
    // The canvas point (0..1) under the fingers' middle, and where the
    // canvas's own box lies.
    gesture = {distance: now.distance, zoom: view.zoom,
               pointX: (now.x - box.left) / box.width, pointY: (now.y - box.top) / box.height,
               layoutLeft: box.left - shift.x, layoutTop: box.top - shift.y, width, height};
  }

  // The zoom follows the fingers' spread, and the point under their middle
  // stays under it.
  function followGesture(snap) {
    const now = twoFingers();
    let zoom = Math.min(kMostZoom, Math.max(1, gesture.zoom * now.distance / gesture.distance));
    if (snap) zoom = Math.round(zoom);
    // Where the middle of the view must be for the point to lie under the
    // fingers' middle (in the canvas's layout box, CSS px).
    const middleInBoxX = now.x - gesture.layoutLeft, middleInBoxY = now.y - gesture.layoutTop;
    view.middleX = gesture.pointX + (gesture.width / 2 - middleInBoxX) / (gesture.width * zoom);
    view.middleY = gesture.pointY + (gesture.height / 2 - middleInBoxY) / (gesture.height * zoom);
    if (snap) {
      view.zoom = zoom;
      if (zoom > 1) lastZoom = zoom;
      settleMiddle(zoom);
      apply();
      keep();
    } else {
      apply(zoom);
    }
  }

  canvas.addEventListener('pointerdown', event => {
    if (event.pointerType !== 'touch') return;
    fingers.set(event.pointerId, {x: event.clientX, y: event.clientY});
    if (fingers.size === 1 && !gesture) {
      press = {id: event.pointerId, startX: event.clientX, startY: event.clientY, sent: false, timer: 0};
      press.timer = setTimeout(startPress, kHoldBackMs);
    } else if (fingers.size === 2) {
      startGesture();
    }
  });

  canvas.addEventListener('pointermove', event => {
    const finger = fingers.get(event.pointerId);
    if (!finger) return;
    finger.x = event.clientX;
    finger.y = event.clientY;
    if (gesture && fingers.size >= 2) {
      followGesture(false);
    } else if (press && press.id === event.pointerId) {
      if (!press.sent && Math.hypot(finger.x - press.startX, finger.y - press.startY) > kSlopPx) startPress();
      if (press.sent) GlyphWeb.pointAt(finger.x, finger.y, 1);
    }
  });

  function fingerUp(event, cancelled) {
    const finger = fingers.get(event.pointerId);
    if (!finger) return;
    if (gesture && fingers.size === 2) followGesture(true);
    fingers.delete(event.pointerId);
    if (press && press.id === event.pointerId) {
      if (cancelled) {
        abandonPress();
      } else {
        endPress(event.clientX, event.clientY);
      }
    }
    if (fingers.size === 0) gesture = null;
  }
  canvas.addEventListener('pointerup', event => fingerUp(event, false));
  canvas.addEventListener('pointercancel', event => fingerUp(event, true));

  if (button) {
    button.addEventListener('click', () => {
      if (view.zoom > 1) {
        lastZoom = view.zoom;
        view.zoom = 1;
      } else {
        // A screen pixel as large as a fingertip wants, at first.
        const box = canvas.getBoundingClientRect();
        const pixelPx = Math.max(1e-3, box.width / 320);
        view.zoom = lastZoom || Math.min(kMostZoom, Math.max(2, Math.ceil(kFingerPixelPx / pixelPx)));
        settleMiddle(view.zoom);
      }
      apply();
      keep();
      GlyphWeb.focusProgram();
    });
  }

  new ResizeObserver(() => apply()).observe(canvas);
  GlyphWeb.claimTouch();
  // What tests see of the view: the zoom and where on the page the screen
  // is shown.
  GlyphWeb.zoomView = () => {
    const box = canvas.getBoundingClientRect();
    const shift = view.zoom > 1 ? translation(view.zoom, view.middleX, view.middleY) : {x: 0, y: 0};
    const {width, height} = layoutSize();
    return {...view, visible: {left: box.left - shift.x, top: box.top - shift.y, width, height}};
  };
  apply();
})();
