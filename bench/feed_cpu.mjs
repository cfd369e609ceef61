// The scoreboard's CPU with its clock running, its window 1920 x 1080 on an X server (Xvfb)
// so that every tick is really drawn: with the feed off, and with the feed on and 10 pages
// (5 score bugs, 5 boards) connected in the real Chromium, in the same run, alternating.
// Fails when the feed costs more than 10 %.
//
//   TALLYMAT_FEED_HOST=build/release/bin/feed_testhost node bench/feed_cpu.mjs [seconds]
import { spawn } from "node:child_process";
import { existsSync, readFileSync, readdirSync } from "node:fs";
import { launchChromium } from "../scoreboard/feed/browser/lib/browser.mjs";
import { Host, freePort } from "../scoreboard/feed/browser/lib/host.mjs";

const SECONDS = Number(process.argv[2] ?? 20);
const ROUNDS = Number(process.env.FEED_BENCH_ROUNDS ?? 3);
const PAGES = 10;
// CPU time of every thread of a process, in seconds, to the nanosecond: the first field of
// each thread's schedstat (/proc/PID/stat counts in 10 ms ticks, too coarse here).
function cpuSeconds(pid) {
  let ns = 0;
  for (const task of readdirSync(`/proc/${pid}/task`))
    ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
  return ns / 1e9;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A display of our own, so the bench needs no desktop and disturbs none.
let display = 90;
while (existsSync(`/tmp/.X11-unix/X${display}`)) ++display;
const xvfb = spawn("Xvfb", [`:${display}`, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"], { stdio: "ignore" });
for (let i = 0; i < 100 && !existsSync(`/tmp/.X11-unix/X${display}`); ++i) await sleep(50);
const onScreen = { QT_QPA_PLATFORM: "xcb", DISPLAY: `:${display}` };
process.on("exit", () => xvfb.kill());

const browser = await launchChromium();
const port = await freePort();
const figures = { off: [], on: [] };
let stateBytes = 0;

for (let round = 0; round < ROUNDS; ++round) {
  for (const mode of ["off", "on"]) {
    const host = await Host.start(port, mode === "off" ? ["--real-clock", "--no-feed"] : ["--real-clock"], onScreen);
    // The same pages in both modes, so the machine carries the same browser load; with the
    // feed off they only try to reconnect now and then.
    const context = await browser.newContext({ viewport: { width: 1920, height: 1080 } });
    const pages = [];
    for (let i = 0; i < PAGES; ++i) {
      const page = await context.newPage();
      await page.goto(host.url(i % 2 ? "/board.html" : "/overlay/scorebug.html")).catch(() => {});
      pages.push(page);
    }
    if (mode === "on") {
      const connected = await Promise.all(pages.map((p) => p.waitForFunction(() => window.tallymatFeed?.connected, null, { timeout: 10000 }).then(() => true, () => false)));
      if (!connected.every(Boolean)) throw new Error("not every page connected");
      stateBytes = (await (await fetch(host.url("/state.json"))).arrayBuffer()).byteLength;
    }
    // Under a minute the clock shows tenths: the most drawing a running clock asks for.
    await host.send("focus pledClock");
    for (const key of ["0", ".", "5", "0", "Enter", "s"]) await host.send(`key ${key}`);
    await sleep(1000);
    const start = cpuSeconds(host.child.pid);
    await sleep(SECONDS * 1000);
    const used = cpuSeconds(host.child.pid) - start;
    figures[mode].push((100 * used) / SECONDS);
    console.log(`round ${round + 1}, feed ${mode}: ${((100 * used) / SECONDS).toFixed(2)} % of one core`);
    await context.close();
    await host.stop();
  }
}
await browser.close();

const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
const off = mean(figures.off);
const on = mean(figures.on);
console.log(`feed off: ${off.toFixed(2)} %, feed on with ${PAGES} pages: ${on.toFixed(2)} % (${(((on - off) / off) * 100).toFixed(1)} %)`);
console.log(`a state message: ${stateBytes} bytes`);
if (on > off * 1.1) {
  console.log("the feed costs more than 10 %");
  process.exit(1);
}
