// Prints the hello and the state the feed sends during an NCAA injury stoppage, as
// docs/feed.md shows them: the feed's test host on its test clock, read over a WebSocket.
//   TALLYMAT_FEED_HOST=build/release/bin/feed_testhost \
//     node --experimental-websocket scoreboard/feed/browser/capturemessages.mjs
import { Host, freePort } from "./lib/host.mjs";

const host = await Host.start(await freePort(), ["--rules", "NCAA"]);
try {
  // Three points to one; the home wrestler rides 1:05, then stops for an injury of 12.3 s.
  for (const key of ["q", "q", "q", "w", "Left", "s"]) await host.send(`key ${key}`);
  await host.send("advance 65000");
  for (const key of ["s", "i"]) await host.send(`key ${key}`);
  await host.send("advance 12300");
  const messages = [];
  const socket = new WebSocket(`ws://127.0.0.1:${host.port}/feed`);
  await new Promise((resolve, reject) => {
    socket.onerror = () => reject(new Error("the feed did not answer"));
    socket.onmessage = (event) => {
      messages.push(event.data);
      if (messages.length === 2) resolve();
    };
  });
  socket.close();
  console.log(messages.join("\n"));
} finally {
  await host.stop();
}
