// Every page registers the service worker that keeps the site for use
// without the network (sw.js, written by the build), once the page has
// loaded: the worker's first fetches of the whole site do not slow the
// program's start.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(error => console.warn('No offline copy of the pages:', error));
  });
}
