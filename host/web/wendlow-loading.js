// The page's downloads and its loading screen. Every file the game needs comes through
// `bytesOf`, which counts the bytes received against the total the build lists; the screen (the
// title's sky and a bar, no words) shows only when loading takes longer than 0.3 s. A download
// that fails or receives nothing for 10 s brings up a large retry button, which fetches again
// what has not arrived; a file that did arrive is never fetched twice.
window.WendlowLoading = class {
  constructor({ showAfterMs = 300, stallMs = 10000 } = {}) {
    this.screen = document.getElementById('loading');
    this.bar = document.getElementById('loading-bar');
    this.retryButton = document.getElementById('retry');
    this.stallMs = stallMs;
    this.files = new Map();      // url -> Promise of its bytes
    this.running = new Set();    // the AbortControllers of the downloads under way
    this.pending = 0;
    this.total = 0;
    this.received = 0;
    this.generation = 0;         // counts the retries, so a download knows it was retried
    this.retried = null;
    this.newRetry();
    this.lastProgress = performance.now();
    this.showTimer = setTimeout(() => this.screen.classList.add('shown'), showAfterMs);
    this.watchdog = setInterval(() => this.watch(), 250);
    this.retryButton.addEventListener('click', () => this.retry());
  }

  // Bytes the loading screen's bar is to count up to (called once per stage, before its files).
  expect(bytes) {
    this.total += bytes;
    this.draw();
  }

  // The whole file at `url` (fetched once however many ask for it).
  bytesOf(url) {
    if (!this.files.has(url)) this.files.set(url, this.download(url));
    return this.files.get(url);
  }

  // The game is on the screen: the loading screen goes (the retry button still comes if a
  // later download stalls).
  finish() {
    clearTimeout(this.showTimer);
    this.screen.classList.remove('shown');
    this.screen.classList.add('done');
  }

  async download(url) {
    ++this.pending;
    try {
      for (;;) {
        const generation = this.generation;
        const counted = { bytes: 0 };
        try {
          return await this.attempt(url, counted);
        } catch (error) {
          this.received -= counted.bytes;
          this.draw();
          console.log(`loading: ${url}: ${error && error.message || error}`);
          if (generation === this.generation) await this.retried;
        }
      }
    } finally {
      if (--this.pending === 0) this.hideRetry();
    }
  }

  async attempt(url, counted) {
    const controller = new AbortController();
    this.running.add(controller);
    try {
      const response = await fetch(url, { signal: controller.signal });
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      const reader = response.body.getReader();
      const parts = [];
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        counted.bytes += value.length;
        this.received += value.length;
        this.lastProgress = performance.now();
        this.draw();
      }
      const bytes = new Uint8Array(counted.bytes);
      let at = 0;
      for (const part of parts) { bytes.set(part, at); at += part.length; }
      return bytes.buffer;
    } finally {
      this.running.delete(controller);
    }
  }

  watch() {
    if (this.pending && performance.now() - this.lastProgress > this.stallMs) {
      this.retryButton.classList.add('shown');
      this.screen.classList.add('stalled');
    }
  }

  // Downloads still under way are abandoned and, with the failed ones, started again.
  retry() {
    this.hideRetry();
    this.lastProgress = performance.now();
    ++this.generation;
    for (const controller of this.running) controller.abort();
    const wake = this.wake;
    this.newRetry();
    wake();
  }

  newRetry() {
    this.retried = new Promise((resolve) => { this.wake = resolve; });
  }

  hideRetry() {
    this.retryButton.classList.remove('shown');
    this.screen.classList.remove('stalled');
  }

  draw() {
    const fraction = this.total ? Math.min(1, Math.max(0, this.received / this.total)) : 0;
    this.bar.style.transform = `scaleX(${fraction})`;
    this.bar.dataset.fraction = fraction.toFixed(3);
  }
};
