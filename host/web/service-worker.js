// The offline copy of one build (its version is in this script's address): on install it keeps
// the page, the engine and the pack's root in a cache named after the build (the page has put
// in what it downloaded already; the rest is fetched here); a language's voices are kept when
// the page first asks for them. Files of the build are served from the
// copy, build.json from the network while there is one. A new build's worker takes over at the
// next start and deletes the other builds' caches.
const version = new URL(self.location.href).searchParams.get('build');
const cacheName = 'wendlow-' + version;
const scope = new URL(self.registration.scope);

// The build's list of files: the one the page put in the copy, else the server's.
async function buildList(cache) {
  const kept = await cache.match('build.json');
  const build = await (kept || await fetch('build.json', { cache: 'no-store' })).clone().json();
  if (build.version !== version) throw new Error(`the server has build ${build.version}, not ${version}`);
  if (!kept) await cache.put('build.json', new Response(JSON.stringify(build), { headers: { 'Content-Type': 'application/json' } }));
  return build;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    const build = await buildList(cache);
    const language = new RegExp(`^pack/(${build.languages.join('|')})\\.`);
    const files = ['./', ...Object.keys(build.sizes).filter((file) => !language.test(file))];
    const missing = [];
    for (const file of files) if (!await cache.match(file)) missing.push(file);
    await cache.addAll(missing.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('wendlow-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromNetworkElseCopy(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request, { cache: 'no-store' });
    if (response.ok) return response;
  } catch {}
  return (await cache.match(request)) || Response.error();
}

async function fromCopyElseNetwork(request, keep) {
  const cache = await caches.open(cacheName);
  const kept = await cache.match(request, { ignoreSearch: true });
  if (kept) return kept;
  const response = await fetch(request);
  if (keep && response.ok) await cache.put(request, response.clone());
  return response;
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const file = url.pathname.slice(scope.pathname.length);
  if (file === 'build.json') event.respondWith(fromNetworkElseCopy(event.request));
  else event.respondWith(fromCopyElseNetwork(event.request, /^pack\/[a-z]+\.(first\.)?(index|bundle)$/.test(file)));
});
