// Reading what the feed's pages show, the way a viewer would see it.

// The text of the score bug's fields.
export async function bugFields(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const fields = {
      visible: !document.getElementById("bug").classList.contains("hidden"),
      homeName: text("homeName"), guestName: text("guestName"),
      homeMatch: text("homeMatch"), guestMatch: text("guestMatch"),
      period: text("period"), weight: text("weight"),
      clock: text("clock"), riding: text("riding"),
      leader: document.getElementById("ridingChip").getAttribute("data-leader"),
      ridingPoint: text("ridingPoint"),
      ridingPointColour: document.getElementById("ridingPoint").style.color,
    };
    // A medical timer as "Injury 1:25.0", or "" while its chip is hidden.
    for (const side of ["home", "guest"]) {
      const chip = document.getElementById(`${side}MedicalChip`);
      const shown = getComputedStyle(chip).display !== "none";
      fields[`${side}Medical`] = shown ? `${text(`${side}MedicalName`)} ${text(`${side}Medical`)}` : "";
      fields[`${side}MedicalColour`] = shown ? document.getElementById(`${side}Medical`).style.color : "";
    }
    return fields;
  });
}

// What each display of the board shows, read back from the lit segments (or dots) of its
// digits, so that a digit drawn wrong shows as wrong; "" for a display that is hidden.
export async function boardDisplays(page) {
  return page.evaluate(() => {
    const masks = [0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f];
    const out = { connected: document.getElementById("board").getAttribute("data-connected") === "1" };
    for (const display of document.querySelectorAll(".led-display")) {
      let text = "";
      if (display.getAttribute("display") === "none") {
        out[display.id] = text;
        continue;
      }
      const digits = [...display.querySelectorAll(".led-digit")];
      const back = display.querySelector("rect").getAttribute("fill");
      digits.forEach((digit, i) => {
        const parts = [...digit.querySelectorAll("polygon")];
        let mask = 0;
        parts.forEach((part, bit) => { if (part.getAttribute("data-lit") === "1") mask |= 1 << bit; });
        const value = masks.indexOf(mask);
        if (mask !== 0) text += value >= 0 ? String(value) : "?";
        // The separator after this digit, if any: its upper and lower dot.
        const dots = [...display.querySelectorAll(`:scope > circle[data-after="${i}"]`)];
        if (dots.length === 2 && text !== "") {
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

// The board's captions and marks around the team scores: what each team caption says and
// in which colour, whether each riding-time point shows and in which colour, and the colour
// of each medical display's lit digits.
export async function boardMarks(page) {
  return page.evaluate(() => {
    const out = {};
    for (const side of ["home", "guest"]) {
      const label = document.getElementById(`${side}ScoreLabel`);
      out[`${side}Caption`] = label.textContent;
      out[`${side}CaptionColour`] = label.getAttribute("fill");
      const point = document.getElementById(`${side}RidingPoint`);
      out[`${side}RidingPoint`] = point.getAttribute("display") !== "none" ? point.textContent : "";
      out[`${side}RidingPointColour`] = point.getAttribute("fill");
      const lit = document.querySelector(`#${side}Medical polygon[data-lit="1"]`);
      out[`${side}MedicalColour`] = lit ? lit.getAttribute("fill") : "";
    }
    return out;
  });
}
