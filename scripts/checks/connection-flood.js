// Run by the script beside it. One client holds more idle connections than the server takes,
// and then one guest holds thousands of signed-in room lines; a stranger must get in meanwhile.
const assert = require("node:assert/strict");
const net = require("node:net");
const { Client, startServer } = require("./orvanta-api.js");

const [build, data] = process.argv.slice(2);
const kFlood = 4200; // Over the server's limit of 4,096 connections.
const kRoomLines = 4100;

function connectIdle(port) {
  return new Promise((resolve) => {
    const socket = net.connect(port, "127.0.0.1", () => resolve(socket));
    socket.on("error", () => resolve(socket));
  });
}

function signIn(url, token) {
  return new Promise((resolve) => {
    const line = new WebSocket(`${url.replace("http", "ws")}/rooms`);
    let answer = "";
    line.onopen = () => line.send(JSON.stringify({ kind: "SignIn", name: "1", text: token }));
    line.onmessage = (event) => {
      answer ||= JSON.parse(event.data).kind;
      resolve({ line, answer });
    };
    line.onclose = () => resolve({ line, answer: answer || "closed" });
  });
}

async function check(url) {
  const port = Number(new URL(url).port);
  const started = Date.now();
  const idle = await Promise.all(Array.from({ length: kFlood }, () => connectIdle(port)));
  const answered = await fetch(`${url}/`).then((reply) => reply.text());
  assert.match(answered, /Orvanta Cricket server/);
  // On a line of its own: one kept from before the flood would be the oldest idle, and make way.
  const stranger = await new Client(build, url).signInAsGuest("stranger");
  await stranger.call("v1/user/find");
  console.log(`${kFlood} idle connections: a stranger was answered ${Date.now() - started} ms after they began`);
  for (const socket of idle) socket.destroy();

  const attacker = await new Client(build, url).signInAsGuest("attacker");
  const lines = [];
  for (let batch = 0; batch < kRoomLines; batch += 500) {
    const count = Math.min(500, kRoomLines - batch);
    lines.push(...(await Promise.all(Array.from({ length: count }, () => signIn(url, attacker.token)))));
  }
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const open = lines.filter(({ line }) => line.readyState === WebSocket.OPEN).length;
  assert.ok(open <= 4, `${open} of the attacker's room lines are still open`);
  const { answer } = await signIn(url, stranger.token);
  assert.equal(answer, "SignedIn");
  console.log(`${kRoomLines} room lines of one guest: ${open} stayed open, and a stranger signed in`);
  for (const { line } of lines) line.close();
}

const { server, url } = startServer(build, data);
process.on("exit", () => server.kill());
setTimeout(() => assert.fail("timed out"), 120000);
url.then(async (address) => {
  await check(address);
  process.exit(0);
});
