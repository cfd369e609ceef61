// LED digits drawn as SVG, the way the scoreboard paints them: slanted, bevelled segments (or
// a 5 x 7 dot matrix) with the unlit ones faintly visible in a dim mix of lit and back colour.
"use strict";

(function () {
  const SVG = "http://www.w3.org/2000/svg";
  const SLANT = Math.tan((6.5 * Math.PI) / 180);
  const UNLIT_SHARE = 0.13;

  // Bits a..g: a top, b upper right, c lower right, d bottom, e lower left, f upper left,
  // g middle.
  const SEGMENT_MASKS = [0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f];
  // One number a row, top row first; bit 4 is the leftmost column.
  const DOT_ROWS = [
    [0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110],
    [0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110],
    [0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111],
    [0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110],
    [0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010],
    [0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110],
    [0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110],
    [0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000],
    [0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110],
    [0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100],
  ];

  function make(name, attributes, parent) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    if (parent) parent.appendChild(element);
    return element;
  }

  function channels(hex) {
    const n = parseInt(String(hex).replace("#", ""), 16) || 0;
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
  }

  function unlitColour(lit, back) {
    const l = channels(lit);
    const b = channels(back);
    const mixed = l.map((v, i) => Math.round(b[i] + (v - b[i]) * UNLIT_SHARE));
    return "#" + mixed.map((v) => v.toString(16).padStart(2, "0")).join("");
  }

  // A horizontal or vertical segment between two points on its centre line, with mitred ends.
  function segmentPoints(x0, y0, x1, y1, t, gap) {
    const h = t / 2;
    if (y0 === y1) {
      const a = x0 + gap;
      const b = x1 - gap;
      return [[a, y0], [a + h, y0 - h], [b - h, y0 - h], [b, y0], [b - h, y0 + h], [a + h, y0 + h]];
    }
    const a = y0 + gap;
    const b = y1 - gap;
    return [[x0, a], [x0 + h, a + h], [x0 + h, b - h], [x0, b], [x0 - h, b - h], [x0 - h, a + h]];
  }

  // One digit in the box (x, y, w, h) of the parent group.
  class LedDigit {
    constructor(parent, x, y, w, h, style) {
      this.group = make("g", { class: "led-digit" }, parent);
      this.value = null;
      this.style = style === "dots" ? "dots" : "segments";
      this.parts = [];
      if (this.style === "dots") this.buildDots(x, y, w, h);
      else this.buildSegments(x, y, w, h);
      this.group.setAttribute("data-digit", "");
    }

    buildSegments(x, y, w, h) {
      const t = Math.min(w, h) * 0.17;
      const gap = t * 0.14;
      const inner = Math.max(0, w - SLANT * h);
      const left = t / 2;
      const right = inner - t / 2;
      const top = t / 2;
      const middle = h / 2;
      const bottom = h - t / 2;
      const lines = [
        [left, top, right, top], // a
        [right, top, right, middle], // b
        [right, middle, right, bottom], // c
        [left, bottom, right, bottom], // d
        [left, middle, left, bottom], // e
        [left, top, left, middle], // f
        [left, middle, right, middle], // g
      ];
      // Leaning forward about the bottom edge, as the scoreboard's digits do.
      const lean = make("g", { transform: `matrix(1 0 ${-SLANT} 1 ${x + SLANT * h} ${y})` }, this.group);
      for (const [x0, y0, x1, y1] of lines) {
        const points = segmentPoints(x0, y0, x1, y1, t, gap).map((p) => p.join(",")).join(" ");
        this.parts.push(make("polygon", { points }, lean));
      }
    }

    buildDots(x, y, w, h) {
      const pitch = Math.min(w / 5, h / 7);
      const r = pitch * 0.4;
      const x0 = x + (w - pitch * 5) / 2 + pitch / 2;
      const y0 = y + (h - pitch * 7) / 2 + pitch / 2;
      for (let row = 0; row < 7; ++row)
        for (let column = 0; column < 5; ++column)
          this.parts.push(make("circle", { cx: x0 + column * pitch, cy: y0 + row * pitch, r }, this.group));
    }

    lit(digit, index) {
      if (!(digit >= 0 && digit <= 9)) return false;
      if (this.style === "dots") {
        const row = Math.floor(index / 5);
        const column = index % 5;
        return ((DOT_ROWS[digit][row] >> (4 - column)) & 1) === 1;
      }
      return ((SEGMENT_MASKS[digit] >> index) & 1) === 1;
    }

    // digit 0-9, or -1 for a dark digit.
    show(digit, litColour, backColour) {
      const key = `${digit}|${litColour}|${backColour}`;
      if (key === this.value) return;
      this.value = key;
      const dim = unlitColour(litColour, backColour);
      this.parts.forEach((part, i) => {
        const on = this.lit(digit, i);
        part.setAttribute("fill", on ? litColour : dim);
        part.setAttribute("data-lit", on ? "1" : "0");
      });
      this.group.setAttribute("data-digit", digit >= 0 && digit <= 9 ? String(digit) : "");
    }
  }

  // A row of digits on a dark panel, with a colon or decimal point after some digits
  // (separatorAfter: one digit's index, or a list of them); digitShare is the digits' height
  // as a share of the panel's.
  class LedDisplay {
    constructor(parent, options) {
      const { id, x, y, w, h, cells, separatorAfter = -1, style, digitShare = 0.78 } = options;
      this.separators = (Array.isArray(separatorAfter) ? separatorAfter : [separatorAfter]).filter((i) => i >= 0);
      this.group = make("g", { id, class: "led-display" }, parent);
      this.panel = make("rect", { x, y, width: w, height: h }, this.group);
      const padX = w * 0.05;
      const digitH = h * digitShare;
      const separatorW = digitH * 0.22;
      const pitch = (w - 2 * padX - separatorW * this.separators.length) / cells;
      const digitW = Math.min(pitch * 0.86, digitH * 0.56);
      const top = y + (h - digitH) / 2;
      this.digits = [];
      // One pair of dots (upper, lower) a separator, in the order of the separators.
      this.dots = [];
      let cx = x + padX;
      for (let i = 0; i < cells; ++i) {
        this.digits.push(new LedDigit(this.group, cx + (pitch - digitW) / 2, top, digitW, digitH, style));
        cx += pitch;
        if (this.separators.includes(i)) {
          const r = digitH * 0.065;
          const dx = cx + separatorW / 2;
          const lean = SLANT * digitH * 0.29;
          this.dots.push([
            make("circle", { cx: dx + lean, cy: top + digitH * 0.28, r, "data-after": i }, this.group),
            make("circle", { cx: dx - lean, cy: top + digitH * 0.86, r, "data-after": i }, this.group),
          ]);
          cx += separatorW;
        }
      }
    }

    // digits: one entry a cell, -1 dark. separator: "colon", "point" or "none", or a list
    // with one of them a separator.
    show(digits, colours, separator = "none") {
      const { lit, back, dots } = colours;
      const kinds = Array.isArray(separator) ? separator : this.separators.map(() => separator);
      this.panel.setAttribute("fill", back);
      this.digits.forEach((digit, i) => digit.show(digits[i] ?? -1, lit, back));
      this.dots.forEach(([upper, lower], n) => {
        const kind = kinds[n] ?? "none";
        upper.setAttribute("fill", kind === "colon" ? dots : back);
        lower.setAttribute("fill", kind === "none" ? back : dots);
      });
      this.group.setAttribute("data-text", LedDisplay.text(digits, kinds, this.separators));
    }

    // Shows or hides the whole display (a medical timer takes the team score's place).
    setVisible(visible) {
      this.group.setAttribute("display", visible ? "inline" : "none");
    }

    // What a display shows, as text: dark digits left out, the separators as ':' or '.'.
    static text(digits, kinds, separators) {
      let out = "";
      digits.forEach((d, i) => {
        if (d >= 0 && d <= 9) out += String(d);
        const n = separators.indexOf(i);
        const kind = n >= 0 ? kinds[n] : "none";
        if (kind !== "none" && kind !== undefined && out !== "") out += kind === "colon" ? ":" : ".";
      });
      return out;
    }
  }

  // The cells of a number display: right-aligned, unused places dark, null all dark.
  function numberDigits(value, cells) {
    const digits = new Array(cells).fill(-1);
    if (value === null || value === undefined || !Number.isFinite(value) || value < 0) return digits;
    const text = String(Math.floor(value));
    for (let i = 0; i < cells && i < text.length; ++i)
      digits[cells - 1 - i] = Number(text[text.length - 1 - i]);
    return digits;
  }

  window.LedDigits = { LedDigit, LedDisplay, numberDigits, unlitColour };
})();
