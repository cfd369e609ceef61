// The compact score bug for a stream overlay. It hides itself while it has no connection, so
// a stream never shows a stale score.
"use strict";
(function () {
  const T = window.Tallymat;
  const $ = (id) => document.getElementById(id);
  const shown = (value) => (value === null || value === undefined ? "" : String(value));

  function setText(id, text) {
    const element = $(id);
    if (element.textContent !== text) element.textContent = text;
  }

  function render(now) {
    const state = feed.state;
    const bug = $("bug");
    const visible = feed.connected && state !== null;
    bug.classList.toggle("hidden", !visible);
    bug.setAttribute("data-connected", feed.connected ? "1" : "0");
    if (!state) return;

    const home = state.teams.home;
    const guest = state.teams.guest;
    setText("homeName", home.name);
    setText("guestName", guest.name);
    $("homeName").style.color = home.color;
    $("guestName").style.color = guest.color;
    $("homeStripe").style.background = home.color;
    $("guestStripe").style.background = guest.color;
    setText("homeMatch", shown(state.homeMatch));
    setText("guestMatch", shown(state.guestMatch));
    setText("period", state.period === null ? "" : `P${state.period}`);
    setText("weight", state.weight === null ? "" : `${state.period === null ? "" : " \u00b7 "}${state.weight}`);

    setText("clock", T.faceText(T.clockFace(T.clockTenths(state.clock, now))));

    const ride = T.riding(state, now);
    setText("riding", T.faceText(T.leadFace(ride.lead)));
    $("riding").style.color = ride.leader === "home" ? home.color : ride.leader === "guest" ? guest.color : "";
    $("ridingChip").setAttribute("data-leader", ride.leader);

    // A medical timer shows only while it runs.
    const medical = state.medical;
    const medicalOn = !!(medical && medical.running);
    $("medicalChip").classList.toggle("off", !medicalOn);
    if (medicalOn) {
      setText("medical", T.faceText(T.leadFace(T.keeperTenths(medical, now))));
      $("medical").style.color = medical.side === "home" ? home.color : medical.side === "guest" ? guest.color : "";
    }
  }

  let draw = () => {};
  const feed = new T.Feed(() => draw());
  draw = T.scheduleRendering(feed, render);
  window.tallymatFeed = feed;
  draw();
})();
