// Every page registers the service worker that keeps the site for use
// without the network (sw.js, written by the build).
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch(error => console.warn('No offline copy of the pages:', error));
}
