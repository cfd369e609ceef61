// The real Chromium of the machine, started headless for one test file.
import { chromium } from "playwright-core";

// extraArgs: more switches, such as --host-resolver-rules to give a test name an address.
export async function launchChromium(extraArgs = []) {
  const executablePath = process.env.TALLYMAT_CHROMIUM || "/usr/bin/chromium";
  return chromium.launch({
    executablePath,
    // The tests run as root in CI, where Chromium's sandbox cannot start; the rest keeps
    // Chromium from calling home, which the test machines do not allow.
    args: [
      "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
      "--font-render-hinting=none", ...extraArgs,
    ],
  });
}
