// The pictures of the live feed for docs/, made by hand:
//   TALLYMAT_FEED_HOST=build/release/bin/feed_testhost node scoreboard/feed/browser/screenshots.mjs docs
import { launchChromium } from "./lib/browser.mjs";
import { Host, freePort } from "./lib/host.mjs";

const folder = process.argv[2] ?? ".";
const host = await Host.start(await freePort());
const browser = await launchChromium();
try {
  // A match in its second period: points both ways, riding time for the home side.
  const keys = ["q", "q", "q", "w", "p", "Left", "s"];
  for (const key of keys) await host.send(`key ${key}`);
  await host.send("focus pledWeight");
  for (const key of ["1", "5", "2", "Enter"]) await host.send(`key ${key}`);
  await host.send("focus pledMatch");
  for (const key of ["7", "Enter"]) await host.send(`key ${key}`);
  await host.send("advance 23450");

  const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
  const board = await context.newPage();
  await board.clock.install({ time: 0 });
  await board.clock.pauseAt(1000);
  await board.goto(host.url("/board.html"));
  await board.waitForFunction(() => window.tallymatFeed?.state);
  await board.clock.runFor(400);
  await board.screenshot({ path: `${folder}/feed-board-1920x1080.png` });

  const bug = await context.newPage();
  await bug.clock.install({ time: 0 });
  await bug.clock.pauseAt(1000);
  await bug.goto(host.url("/overlay/scorebug.html"));
  await bug.waitForFunction(() => window.tallymatFeed?.state);
  await bug.clock.runFor(400);
  const overlay = await bug.screenshot({ omitBackground: true });

  // A stand-in for a camera picture: a mat under gym lights, drawn here, with the overlay
  // on top as OBS would put it.
  const frame = await context.newPage();
  await frame.setContent(`<!DOCTYPE html><html><body style="margin:0">
    <svg width="1920" height="1080" viewBox="0 0 1920 1080" style="position:absolute">
      <defs>
        <radialGradient id="light" cx="50%" cy="30%" r="80%"><stop offset="0" stop-color="#5a5f6a"/><stop offset="1" stop-color="#1c1e24"/></radialGradient>
        <linearGradient id="mat" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d3f8a"/><stop offset="1" stop-color="#0f255c"/></linearGradient>
      </defs>
      <rect width="1920" height="1080" fill="url(#light)"/>
      <polygon points="160,1080 560,430 1360,430 1760,1080" fill="url(#mat)"/>
      <ellipse cx="960" cy="700" rx="560" ry="210" fill="#c8202a"/>
      <ellipse cx="960" cy="700" rx="500" ry="186" fill="#f2c230"/>
      <ellipse cx="960" cy="700" rx="470" ry="172" fill="#1a3b84"/>
      <ellipse cx="960" cy="700" rx="60" ry="24" fill="none" stroke="#ffffff" stroke-width="6"/>
    </svg>
    <img src="data:image/png;base64,${overlay.toString("base64")}" style="position:absolute;left:0;top:0">
  </body></html>`);
  await frame.screenshot({ path: `${folder}/feed-scorebug.png` });

  // NCAA: the home wrestler has ridden past a minute and stopped for an injury, the guest
  // wrestler for blood.
  const ncaa = await Host.start(await freePort(), ["--rules", "NCAA"]);
  try {
    for (const key of ["q", "q", "w", "Left", "s"]) await ncaa.send(`key ${key}`);
    await ncaa.send("advance 72300");
    for (const key of ["s", "i", "D"]) await ncaa.send(`key ${key}`);
    await ncaa.send("advance 17400");
    const medical = await context.newPage();
    await medical.clock.install({ time: 0 });
    await medical.clock.pauseAt(1000);
    await medical.goto(ncaa.url("/board.html"));
    await medical.waitForFunction(() => window.tallymatFeed?.state);
    await medical.clock.runFor(400);
    await medical.screenshot({ path: `${folder}/feed-board-medical-1920x1080.png` });
  } finally {
    await ncaa.stop();
  }
} finally {
  await browser.close();
  await host.stop();
}
