// The pages' arithmetic for a running clock and riding time, against the table the program's
// C++ is tested with too (scoreboard/protocol/runningclock_cases.json).
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { runInNewContext } from "node:vm";

const here = new URL(".", import.meta.url);
const cases = JSON.parse(readFileSync(new URL("../../protocol/runningclock_cases.json", here)));
const context = { window: {} };
runInNewContext(readFileSync(new URL("../pages/feedclient.js", here), "utf8"), context);
const T = context.window.Tallymat;

test("clocks show what the table says", () => {
  assert.ok(cases.clocks.length >= 5);
  for (const c of cases.clocks)
    assert.equal(T.clockTenths(c.clock, c.nowMs), c.shownTenths, c.name);
});

test("riding times show what the table says", () => {
  assert.ok(cases.ridingTimes.length >= 3);
  for (const c of cases.ridingTimes)
    assert.equal(T.keeperTenths(c.keeper, c.nowMs), c.shownTenths, c.name);
});
