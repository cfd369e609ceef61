// The feed's test host as a child process: started on a free port, driven one command a line.
import { spawn } from "node:child_process";
import net from "node:net";
import readline from "node:readline";

const HOST = process.env.TALLYMAT_FEED_HOST;
const DEADLINE_MS = 10000;

export async function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once("error", reject);
    server.listen(0, "127.0.0.1", () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function withDeadline(promise, what) {
  let timer;
  const deadline = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: no answer within ${DEADLINE_MS} ms`)), DEADLINE_MS);
  });
  return Promise.race([promise, deadline]).finally(() => clearTimeout(timer));
}

export class Host {
  // env: more environment for the host, such as a DISPLAY to show the window on.
  static async start(port, extraArgs = [], env = {}) {
    if (!HOST) throw new Error("TALLYMAT_FEED_HOST names no test host");
    const host = new Host(port, extraArgs, env);
    const ready = await withDeadline(host.nextLine(), "host start");
    if (!ready.startsWith("ready ")) throw new Error(`host did not start: ${ready} ${host.stderr}`);
    return host;
  }

  constructor(port, extraArgs, env) {
    this.port = port;
    this.stderr = "";
    this.child = spawn(HOST, [String(port), ...extraArgs], {
      stdio: ["pipe", "pipe", "pipe"],
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen", ...env },
    });
    this.child.stderr.on("data", (chunk) => (this.stderr += chunk));
    this.lines = [];
    this.waiting = [];
    this.exited = new Promise((resolve) => this.child.once("exit", resolve));
    readline.createInterface({ input: this.child.stdout }).on("line", (line) => {
      const waiter = this.waiting.shift();
      if (waiter) waiter(line);
      else this.lines.push(line);
    });
  }

  nextLine() {
    if (this.lines.length) return Promise.resolve(this.lines.shift());
    return new Promise((resolve) => this.waiting.push(resolve));
  }

  // Sends one command and returns what follows "ok"; an "error" answer throws.
  async send(command) {
    this.child.stdin.write(command + "\n");
    const answer = await withDeadline(this.nextLine(), command);
    if (!answer.startsWith("ok")) throw new Error(`${command}: ${answer}`);
    return answer.slice(2).trim();
  }

  url(path) {
    return `http://127.0.0.1:${this.port}${path}`;
  }

  async stop() {
    if (this.child.exitCode !== null) return;
    this.child.kill("SIGKILL");
    await this.exited;
  }
}
