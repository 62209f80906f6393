// Every page registers the service worker that keeps the site for use
// without the network (sw.js, written by the build), once the page has
// loaded: the worker's first fetches of the whole site do not slow the
// program's start.
//
// A worker of a new build waits until a page lets it take over. A page of
// that build (loaded from the network after the build) lets it at once; a
// page of an older build offers a reload in its status line, which lets the
// new worker take over and loads the new build. The page asks for news of a
// build whenever it is shown again.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;

  function versionOf(worker) {
    return new Promise(resolve => {
      const channel = new MessageChannel();
      channel.port1.onmessage = event => resolve(event.data);
      worker.postMessage('version', [channel.port2]);
    });
  }

  function offerReload(worker) {
    const status = document.getElementById('status');
    if (!status) {
      worker.postMessage('take-over');
      return;
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'reload-button';
    button.textContent = 'Reload';
    button.addEventListener('click', () => {
      navigator.serviceWorker.addEventListener('controllerchange', () => location.reload(), {once: true});
      worker.postMessage('take-over');
    });
    status.classList.remove('trouble');
    status.textContent = 'A new build of the pages is here.';
    status.append(button);
  }

  async function considerWaiting(worker) {
    // At the first visit there is no worker in charge: the new one takes
    // over by itself.
    if (!navigator.serviceWorker.controller) return;
    if ((await versionOf(worker)) === self.GlyphBuild) {
      worker.postMessage('take-over');
    } else {
      offerReload(worker);
    }
  }

  function watch(worker) {
    if (!worker) return;
    if (worker.state === 'installed') {
      considerWaiting(worker);
    } else if (worker.state === 'installing') {
      worker.addEventListener('statechange', () => {
        if (worker.state === 'installed') considerWaiting(worker);
      });
    }
  }

  window.addEventListener('load', async () => {
    let registration;
    try {
      registration = await navigator.serviceWorker.register('sw.js');
    } catch (error) {
      console.warn('No offline copy of the pages:', error);
      return;
    }
    watch(registration.waiting);
    watch(registration.installing);
    registration.addEventListener('updatefound', () => watch(registration.installing));
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
  });
})();
