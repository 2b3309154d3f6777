// The grown-ups' question before anything leaves the game for the web: the same question as
// the desktop's gate (the sum of two numbers from three to nine, written in words, with three
// answers to pick from), drawn over the game in its own look (the alert's panel and buttons, the
// game's font) and worded in the device language. `ask()` resolves true only for the right
// answer; the cross, or a tap beside the panel, is a no.
window.WendlowGate = class {
  // `art(name)` gives the bytes of a pack picture (or null), `fontFamilies` the CSS font list.
  constructor({ language, art, fontFamilies }) {
    this.words = WendlowGate.wordings[language] || WendlowGate.wordings.en;
    this.art = art;
    this.fontFamilies = fontFamilies;
    this.canvas = document.getElementById('gate');
    this.pending = null;
    this.buttons = [];  // the answers' and the cross's boxes in CSS pixels, for the taps
    this.canvas.addEventListener('pointerdown', (event) => this.tap(event));
    window.addEventListener('resize', () => this.pending && this.draw());
  }

  ask() {
    if (this.pending) return this.pending.promise;
    const first = 3 + Math.floor(Math.random() * 7);
    const second = 3 + Math.floor(Math.random() * 7);
    const sum = first + second;
    const near = [sum - 2, sum - 1, sum + 1, sum + 2].sort(() => Math.random() - 0.5);
    const answers = [sum, near[0], near[1]].sort(() => Math.random() - 0.5);
    let resolve;
    const promise = new Promise((done) => { resolve = done; });
    this.pending = { first, second, sum, answers, resolve, promise };
    this.show();
    return promise;
  }

  async show() {
    if (!this.pictures) {
      const load = async (name) => {
        const bytes = this.art(name);
        return bytes ? createImageBitmap(new Blob([bytes], { type: 'image/png' })) : null;
      };
      const [panel, button] = await Promise.all([load('alert_body.png'), load('alert_button1.png')]);
      this.pictures = { panel, button };
    }
    this.canvas.classList.add('shown');
    this.draw();
  }

  finish(passed) {
    const { resolve } = this.pending;
    this.pending = null;
    this.buttons = [];
    this.canvas.classList.remove('shown');
    resolve(passed);
  }

  tap(event) {
    event.preventDefault();
    if (!this.pending) return;
    const hit = this.buttons.find((b) => event.clientX >= b.x && event.clientX <= b.x + b.width &&
                                         event.clientY >= b.y && event.clientY <= b.y + b.height);
    if (!hit || hit.answer === undefined) return this.finish(false);
    this.finish(hit.answer === this.pending.sum);
  }

  // The panel is laid out on its picture's 560 x 420 page, fitted to the screen like the game's alert.
  draw() {
    const ratio = window.devicePixelRatio || 1;
    const width = window.innerWidth, height = window.innerHeight;
    this.canvas.width = Math.round(width * ratio);
    this.canvas.height = Math.round(height * ratio);
    const c = this.canvas.getContext('2d');
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    c.fillStyle = 'rgba(20, 40, 70, 0.55)';
    c.fillRect(0, 0, width, height);
    const scale = Math.min(width * 0.9 / 560, height * 0.8 / 420);
    const left = (width - 560 * scale) / 2, top = (height - 420 * scale) / 2;
    const at = (x, y) => [left + x * scale, top + y * scale];
    const { panel, button } = this.pictures;
    if (panel) {
      c.drawImage(panel, ...at(0, 0), 560 * scale, 420 * scale);
    } else {
      c.fillStyle = '#fff6e0';
      c.beginPath();
      c.roundRect(...at(0, 0), 560 * scale, 420 * scale, 36 * scale);
      c.fill();
    }
    const { first, second, answers } = this.pending;
    // A line too long for the panel (between its stars) is set smaller, never squeezed.
    const text = (line, x, y, size, colour) => {
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.direction = this.words.rightToLeft ? 'rtl' : 'ltr';
      c.font = `${size * scale}px ${this.fontFamilies()}`;
      const fitted = size * Math.min(1, 400 * scale / c.measureText(line).width);
      c.font = `${fitted * scale}px ${this.fontFamilies()}`;
      c.fillStyle = colour;
      c.fillText(line, ...at(x, y));
    };
    text(this.words.title, 280, 75, 42, '#fff');
    text(this.words.question(this.words.numbers[first - 3], this.words.numbers[second - 3]), 280, 185, 36, '#4a2f1d');
    this.buttons = answers.map((answer, i) => {
      const [x, y] = at(40 + i * 165, 265);
      const box = { x, y, width: 150 * scale, height: 60 * scale, answer };
      if (button) c.drawImage(button, x, y, box.width, box.height);
      else { c.fillStyle = '#f7a93b'; c.beginPath(); c.roundRect(x, y, box.width, box.height, 24 * scale); c.fill(); }
      text(String(answer), 115 + i * 165, 297, 44, '#fff');
      return box;
    });
    // The cross: a no.
    const [cx, cy] = at(516, -16);
    const side = 56 * scale;
    c.fillStyle = '#c0392b';
    c.beginPath();
    c.arc(cx + side / 2, cy + side / 2, side / 2, 0, 2 * Math.PI);
    c.fill();
    c.strokeStyle = '#fff';
    c.lineWidth = 7 * scale;
    c.lineCap = 'round';
    c.beginPath();
    c.moveTo(cx + side * 0.32, cy + side * 0.32); c.lineTo(cx + side * 0.68, cy + side * 0.68);
    c.moveTo(cx + side * 0.68, cy + side * 0.32); c.lineTo(cx + side * 0.32, cy + side * 0.68);
    c.stroke();
    this.buttons.push({ x: cx, y: cy, width: side, height: side });
  }
};

// In the languages of the captions table.
WendlowGate.wordings = {
  en: { title: 'Ask a grown-up', question: (a, b) => `What is ${a} plus ${b}?`,
        numbers: ['three', 'four', 'five', 'six', 'seven', 'eight', 'nine'] },
  fr: { title: 'Demande à un adulte', question: (a, b) => `Combien font ${a} plus ${b} ?`,
        numbers: ['trois', 'quatre', 'cinq', 'six', 'sept', 'huit', 'neuf'] },
  es: { title: 'Pregunta a un adulto', question: (a, b) => `¿Cuánto es ${a} más ${b}?`,
        numbers: ['tres', 'cuatro', 'cinco', 'seis', 'siete', 'ocho', 'nueve'] },
  ru: { title: 'Спроси взрослого', question: (a, b) => `Сколько будет ${a} плюс ${b}?`,
        numbers: ['три', 'четыре', 'пять', 'шесть', 'семь', 'восемь', 'девять'] },
  ja: { title: 'おとなの人にきいてね', question: (a, b) => `${a} たす ${b} は？`,
        numbers: ['さん', 'よん', 'ご', 'ろく', 'なな', 'はち', 'きゅう'] },
  ar: { title: 'اسأل شخصًا بالغًا', question: (a, b) => `كم يساوي ${a} زائد ${b}؟`, rightToLeft: true,
        numbers: ['ثلاثة', 'أربعة', 'خمسة', 'ستة', 'سبعة', 'ثمانية', 'تسعة'] },
};
