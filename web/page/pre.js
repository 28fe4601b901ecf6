// The page's side of the game: the data folder kept in IndexedDB, HTTP through fetch, the share
// sheet, notifications, and the calls the page makes into the game. Runs inside the game's
// module, before main.

// The data folder comes back from IndexedDB before the game starts.
Module.preRun = [].concat(Module.preRun || [], () => {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('marlo-data');
  FS.syncfs(true, (err) => {
    if (err) console.warn('The saved game could not be read:', err);
    Module.marloStore.stored = err ? null : Module.marloStore.localTimes();
    removeRunDependency('marlo-data');
  });
});

// The data folder's changes go to IndexedDB in the same task as the commit that made them,
// right after the game's step returns: one readwrite transaction for what changed, committed at
// once, with the browser asked to have it on disk before it says complete. Transactions on one
// store complete in the order they were made, so a later write never lands under an earlier one.
// saved() resolves once everything asked for so far is in IndexedDB: that is when a write is
// acknowledged. The entries are the ones the folder is mounted from (path, times, mode, bytes).
Module.marloStore = {
  asked: 0,
  durable: 0,
  queued: false,
  named: new Set(), // files the game's databases synced or deleted since the last write
  stored: null, // path -> modification time of what IndexedDB holds; null: not known
  waiting: [],
  persist(path) {
    this.asked++;
    if (path) this.named.add(path);
    if (!this.queued) {
      this.queued = true;
      queueMicrotask(() => this.flush());
    }
  },
  localTimes() {
    const times = {};
    IDBFS.getLocalSet(FS.lookupPath('/data').node.mount, (err, local) => {
      if (err) throw err;
      for (const path in local.entries) times[path] = local.entries[path].timestamp.getTime();
    });
    return times;
  },
  flush() {
    this.queued = false;
    if (this.durable === this.asked) return;
    const upTo = this.asked;
    const db = IDBFS.dbs['/data'];
    if (!this.stored || !db) return this.reconcile(upTo);
    const now = this.localTimes();
    const changed = Object.keys(now).filter((p) => this.named.has(p) || now[p] !== this.stored[p]);
    const removed = Object.keys(this.stored).filter((p) => !(p in now));
    this.named.clear();
    const done = () => this.acknowledge(upTo);
    if (!changed.length && !removed.length) return this.last ? this.last.then(done) : done();
    let tx;
    try {
      tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', { durability: 'strict' });
      const store = tx.objectStore(IDBFS.DB_STORE_NAME);
      for (const path of changed.sort()) {
        IDBFS.loadLocalEntry(path, (err, entry) => {
          if (err) throw err;
          store.put(entry, path);
        });
      }
      for (const path of removed.sort().reverse()) store.delete(path);
      if (tx.commit) tx.commit();
    } catch (e) {
      return this.fail(e, upTo, tx);
    }
    for (const path of changed) this.stored[path] = now[path];
    for (const path of removed) delete this.stored[path];
    this.last = new Promise((resolve) => {
      tx.oncomplete = () => resolve(done());
      tx.onabort = () => resolve(this.fail(tx.error, upTo));
    });
  },
  // IndexedDB's own reconciliation of the whole folder: the way back after a failed write.
  reconcile(upTo) {
    FS.syncfs(false, (err) => {
      if (err) return this.fail(err, upTo);
      this.stored = this.localTimes();
      this.acknowledge(upTo);
    });
  },
  fail(err, upTo, tx) {
    console.warn('The game could not be saved to IndexedDB:', err);
    try {
      if (tx) tx.abort();
    } catch (e) {
      // Already over.
    }
    this.stored = null;
    setTimeout(() => this.reconcile(upTo), 1000);
  },
  acknowledge(upTo) {
    if (upTo <= this.durable) return;
    this.durable = upTo;
    this.waiting = this.waiting.filter((w) => (w.upTo <= upTo ? (w.resolve(), false) : true));
  },
  saved() {
    const upTo = this.asked;
    if (this.durable >= upTo) return Promise.resolve();
    return new Promise((resolve) => this.waiting.push({ upTo, resolve }));
  },
};

// Transfers for the game's HTTP client, taken back once a frame. A client that is gone leaves
// its transfers to finish unheard.
Module.marloHttp = {
  done: [],
  generation: 0,
  start(id, post, url, form, timeoutMs, maxBytes) {
    const generation = this.generation;
    const finish = (status, body, error) => {
      if (generation === this.generation) this.done.push({ id, status, body, error });
    };
    const none = new Uint8Array(0);
    let scheme = '';
    try {
      scheme = new URL(url).protocol;
    } catch (e) {
      finish(0, none, 'not an address: ' + url);
      return;
    }
    if (scheme !== 'http:' && scheme !== 'https:') {
      finish(0, none, 'only http and https addresses are fetched: ' + url);
      return;
    }
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), Math.max(1, timeoutMs));
    const init = { signal: abort.signal, credentials: 'omit', cache: 'no-store' };
    if (post) {
      init.method = 'POST';
      init.body = form;
      init.headers = { 'Content-Type': 'application/x-www-form-urlencoded' };
    }
    (async () => {
      try {
        const response = await fetch(url, init);
        const parts = [];
        let size = 0;
        const reader = response.body ? response.body.getReader() : null;
        for (;;) {
          const chunk = reader ? await reader.read() : { done: true };
          if (chunk.done) break;
          size += chunk.value.length;
          if (size > maxBytes) {
            abort.abort();
            finish(response.status, none, 'response body over ' + maxBytes + ' bytes');
            return;
          }
          parts.push(chunk.value);
        }
        const body = new Uint8Array(size);
        let at = 0;
        for (const part of parts) {
          body.set(part, at);
          at += part.length;
        }
        const error = response.status >= 400 ? ('HTTP ' + response.status + ' ' + response.statusText).trim() : '';
        finish(response.status, body, error);
      } catch (e) {
        finish(0, none, e.name === 'AbortError' ? 'timed out after ' + timeoutMs + ' ms' : String(e.message || e));
      } finally {
        clearTimeout(timer);
      }
    })();
  },
  nextSize() {
    return this.done.length ? this.done[0].body.length : -1;
  },
  take(idAt, statusAt, bodyAt, errorAt, errorSize) {
    const r = this.done.shift();
    HEAPF64[idAt >> 3] = r.id;
    HEAP32[statusAt >> 2] = r.status;
    HEAPU8.set(r.body, bodyAt);
    stringToUTF8(r.error, errorAt, errorSize);
  },
  forget() {
    this.done = [];
    this.generation++;
  },
};

// The browser's share sheet, with the picture as a file where it takes one; otherwise the
// picture is downloaded and the message with the link goes on the clipboard.
Module.marloShare = (message, url, imagePath, fileName) => {
  const text = url ? message + ' ' + url : message;
  let file = null;
  if (imagePath) {
    try {
      file = new File([FS.readFile(imagePath)], fileName, { type: 'image/png' });
    } catch (e) {
      console.warn('The picture to share could not be read:', e);
    }
  }
  const fallBack = () => {
    if (file) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = fileName;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  };
  const data = file ? { files: [file], text: message, url } : { text: message, url };
  if (navigator.canShare && navigator.canShare(data)) {
    navigator.share(data).catch((e) => {
      if (e.name !== 'AbortError') fallBack();
    });
  } else {
    fallBack();
  }
};

// Reminders while the page is open. Phones show notifications only through the service worker.
Module.marloNotify = {
  timers: [],
  at(title, body, delayMs) {
    const show = () => {
      if (!('Notification' in window) || Notification.permission !== 'granted') return;
      const options = { body, icon: 'icon.svg' };
      if (navigator.serviceWorker && navigator.serviceWorker.controller) {
        navigator.serviceWorker.ready.then((r) => r.showNotification(title, options));
      } else {
        new Notification(title, options);
      }
    };
    // A browser's timers reach no further than 2^31 - 1 ms (24 days).
    this.timers.push(setTimeout(show, Math.min(delayMs, 2147483647)));
  },
  cancel() {
    this.timers.forEach(clearTimeout);
    this.timers = [];
  },
};
// Browsers let a page ask for notifications only after a gesture: the first tap asks.
addEventListener(
  'pointerup',
  () => {
    if ('Notification' in window && Notification.permission === 'default') Notification.requestPermission();
  },
  { once: true },
);

// The first frame is on screen: the moment since navigation, for measurements.
Module.marloFirstFrame = () => {
  Module.firstFrameMs = performance.now();
  const note = document.getElementById('note');
  if (note) note.textContent = '';
};

// The player quit from the game's menu: a page cannot close its own tab.
Module.marloQuit = () => {
  document.body.classList.add('quit');
};

// Input brings an idle game back to a frame every repaint at once.
for (const type of ['pointerdown', 'pointermove', 'keydown', 'wheel', 'touchstart']) {
  addEventListener(type, () => Module.calledRun && Module._marlo_wake(), { capture: true, passive: true });
}

// Going to the background is a hidden tab (another tab, the phone's home screen, closing).
const marloHidden = (hidden) => {
  if (Module.calledRun) Module._marlo_hidden(hidden ? 1 : 0);
  if (hidden) Module.marloStore.flush();
};
document.addEventListener('visibilitychange', () => marloHidden(document.visibilityState === 'hidden'));
addEventListener('pagehide', () => marloHidden(true));

// The driver, as in `marlo --headless --script`: a script's text in, its JSON lines out.
Module.marloScript = (text) => {
  const at = Module.ccall('marlo_script', 'number', ['string'], [text]);
  const out = UTF8ToString(at);
  Module._free(at);
  return out;
};
