// The asset pack as the page fetches it from beside itself: of its folders, the root and the
// device language's (if the pack has one), each in two bundles with indexes of sizes and names.
// First what the title screen opens (the "first" bundles), so the game starts on them; then the
// rest, for the screens after it. Fonts are loaded as FontFaces and sounds decoded by the browser
// as the parts arrive, while the engine itself may still be compiling.
window.WendlowPack = class {
  // `bytesOf(url)` downloads, `addFont(path, bytes)` loads a font for the engine's text.
  constructor({ language, bytesOf, addFont }) {
    this.language = language;
    this.bytesOf = bytesOf;
    this.addFont = addFont;
    this.groups = ['root'];
    this.captionFonts = [];
    this.soundDecoder = null;
  }

  // The folders and caption fonts this device needs, from the build's list.
  choose(build) {
    if (build.languages.includes(this.language)) this.groups.push(this.language);
    this.captionFonts = Object.keys(build.sizes)
      .filter((file) => /^pack\/Caption\w+\.(ttf|otf)$/.test(file) && this.wanted(file.slice(5)));
  }

  // The downloads of the first step besides the root's first bundle, which sets off at once.
  firstFiles() {
    return [...this.captionFonts,
            ...this.groups.slice(1).flatMap((g) => [`pack/${g}.first.index`, `pack/${g}.first.bundle`])];
  }

  // Each step gives [name, bytes] pairs ready for the file system.
  async first() {
    const fonts = this.captionFonts.map(async (file) => [file.slice(5), await this.bytesOf(file)]);
    const bundles = this.groups.map((g) => this.bundle(g + '.first'));
    return this.prepare([...await Promise.all(fonts), ...(await Promise.all(bundles)).flat()]);
  }

  async rest() {
    return this.prepare((await Promise.all(this.groups.map((g) => this.bundle(g)))).flat());
  }

  store(FS, parts) {
    for (const folder of ['/pack', ...this.groups.slice(1).map((g) => '/pack/' + g)])
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    // The parts are the page's own copies: the file system keeps them as they are.
    for (const [name, bytes] of parts) FS.writeFile('/pack/' + name, new Uint8Array(bytes), { canOwn: true });
  }

  // The caption fonts are large (Japanese most of all) and serve only their languages' captions;
  // the others' captions use the game's own font.
  wanted(name) {
    const font = WendlowPack.captionLanguages[name.replace(/\.(ttf|otf)$/i, '')];
    return !font || !/\.(ttf|otf)$/i.test(name) || font.includes(this.language);
  }

  // A bundle as [name, bytes] pairs; a part the bundle is too short for is named and left out.
  async bundle(name) {
    const [index, bytes] = await Promise.all([this.bytesOf(`pack/${name}.index`), this.bytesOf(`pack/${name}.bundle`)]);
    let at = 0;
    const parts = [];
    for (const line of new TextDecoder().decode(index).split('\n').filter(Boolean)) {
      const tab = line.indexOf('\t');
      const size = Number(line.slice(0, tab)), file = line.slice(tab + 1);
      if (at + size > bytes.byteLength) console.log(`pack: ${file}: missing from the ${name} bundle`);
      else parts.push([file, bytes.slice(at, at + size)]);
      at += size;
    }
    return parts;
  }

  // Sounds are decoded at the mixer's rate (the length of this context does not matter for
  // decoding) into the WAV our small reader takes.
  prepare(parts) {
    this.soundDecoder = this.soundDecoder || new OfflineAudioContext(2, 1, 44100);
    return Promise.all(parts.filter(([name]) => this.wanted(name)).map(async ([name, bytes]) => {
      if (/\.(ttf|otf)$/i.test(name)) await this.addFont('/pack/' + name, bytes.slice(0));
      if (/\.m4a$/i.test(name)) {
        try {
          bytes = WendlowPack.wavOf(await this.soundDecoder.decodeAudioData(bytes.slice(0)));
        } catch (error) {
          console.log(`pack: ${name}: the browser cannot decode it: ${error}`);  // the engine names it again
        }
      }
      return [name, bytes];
    }));
  }

  // The browser cuts an AAC sound at the length its MP4 header gives; FFmpeg, which decodes
  // for the desktop and the phone, plays the last AAC frame (1024 samples) whole. The tail is
  // padded with silence to the same length, so that sounds end on the same frame everywhere.
  static wavOf(audio) {
    const frames = Math.ceil(audio.length / 1024) * 1024;
    const left = audio.getChannelData(0);
    const right = audio.numberOfChannels > 1 ? audio.getChannelData(1) : left;
    const wav = new ArrayBuffer(44 + frames * 4);
    const out = new DataView(wav, 0, 44);
    const text = (at, word) => { for (let i = 0; i < 4; ++i) out.setUint8(at + i, word.charCodeAt(i)); };
    text(0, 'RIFF'); out.setUint32(4, 36 + frames * 4, true); text(8, 'WAVE');
    text(12, 'fmt '); out.setUint32(16, 16, true); out.setUint16(20, 1, true); out.setUint16(22, 2, true);
    out.setUint32(24, 44100, true); out.setUint32(28, 44100 * 4, true); out.setUint16(32, 4, true);
    out.setUint16(34, 16, true); text(36, 'data'); out.setUint32(40, frames * 4, true);
    // The samples in the machine's order, which is little-endian wherever browsers run.
    const pcm = new Int16Array(wav, 44, frames * 2);
    const sample = (x) => Math.round(Math.max(-1, Math.min(1, x)) * (x < 0 ? 32768 : 32767));
    for (let i = 0; i < audio.length; ++i) {
      pcm[2 * i] = sample(left[i]);
      pcm[2 * i + 1] = sample(right[i]);
    }
    return wav;
  }
};

WendlowPack.captionLanguages = { CaptionJapanese: ['ja'], CaptionSans: ['ru', 'ar'] };
