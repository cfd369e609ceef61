// The pages by every name this computer answers to, in the real Chromium; and another site's
// page, through its own DNS (rebinding) or from its own server, reads nothing.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import http from "node:http";
import os from "node:os";

import { launchChromium } from "../lib/browser.mjs";
import { Host, freePort } from "../lib/host.mjs";
import { boardDisplays } from "../lib/pages.mjs";

// Chromium finds these names at the loopback address, as a rebinding attacker's DNS or a
// venue's multicast DNS would make it.
const EVIL = "evil.example";
const LOCAL_NAME = `${os.hostname().toLowerCase()}.local`;

let browser;
before(async () => {
  browser = await launchChromium([`--host-resolver-rules=MAP ${EVIL} 127.0.0.1, MAP ${LOCAL_NAME} 127.0.0.1`]);
});
after(async () => {
  await browser?.close();
});

// This machine's first IPv4 address that is not a loopback one, as a phone would open it.
function ownAddress() {
  for (const entries of Object.values(os.networkInterfaces()))
    for (const entry of entries ?? []) if (entry.family === "IPv4" && !entry.internal) return entry.address;
  return null;
}

async function waitFor(check, deadlineMs = 5000) {
  const start = performance.now();
  while (performance.now() - start < deadlineMs) {
    if (await check()) return true;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return false;
}

// Opens a WebSocket to the feed from a page and says how it went: "open" or "refused".
function tryFeed(page, url) {
  return page.evaluate((url) => new Promise((resolve) => {
    const socket = new WebSocket(url);
    socket.onopen = () => { socket.close(); resolve("open"); };
    socket.onerror = () => resolve("refused");
  }), url);
}

test("the board works by every name of this computer", async () => {
  const host = await Host.start(await freePort(), ["--other-computers"]);
  try {
    for (let i = 0; i < 2; ++i) await host.send("key q");
    const names = ["127.0.0.1", "localhost", "[::1]", LOCAL_NAME];
    const address = ownAddress();
    if (address) names.push(address);
    for (const name of names) {
      const context = await browser.newContext();
      const page = await context.newPage();
      const response = await page.goto(`http://${name}:${host.port}/board.html`);
      assert.equal(response.status(), 200, name);
      assert.ok(await waitFor(async () => (await boardDisplays(page)).homeMatch === "2"), `${name}: the board shows the match`);
      assert.equal(await tryFeed(page, `ws://${name}:${host.port}/feed`), "open", name);
      await context.close();
    }
  } finally {
    await host.stop();
  }
});

test("another site's page reads nothing", async () => {
  const host = await Host.start(await freePort());
  // Another site's own server, with a page that tries the feed.
  const site = http.createServer((request, response) => {
    response.writeHead(200, { "Content-Type": "text/html" });
    response.end("<!DOCTYPE html><title>another site</title>");
  });
  await new Promise((resolve) => site.listen(0, "127.0.0.1", resolve));
  try {
    const context = await browser.newContext();
    const page = await context.newPage();

    // Rebinding: the attacker's name now leads to this computer; the feed refuses the name.
    const rebound = await page.goto(`http://${EVIL}:${host.port}/board.html`);
    assert.equal(rebound.status(), 403);
    const state = await page.goto(`http://${EVIL}:${host.port}/state.json`);
    assert.equal(state.status(), 403);
    assert.ok(!(await state.text()).includes("homeMatch"));

    // The attacker's page, served from its own server, opens the feed by its real address.
    await page.goto(`http://${EVIL}:${site.address().port}/`);
    assert.equal(await tryFeed(page, `ws://127.0.0.1:${host.port}/feed`), "refused");

    // The feed's own page opens it.
    await page.goto(host.url("/"));
    assert.equal(await tryFeed(page, `ws://127.0.0.1:${host.port}/feed`), "open");
    await context.close();
  } finally {
    site.close();
    await host.stop();
  }
});
