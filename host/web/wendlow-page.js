// The page's side of Wendlow: the canvas, touches, the back key, the lifecycle, sound, links, the
// browser's services the engine calls (fonts, fetch) and the start (wendlow-loading.js downloads,
// wendlow-pack.js lays out the pack, wendlow-gate.js asks the grown-ups). It drives the engine's
// Android entries as the Android renderer does. URL: ?lang=CODE, captions=1, promo-host=URL,
// test=1.
(() => {
  'use strict';
  const params = new URLSearchParams(location.search);
  const testMode = params.get('test') === '1';
  const promoHost = params.get('promo-host') || '';
  const captions = params.get('captions') === '1';
  const language = (params.get('lang') || navigator.language || 'en').toLowerCase().split(/[-_.]/)[0];
  const canvas = document.getElementById('canvas');
  const entry = (name) => Module['_Java_com_brackvale_wendlow_WendlowRenderer_' + name];
  const traceLines = [];
  let readyResolve, readyReject;
  const ready = new Promise((resolve, reject) => { readyResolve = resolve; readyReject = reject; });

  // ---- text the engine asks for: the pack's fonts, loaded as FontFaces before the game starts
  const fonts = {
    byPath: new Map(),
    families: [],
    context: null,
    async add(path, bytes) {
      const family = 'wendlow-font-' + this.families.length;
      const face = new FontFace(family, bytes);
      try {
        await face.load();
      } catch (error) {
        console.log(`font ${path}: cannot load: ${error}`);
        return;
      }
      document.fonts.add(face);
      this.byPath.set(path, this.families.length);
      this.families.push(family);
    },
    open(path) {
      const index = this.byPath.get(path.replace(/\/+/g, '/'));
      return index === undefined ? -1 : index;
    },
    use(font, size, rightToLeft) {
      if (!this.context) {
        this.context = document.createElement('canvas').getContext('2d', { willReadFrequently: true });
      }
      const context = this.context;
      context.font = `${size}px "${this.families[font]}"`;
      context.direction = rightToLeft ? 'rtl' : 'ltr';
      context.textAlign = 'left';
      context.textBaseline = 'alphabetic';
      return context;
    },
    lineSkip(font, size) {
      const metrics = this.use(font, size, false).measureText('Hg');
      return Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
    },
    width(font, size, text, rightToLeft) {
      return Math.ceil(this.use(font, size, rightToLeft).measureText(text).width);
    },
    begin(width, height) {
      const context = this.use(0, 12, false);
      context.canvas.width = width;
      context.canvas.height = height;
      context.clearRect(0, 0, width, height);
    },
    draw(font, size, text, rightToLeft, x, y) {
      const context = this.use(font, size, rightToLeft);
      const ascent = context.measureText('Hg').fontBoundingBoxAscent;
      context.fillStyle = '#fff';
      context.fillText(text, x, y + Math.round(ascent));
    },
    finish(into) {
      const context = this.context;
      into.set(context.getImageData(0, 0, context.canvas.width, context.canvas.height).data);
    },
  };

  // ---- the engine's HTTP GETs, through fetch, each within its time and size limits
  const http = {
    running: new Map(),
    get(id, url, timeoutMs, maxBytes) {
      const controller = new AbortController();
      this.running.set(id, controller);
      const timer = setTimeout(() => controller.abort(), timeoutMs);
      fetch(url, { signal: controller.signal, credentials: 'omit', cache: 'no-store' })
        .then(async (response) => this.done(id, response.status, await bounded(response, maxBytes), ''))
        .catch((error) => this.done(id, 0, null, 'fetch: ' + (error && error.message || error)))
        .finally(() => clearTimeout(timer));
    },
    abandon(id) {
      const controller = this.running.get(id);
      this.running.delete(id);
      if (controller) controller.abort();
    },
    done(id, status, body, error) {
      if (!this.running.delete(id)) return;
      const bytes = body ? body.length : 0;
      const at = Module._malloc(Math.max(bytes, 1));
      if (bytes) Module.HEAPU8.set(body, at);
      const text = error ? cString(error) : 0;
      Module._wendlow_http_done(id, status, at, bytes, text);
      Module._free(at);
      if (text) Module._free(text);
    },
  };

  // The body, read no further than one byte past the limit (the engine refuses it then).
  async function bounded(response, maxBytes) {
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      if (length > maxBytes) {
        reader.cancel();
        break;
      }
    }
    const body = new Uint8Array(length);
    let at = 0;
    for (const part of parts) { body.set(part, at); at += part.length; }
    return body;
  }

  function cString(text) {
    const bytes = new TextEncoder().encode(text);
    const at = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, at);
    Module.HEAPU8[at + bytes.length] = 0;
    return at;
  }

  // Touches and the back key that come before the whole pack has arrived wait for it and are
  // delivered in order then, so no screen can look for a file that is not there yet.
  const held = {
    waiting: [],
    open: false,
    run(deliver) {
      if (this.open) deliver();
      else this.waiting.push(deliver);
    },
    release() {
      this.open = true;
      for (const deliver of this.waiting.splice(0)) deliver();
    },
  };

  // ---- the writable folder, kept in IndexedDB
  let syncing = false;
  function syncWritable(load) {
    if (syncing) return Promise.resolve();
    syncing = true;
    return new Promise((resolve) => Module.FS.syncfs(load, (error) => {
      syncing = false;
      if (error) console.log('writable folder: cannot sync: ' + error);
      resolve();
    }));
  }

  // ---- the canvas at device pixels
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width === width && canvas.height === height) return false;
    canvas.width = width;
    canvas.height = height;
    return true;
  }

  // ---- touches: every finger, the mouse as finger 0; queued for the next frame
  const fingers = new Map();  // touch identifier -> the engine's finger
  function fingerOf(identifier) {
    if (!fingers.has(identifier)) {
      let finger = 0;
      while ([...fingers.values()].includes(finger)) ++finger;
      fingers.set(identifier, finger);
    }
    return fingers.get(identifier);
  }
  function pixel(event) {
    const box = canvas.getBoundingClientRect();
    return [(event.clientX - box.left) * canvas.width / box.width,
            (event.clientY - box.top) * canvas.height / box.height];
  }
  function installInput() {
    const send = (name, event) => {
      const [x, y] = pixel(event);
      held.run(() => entry(name)(0, 0, 0, x, y));
    };
    const touch = (name, ends) => (event) => {
      event.preventDefault();
      for (const t of event.changedTouches) {
        const finger = fingerOf(t.identifier);
        if (ends) fingers.delete(t.identifier);
        const [x, y] = pixel(t);
        held.run(() => entry(name)(0, 0, finger, x, y));
      }
    };
    const options = { passive: false };
    canvas.addEventListener('touchstart', touch('nativeTouchesBegin', false), options);
    canvas.addEventListener('touchmove', touch('nativeTouchesMove', false), options);
    canvas.addEventListener('touchend', touch('nativeTouchesEnd', true), options);
    canvas.addEventListener('touchcancel', touch('nativeTouchesEnd', true), options);
    let mouseDown = false;
    canvas.addEventListener('mousedown', (event) => {
      event.preventDefault();
      mouseDown = true;
      send('nativeTouchesBegin', event);
    }, options);
    window.addEventListener('mousemove', (event) => {
      if (mouseDown) send('nativeTouchesMove', event);
    });
    window.addEventListener('mouseup', (event) => {
      if (!mouseDown) return;
      mouseDown = false;
      send('nativeTouchesEnd', event);
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    // The back key: Escape, and the browser's back gesture through a history state of our own.
    window.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape') return;
      event.preventDefault();
      held.run(() => entry('nativeKeyBack')(0, 0));
    });
    history.pushState({ wendlow: true }, '');
    window.addEventListener('popstate', () => {
      held.run(() => entry('nativeKeyBack')(0, 0));
      history.pushState({ wendlow: true }, '');
    });
  }

  // ---- lifecycle: hidden is the background (sound pauses), shown again the foreground
  let inBackground = false;
  function setBackground(background) {
    if (background === inBackground) return;
    inBackground = background;
    entry(background ? 'nativeOnPause' : 'nativeOnResume')(0, 0);
    if (background) syncWritable(false);
  }
  function installLifecycle() {
    document.addEventListener('visibilitychange', () => setBackground(document.hidden));
    window.addEventListener('pagehide', () => setBackground(true));
    window.addEventListener('pageshow', () => setBackground(document.hidden));
    setInterval(() => syncWritable(false), 5000);
  }

  // ---- the GL context: lost, the game waits; restored, it uploads its pictures again
  let contextLost = false;
  function installContextLoss() {
    canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();
      contextLost = true;
    });
    canvas.addEventListener('webglcontextrestored', () => {
      contextLost = false;
      Module._wendlow_surface(canvas.width, canvas.height);
    });
  }

  // ---- sound: the engine's mixer fills each block; resumed at the first touch
  function startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    const context = new Context({ sampleRate: 44100 });
    const node = context.createScriptProcessor(2048, 0, 2);
    node.onaudioprocess = (event) => {
      const left = event.outputBuffer.getChannelData(0);
      const right = event.outputBuffer.getChannelData(1);
      const at = Module._wendlow_audio_render(left.length);
      if (!at) {
        left.fill(0);
        right.fill(0);
        return;
      }
      const pcm = Module.HEAP16.subarray(at >> 1, (at >> 1) + left.length * 2);
      for (let i = 0; i < left.length; ++i) {
        left[i] = pcm[2 * i] / 32768;
        right[i] = pcm[2 * i + 1] / 32768;
      }
    };
    node.connect(context.destination);
    const resume = () => { if (context.state === 'suspended') context.resume(); };
    for (const name of ['touchstart', 'mousedown', 'keydown'])
      window.addEventListener(name, resume, { capture: true, passive: true });
  }

  function renderFrame() {
    if (contextLost) return;
    if (fitCanvas()) Module._wendlow_surface(canvas.width, canvas.height);
    entry('nativeRender')(0, 0);
  }

  let titleShown = null;
  const titleOnScreen = new Promise((resolve) => { titleShown = resolve; });
  let framesDrawn = 0;
  function animate() {
    // For load-time read-outs: the first frame is on the screen by the display's next frame
    // (the yardstick page takes its mark the same way).
    if (framesDrawn++ === 1) {
      performance.mark('wendlow-first-frame');
      titleShown();
    }
    renderFrame();
    requestAnimationFrame(animate);
  }

  // The pack files the engine opened (the test mode lists them: the title's must all come in
  // the first bundles).
  const opened = new Set();
  function recordOpens() {
    const FS = Module.FS;
    const open = FS.open;
    FS.open = function (path, ...rest) {
      if (typeof path === 'string' && path.startsWith('/pack/')) opened.add(path.slice(6).replace(/\/+/g, '/'));
      return open.call(this, path, ...rest);
    };
  }

  // The engine is compiled; `firstParts` is the title's part of the pack, arriving.
  async function start(firstParts) {
    const FS = Module.FS;
    FS.mkdir('/data');
    FS.mount(FS.filesystems.IDBFS, {}, '/data');
    performance.mark('wendlow-engine-ready');
    const [parts] = await Promise.all([firstParts, syncWritable(true)]);
    pack.store(Module.FS, parts);
    performance.mark('wendlow-first-pack-loaded');
    // The test mode replays scripts frame by frame from the start: it starts on the whole pack.
    if (testMode) {
      pack.store(Module.FS, await pack.rest());
      recordOpens();
    }
    fitCanvas();
    const writable = cString('/data');
    const drawing = Module._wendlow_configure(captions ? 1 : 0, testMode ? 1 : 0, promoHost ? 1 : 0, writable);
    Module._free(writable);
    if (!drawing) throw new Error('this browser has no WebGL');
    Module._wendlow_surface(canvas.width, canvas.height);
    installInput();
    installLifecycle();
    installContextLoss();
    watchSavedPicture();
    installMenu();
    if (testMode) {
      titleShown();
    } else {
      startAudio();
      animate();  // the first frame now, the others with the display
    }
    loading.finish();
    readyResolve();
    await titleOnScreen;
    if (!testMode) pack.store(Module.FS, await pack.rest());
    performance.mark('wendlow-pack-loaded');
    held.release();
    keepOfflineCopy();
  }

  // ---- links: the grown-ups' question first, then a new tab
  const gate = new WendlowGate({
    language,
    art: (name) => {
      const path = '/pack/' + name;
      return Module.FS && Module.FS.analyzePath(path).exists ? Module.FS.readFile(path) : null;
    },
    fontFamilies: () => [...fonts.families.map((family) => `"${family}"`), 'sans-serif'].join(', '),
  });
  const links = {
    open(url) {
      gate.ask().then((passed) => {
        if (passed) window.open(url, '_blank', 'noopener');
        else console.log(`link not opened: the grown-ups' question was not answered: ${url}`);
      });
    },
  };

  // ---- a saved picture: the camera's flash; a grown-up can download it
  const savedPicture = '/data/Image_Save.png';
  // The engine writes a file under a temporary name beside it and renames it over the old one
  // when it is complete: that rename is the picture saved; the file system refusing either
  // (a full or read-only storage) is the picture not saved.
  function watchSavedPicture() {
    const FS = Module.FS;
    const writes = (flags) => (typeof flags === 'number' ? (flags & 3) !== 0 : /[wa+]/.test(flags));
    const refused = (call, writing) => function (path, ...rest) {
      try {
        return call.call(this, path, ...rest);
      } catch (error) {
        if (typeof path === 'string' && path.startsWith(savedPicture) && writing(rest)) pictureNotSaved();
        throw error;
      }
    };
    FS.open = refused(FS.open, ([flags]) => writes(flags));
    const rename = refused(FS.rename, () => true);
    FS.rename = function (from, to, ...rest) {
      const result = rename.call(this, from, to, ...rest);
      if (to === savedPicture) pictureSaved();
      return result;
    };
  }
  const restart = (element, name) => {
    element.classList.remove(name);
    void element.offsetWidth;  // so the animation starts again
    element.classList.add(name);
  };
  // The page cannot tell where the game drew its button: the whole picture shakes.
  function pictureNotSaved() {
    restart(canvas, 'shake');
  }
  // The sound is the game's own for its picture button, played when the game's sound is on: the
  // page adds none, so a game with its sound off stays silent.
  function pictureSaved() {
    restart(document.getElementById('flash'), 'on');
  }
  function installMenu() {
    document.getElementById('menu').addEventListener('click', async () => {
      if (!Module.FS.analyzePath(savedPicture).exists || !await gate.ask()) return;
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([Module.FS.readFile(savedPicture)], { type: 'image/png' }));
      link.download = 'Wendlow.png';
      link.click();
    });
  }

  window.Module = {
    wendlowLinks: links,
    wendlowGate: gate,
    canvas,
    wendlowFonts: fonts,
    wendlowHttp: http,
    wendlowAudio: !testMode,
    print: (line) => (testMode ? traceLines.push(line) : console.log(line)),
    printErr: (line) => console.log(line),
    preRun: [() => {
      const env = Module.ENV;
      env.LANG = language;
      if (testMode) {
        env.WENDLOW_TRACE = '1';
        env.WENDLOW_FIXED_STEP = '1';
      }
      if (promoHost) env.WENDLOW_PROMO_HOST = promoHost;
    }],
  };
  const Module = window.Module;

  if (testMode) {
    // Replays: no animation loop; a test sends real touches to the canvas and runs the frames.
    window.wendlow = {
      ready,
      advance(frames) {
        for (let i = 0; i < frames; ++i) renderFrame();
      },
      takeTrace: () => traceLines.splice(0),
      dump: () => Module.UTF8ToString(Module._wendlow_dump()),
      // Draws the current frame again, as the animation loop would (for timing the drawing).
      draw: () => Module._wendlow_draw(),
      // The top of the wasm heap: it never comes down, so after a run it is the run's peak.
      heapTop: () => Module._sbrk(0),
      // The pack files the engine has opened so far, by their names in the pack.
      opened: () => [...opened].sort(),
      shot() {
        const at = Module._wendlow_shot();
        if (!at) return null;
        const width = Module._wendlow_shot_width();
        const height = Module._wendlow_shot_height();
        return { width, height, data: Module.HEAPU8.slice(at, at + width * height * 4) };
      },
    };
  }

  // ---- the build's files: the engine and the title's part of the pack first, counted by the
  // loading screen; the offline copy is kept by the service worker
  const loading = new WendlowLoading();
  const bytesOf = (url) => loading.bytesOf(url);
  const pack = new WendlowPack({ language, bytesOf, addFont: (path, bytes) => fonts.add(path, bytes) });
  let build = null;
  // The service worker of this build, registered once the game runs (its first copy of the
  // files would compete with the start).
  // What this page has downloaded goes into the copy first, so the worker fetches only the rest;
  // then the page lets go of the downloads (the file system has what the game reads).
  async function keepOfflineCopy(downloaded = loading.files) {
    const files = [...downloaded];
    loading.files.clear();
    if (!('serviceWorker' in navigator)) return;
    try {
      const cache = await caches.open('wendlow-' + build.version);
      await Promise.all(files.map(async ([url, bytes]) =>
        cache.put(url, new Response(await bytes, { headers: { 'Content-Length': String((await bytes).byteLength) } }))));
      await navigator.serviceWorker.register('service-worker.js?build=' + build.version);
    } catch (error) {
      console.log('offline copy: ' + error);
    }
  }

  // True when this page is an older build's offline copy: the new build starts as soon as its
  // worker, which deletes the old copy, has taken over.
  function replacedByNewBuild() {
    const controller = 'serviceWorker' in navigator && navigator.serviceWorker.controller;
    const copied = controller && new URL(controller.scriptURL).searchParams.get('build');
    if (!copied || copied === build.version) return false;
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
    keepOfflineCopy([]);
    return true;
  }

  async function boot() {
    // The engine and the root's first bundle need nothing from build.json: they set off at once.
    const engineFiles = ['wendlow-engine.js', 'wendlow-engine.wasm', 'pack/root.first.index', 'pack/root.first.bundle'];
    engineFiles.forEach(bytesOf);
    build = JSON.parse(new TextDecoder().decode(await bytesOf('build.json')));
    if (replacedByNewBuild()) return;
    pack.choose(build);
    const first = [...engineFiles, ...pack.firstFiles()];
    loading.expect(first.reduce((sum, file) => sum + (build.sizes[file] || 0), 0));
    const firstParts = pack.first();
    const [script, wasm] = await Promise.all([bytesOf('wendlow-engine.js'), bytesOf('wendlow-engine.wasm')]);
    // Compiled while the engine's script is read; instantiated when the script asks.
    const compiled = WebAssembly.compile(wasm);
    Module.instantiateWasm = (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance, null))
        .catch((error) => readyReject(error));
      return {};
    };
    Module.onRuntimeInitialized = () => start(firstParts).catch((error) => {
      readyReject(error);
      throw error;
    });
    const engine = document.createElement('script');
    engine.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
    document.body.appendChild(engine);
  }
  boot().catch((error) => {
    readyReject(error);
    throw error;
  });
})();
