// Reading what the feed's pages show, the way a viewer would see it.

// The text of the score bug's fields.
export async function bugFields(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    return {
      visible: !document.getElementById("bug").classList.contains("hidden"),
      homeName: text("homeName"), guestName: text("guestName"),
      homeMatch: text("homeMatch"), guestMatch: text("guestMatch"),
      period: text("period"), weight: text("weight"),
      clock: text("clock"), riding: text("riding"),
      leader: document.getElementById("ridingChip").getAttribute("data-leader"),
    };
  });
}

// What each display of the board shows, read back from the lit segments (or dots) of its
// digits, so that a digit drawn wrong shows as wrong.
export async function boardDisplays(page) {
  return page.evaluate(() => {
    const masks = [0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f];
    const out = { connected: document.getElementById("board").getAttribute("data-connected") === "1" };
    for (const display of document.querySelectorAll(".led-display")) {
      let text = "";
      const digits = [...display.querySelectorAll(".led-digit")];
      const dots = [...display.querySelectorAll(":scope > circle")];
      const back = display.querySelector("rect").getAttribute("fill");
      digits.forEach((digit, i) => {
        const parts = [...digit.querySelectorAll("polygon")];
        let mask = 0;
        parts.forEach((part, bit) => { if (part.getAttribute("data-lit") === "1") mask |= 1 << bit; });
        const value = masks.indexOf(mask);
        if (mask !== 0) text += value >= 0 ? String(value) : "?";
        if (dots.length === 2 && i === 1 && text !== "") {
          const upper = dots[0].getAttribute("fill") !== back;
          const lower = dots[1].getAttribute("fill") !== back;
          text += upper && lower ? ":" : lower ? "." : "";
        }
      });
      out[display.id] = text;
    }
    return out;
  });
}
