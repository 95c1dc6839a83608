// Run by the script beside it. An attacker on loopback tries each way of holding the server's doors
// shut: idle connections, one guest's room lines, held long polls, sessions that never sign in,
// one guest's sessions that sign in again and again, requests sent a byte at a time, and floods of
// guests with their lines and rooms. After each, 15 other clients, each from an address of its
// own, must be served.
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const http = require("node:http");
const net = require("node:net");
const { spawn } = require("node:child_process");
const { Client, open, seal, startServer } = require("./orvanta-api.js");

const [build, data, mode = "all"] = process.argv.slice(2);
const kFlood = 4200; // Over the server's limit of 4,096 connections.
const kRoomLines = 4100;
const kHeldPolls = 4400; // Over the limit too.
const kOthers = 15;
const kServedWithin = 10000; // ms for each other client to be answered.
const settings = JSON.parse(fs.readFileSync(`${build}/content/settings.json`));
let port;
let serverPid;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/// The attacker's own addresses: loopback answers for all of 127.0.0.0/8. The Kth of a block
/// that begins at 127.0.BASE.2.
const attacker = (base, k = 0) => `127.0.${base + Math.floor(k / 250)}.${2 + (k % 250)}`;

/// What did not hold; the check goes on to measure the rest, and fails at the end.
const problems = [];
const expect = (holds, problem) => holds || problems.push(problem);

/// One HTTP request on a connection of its own, from that address. Resolves with the status and
/// body, or with status 0 if the server closed the line or the time ran out.
function request({ path = "/", method = "GET", body, from, timeout = 60000, keep, agent = false }) {
  return new Promise((resolve) => {
    const sent = http.request(
      { host: "127.0.0.1", port, path, method, localAddress: from, agent, timeout },
      (reply) => {
        let text = "";
        reply.on("data", (chunk) => (text += chunk));
        reply.on("end", () => resolve({ status: reply.statusCode, body: text }));
        reply.on("error", () => resolve({ status: 0, body: text }));
      },
    );
    keep?.push(sent);
    sent.on("timeout", () => sent.destroy());
    sent.on("error", () => resolve({ status: 0, body: "" }));
    sent.end(body);
  });
}

/// The guest's token, or null if the server refused or did not answer.
async function guestLogin(device, from) {
  const form = `data=${seal(JSON.stringify({ device_id: device }), settings.beforeLoginKey)}`;
  const path = "/api/v1/guest/login";
  const reply = await request({ path, method: "POST", body: form, from, timeout: kServedWithin });
  try {
    const envelope = JSON.parse(reply.body);
    if (envelope.error) return null;
    return JSON.parse(open(envelope.encryptedResponse, settings.beforeLoginKey)).auth_token;
  } catch {
    return null;
  }
}

/// A WebSocket spoken by hand, so that it can come from an address of the attacker's choosing.
/// Resolves with the line once it is open, or null.
function webSocket(path, from) {
  return new Promise((resolve) => {
    const key = crypto.randomBytes(16).toString("base64");
    const asked = http.request({
      host: "127.0.0.1",
      port,
      path,
      localAddress: from,
      agent: false,
      headers: { Connection: "Upgrade", Upgrade: "websocket", "Sec-WebSocket-Version": "13", "Sec-WebSocket-Key": key },
    });
    asked.on("upgrade", (_reply, socket) => {
      const line = { socket, texts: [], closed: false, waiters: [] };
      let pending = Buffer.alloc(0);
      socket.on("data", (chunk) => {
        pending = Buffer.concat([pending, chunk]);
        for (;;) {
          if (pending.length < 2) return;
          let length = pending[1] & 127;
          let at = 2;
          if (length === 126) [length, at] = [pending.readUInt16BE(2), 4];
          else if (length === 127) [length, at] = [Number(pending.readBigUInt64BE(2)), 10];
          if (pending.length < at + length) return;
          const opcode = pending[0] & 15;
          if (opcode === 1) line.texts.push(pending.subarray(at, at + length).toString());
          if (opcode === 8) socket.end();
          pending = pending.subarray(at + length);
          line.waiters.splice(0).forEach((wake) => wake());
        }
      });
      const end = () => {
        line.closed = true;
        line.waiters.splice(0).forEach((wake) => wake());
      };
      socket.on("close", end);
      socket.on("error", end);
      line.send = (text) => {
        const payload = Buffer.from(text);
        const size = payload.length;
        let head;
        if (size < 126) head = Buffer.from([0x81, 0x80 | size]);
        else if (size < 65536) head = Buffer.from([0x81, 0x80 | 126, size >> 8, size & 255]);
        else {
          head = Buffer.alloc(10);
          head[0] = 0x81;
          head[1] = 0x80 | 127;
          head.writeBigUInt64BE(BigInt(size), 2);
        }
        // A large text goes with a mask of zeros, which leaves it as it is: masking megabytes a
        // byte at a time would take longer than the flood.
        const mask = size < 65536 ? crypto.randomBytes(4) : Buffer.alloc(4);
        if (size < 65536) for (let i = 0; i < size; ++i) payload[i] ^= mask[i % 4];
        socket.write(Buffer.concat([head, mask, payload]));
      };
      /// The next text, or null once the line has closed or the time ran out.
      line.next = async (ms = kServedWithin) => {
        const deadline = Date.now() + ms;
        while (line.texts.length === 0 && !line.closed && Date.now() < deadline)
          await new Promise((wake) => {
            line.waiters.push(wake);
            setTimeout(wake, deadline - Date.now());
          });
        return line.texts.shift() ?? null;
      };
      resolve(line);
    });
    asked.on("response", () => resolve(null));
    asked.on("error", () => resolve(null));
    asked.setTimeout(kServedWithin, () => asked.destroy());
    asked.end();
  });
}

/// A room line signed in with the token; the line, or null if it was refused.
async function roomLine(token, from) {
  const line = await webSocket("/rooms", from);
  if (!line) return null;
  line.send(JSON.stringify({ kind: "SignIn", name: "1", text: token }));
  const answer = await line.next();
  if (answer && JSON.parse(answer).kind === "SignedIn") return line;
  line.socket.destroy();
  return null;
}

function createRoom(line) {
  line.send(
    JSON.stringify({
      kind: "Create",
      lobby: "flood",
      options: { maxPlayers: 2, playerTtlMs: 300000, emptyRoomTtlMs: 300000 },
      player: { nickName: "Flood" },
    }),
  );
  return line.next().then((answer) => answer && JSON.parse(answer).kind);
}

/// How many of 15 other clients, each from its own address, are answered on the home page, sign
/// in as guests and (if asked) get a room line and make a room, each within ten seconds. With
/// `tryFor`, a client turned away from the home page tries again each second for so many ms.
async function othersServed({ rooms = false, tryFor = 0 } = {}) {
  const served = await Promise.all(
    Array.from({ length: kOthers }, async (_, i) => {
      const from = `127.0.200.${i + 1}`;
      const until = Date.now() + tryFor;
      let home = await request({ from, timeout: kServedWithin });
      while (home.status !== 200 && Date.now() < until) {
        await sleep(1000);
        home = await request({ from, timeout: Math.max(until - Date.now(), 1) });
      }
      if (home.status !== 200) return false;
      const token = await guestLogin(`other-${i}`, from);
      if (!token || !rooms) return Boolean(token);
      const line = await roomLine(token, from);
      const made = line && (await createRoom(line));
      line?.socket.destroy();
      return made === "Joined";
    }),
  );
  return served.filter(Boolean).length;
}

function memoryMiB() {
  const status = fs.readFileSync(`/proc/${serverPid}/status`, "utf8");
  return Number(status.match(/VmRSS:\s+(\d+)/)[1]) / 1024;
}

function walMiB() {
  const size = (name) => (fs.existsSync(`${data}/${name}`) ? fs.statSync(`${data}/${name}`).size : 0);
  return (size("server.sqlite-wal") + size("server.sqlite")) / (1 << 20);
}

async function inBatches(count, work, size = 500) {
  const results = [];
  for (let start = 0; start < count; start += size) {
    const batch = Array.from({ length: Math.min(size, count - start) }, (_, i) => work(start + i));
    results.push(...(await Promise.all(batch)));
  }
  return results;
}

const results = [];
function report(what, served, extra = "") {
  console.log(`${what}: ${served} of ${kOthers} other clients served${extra}`);
  results.push({ what, served });
}

async function idleConnections(url) {
  const started = Date.now();
  const idle = await inBatches(kFlood, () => new Promise((resolve) => {
    const socket = net.connect({ port, host: "127.0.0.1", localAddress: attacker(1) }, () => resolve(socket));
    socket.on("error", () => resolve(socket));
  }));
  const answered = await fetch(`${url}/`).then((reply) => reply.text());
  assert.match(answered, /Orvanta Cricket server/);
  console.log(`${kFlood} idle connections: a stranger was answered ${Date.now() - started} ms after they began`);
  report(`${kFlood} idle connections`, await othersServed());
  for (const socket of idle) socket.destroy();
}

async function oneGuestsRoomLines(url) {
  const guest = await new Client(build, url).signInAsGuest("attacker");
  const lines = await inBatches(kRoomLines, () => roomLine(guest.token, attacker(2)));
  await sleep(1000);
  const open = lines.filter((line) => line && !line.closed).length;
  expect(open <= 4, `${open} of one guest's room lines stayed open`);
  report(`${kRoomLines} room lines of one guest (${open} stayed open)`, await othersServed({ rooms: true }));
  for (const line of lines) line?.socket.destroy();
}

/// Opens a polled session and holds a poll on it, on one kept connection, and polls again each
/// time a poll is answered, as a client does, until the session ends; the requests are kept to be
/// ended later.
async function holdPoll(from, held) {
  const agent = new http.Agent({ keepAlive: true, maxSockets: 1, localAddress: from });
  const opened = await request({ path: "/socket.io/?EIO=4&transport=polling", from, agent, timeout: 5000 });
  const sid = opened.body.startsWith("0") && JSON.parse(opened.body.slice(1)).sid;
  if (!sid) return agent.destroy();
  const poll = { answered: false, requests: [], agent };
  held.push(poll);
  const path = `/socket.io/?EIO=4&transport=polling&sid=${sid}`;
  (async () => {
    let answer;
    do answer = await request({ path, from, agent, keep: poll.requests });
    while (!poll.ended && answer.status === 200 && !answer.body.split("\x1e").includes("1"));
    poll.answered = true;
    agent.destroy();
  })();
}

async function heldPolls(addresses, { polls = kHeldPolls, tryFor = 0 } = {}) {
  const held = [];
  const perAddress = polls / addresses;
  await inBatches(polls, (i) => holdPoll(attacker(3, Math.floor(i / perAddress)), held));
  await sleep(500);
  const open = held.filter((poll) => !poll.answered).length;
  const what = `${polls} held polls of sessions that never sign in, from ${addresses} address(es)`;
  const over = tryFor ? `, each trying for ${tryFor / 1000} s` : "";
  report(`${what} (${open} still held)${over}`, await othersServed({ tryFor }));
  for (const poll of held) {
    poll.ended = true;
    poll.requests.forEach((sent) => sent.destroy());
    poll.agent.destroy();
  }
}

/// Only the flood of held polls, at the connection limit exactly, with the other clients trying
/// for 30 s: an older server can be checked too, as it took no settings for tests.
async function checkHeldPolls() {
  for (const addresses of [1, 512]) await heldPolls(addresses, { polls: 4096, tryFor: 30000 });
  for (const { what, served } of results) expect(served === kOthers, `${what}: ${served} of ${kOthers} served`);
  assert.deepEqual(problems, [], "the doors did not hold");
}

/// Readers that never read: 4,100 connections from so many addresses, each asking for the largest
/// public bundle with a receive window of 2 KB, while the 15 others try each second for 30 s. No
/// setting for tests, so an older server can be measured too.
async function stalledReaders({ addresses = 1, count = 4100, tryFor = 30000 } = {}) {
  const from = Array.from({ length: addresses }, (_, k) => attacker(60, k)).join(",");
  const holder = spawn("python3", [`${__dirname}/stalled-readers.py`, String(port), from, String(count),
    "/bundles/Stadiums.bundle"], { stdio: ["pipe", "pipe", "inherit"] });
  const ready = await new Promise((resolve) => holder.stdout.once("data", (line) => resolve(String(line))));
  const [, asked, refused] = ready.trim().split(" ").map(Number);
  await sleep(1000); // The answers fill the windows and stall.
  const before = memoryMiB();
  const served = await othersServed({ tryFor });
  const over = tryFor ? `, each other trying for ${tryFor / 1000} s` : "";
  report(`${asked} connections of readers that never read, from ${addresses} address(es) (${refused} not connected)`
    + over, served, `; the server held ${before.toFixed(0)} MiB`);
  holder.stdin.end();
  await new Promise((resolve) => holder.once("exit", resolve));
}

async function checkStalledReaders() {
  await stalledReaders({ addresses: 1 });
  await stalledReaders({ addresses: 20 }); // 205 each, within the share of one address.
  for (const { what, served } of results) expect(served === kOthers, `${what}: ${served} of ${kOthers} served`);
  assert.deepEqual(problems, [], "the doors did not hold");
}

/// Readers that never read, in rooms: 64 room lines of one address, in 32 two-player rooms, whose
/// members read nothing once they are in, while each room's creator writes large room tables.
/// First as an outsider did, six properties of 3 MB each; then within the sizes that a room allows,
/// thirty tables of six 30 KB entries each. The server's memory is read before, at its peak, and
/// once every line has gone. No setting for tests, so an older server can be measured too.
async function queuedMemory() {
  const from = attacker(70);
  const tokens = [];
  for (let i = 0; i < 64; ++i) {
    const token = await guestLogin(`reader-${i}`, attacker(71, i));
    assert.ok(token, "a guest was refused");
    tokens.push(token);
  }
  const variants = [
    { what: "six 3 MB properties", writes: 6, entries: 1, bytes: 3000000 },
    { what: "thirty tables of six 30 KB entries", writes: 30, entries: 6, bytes: 30000 },
  ];
  for (const { what, writes, entries, bytes } of variants) {
    const lines = [];
    for (let room = 0; room < 32; ++room) {
      const creator = await roomLine(tokens[2 * room], from);
      const joiner = await roomLine(tokens[2 * room + 1], from);
      assert.ok(creator && joiner, "a room line was refused");
      creator.send(JSON.stringify({ kind: "Create", lobby: "readers", options: { maxPlayers: 2 },
        player: { nickName: "Reader" } }));
      const joined = JSON.parse(await creator.next());
      joiner.send(JSON.stringify({ kind: "JoinOrCreate", name: joined.room.name, lobby: "readers",
        options: { maxPlayers: 2 }, player: { nickName: "Reader" } }));
      await joiner.next();
      for (const line of [creator, joiner]) line.socket.pause();
      lines.push(creator, joiner);
    }
    await sleep(500);
    const before = memoryMiB();
    let peak = before;
    const sampler = setInterval(() => (peak = Math.max(peak, memoryMiB())), 100);
    const started = Date.now();
    for (let write = 0; write < writes; ++write) {
      for (let room = 0; room < 32; ++room) {
        const table = [];
        for (let entry = 0; entry < entries; ++entry) table.push(`P${entry}`, String(write % 10).repeat(bytes));
        lines[2 * room].send(JSON.stringify({ kind: "SetRoomProperties", properties: table }));
      }
      await sleep(20);
    }
    await sleep(8000 - (Date.now() - started));
    const open = (first) => lines.filter((line, i) => i % 2 === first && !line.closed).length;
    const creators = open(0), joiners = open(1);
    for (const line of lines) line.socket.destroy();
    await sleep(3000);
    clearInterval(sampler);
    const after = memoryMiB();
    console.log(`64 room lines of one address that never read, their rooms' creators writing ${what}: `
      + `the server held ${before.toFixed(0)} MiB before, ${peak.toFixed(0)} MiB at its peak and `
      + `${after.toFixed(0)} MiB once the lines had gone; after 8 s, ${creators} of the creators' 32 lines and `
      + `${joiners} of the joiners' were open`);
    expect(peak - before < 100, `${what}: the server grew by ${(peak - before).toFixed(0)} MiB`);
    expect(after - before < 20, `${what}: the server kept ${(after - before).toFixed(0)} MiB`);
    await sleep(1000);
  }
}

async function checkQueuedMemory() {
  await queuedMemory();
  assert.deepEqual(problems, [], "the memory was not bounded");
}

async function strangerSessions(addresses, seconds) {
  const before = memoryMiB();
  const until = Date.now() + seconds * 1000;
  let opened = 0;
  // Kept connections, as a quick attacker's are: a new one for each would run out of ports.
  const agents = Array.from({ length: Math.min(addresses, 100) }, (_, i) =>
    new http.Agent({ keepAlive: true, maxSockets: Math.ceil(100 / addresses), localAddress: attacker(20, i) }));
  await Promise.all(
    Array.from({ length: 100 }, async (_, worker) => {
      for (let i = worker; Date.now() < until; i += 100) {
        const agent = addresses <= 100 ? agents[i % addresses] : false;
        const from = addresses <= 100 ? undefined : attacker(20, i % addresses);
        const reply = await request({ path: "/socket.io/?EIO=4&transport=polling", from, agent, timeout: 5000 });
        if (reply.body.startsWith("0")) ++opened;
      }
    }),
  );
  const after = memoryMiB();
  agents.forEach((agent) => agent.destroy());
  report(
    `${opened} polled sessions opened in ${seconds} s from ${addresses} address(es), none signing in`,
    await othersServed(),
    `; the server went from ${before.toFixed(0)} to ${after.toFixed(0)} MiB`,
  );
  return after;
}

/// One guest who signs in again and again on polled lines, from 8 at once, and never polls those
/// that the next sign-in ends: an ended line that had signed in keeps its last words for a poll.
async function signedInSessions(seconds) {
  const from = attacker(80);
  const token = await guestLogin("one-guest-many-lines", from);
  const signIn = `40${JSON.stringify({ token: seal(token, settings.beforeLoginKey) })}`;
  const agent = new http.Agent({ keepAlive: true, maxSockets: 8, localAddress: from });
  const before = memoryMiB();
  const until = Date.now() + seconds * 1000;
  let signedIn = 0;
  await Promise.all(
    Array.from({ length: 8 }, async () => {
      while (Date.now() < until) {
        const opened = await request({ path: "/socket.io/?EIO=4&transport=polling", agent, timeout: 5000 });
        if (!opened.body.startsWith("0")) continue;
        const path = `/socket.io/?EIO=4&transport=polling&sid=${JSON.parse(opened.body.slice(1)).sid}`;
        const posted = await request({ path, method: "POST", body: signIn, agent, timeout: 5000 });
        if (posted.body === "ok") ++signedIn;
      }
    }),
  );
  const after = memoryMiB();
  agent.destroy();
  report(
    `${signedIn} sign-ins of one guest in ${seconds} s on polled lines it never polled`,
    await othersServed(),
    `; the server went from ${before.toFixed(0)} to ${after.toFixed(0)} MiB`,
  );
  return after;
}

/// A stranger that answers every ping but never signs in must be closed within the sign-in limit.
async function lingeringStranger() {
  const from = attacker(30);
  await sleep(11000); // The strangers of the floods before have gone.
  const opened = await request({ path: "/socket.io/?EIO=4&transport=polling", from });
  const sid = JSON.parse(opened.body.slice(1)).sid;
  const started = Date.now();
  let answer;
  do {
    const path = `/socket.io/?EIO=4&transport=polling&sid=${sid}`;
    answer = await request({ path, from, timeout: 30000 });
    if (answer.body === "2") await request({ path, method: "POST", body: "3", from });
  } while (answer.status === 200 && answer.body !== "1" && Date.now() - started < 30000);
  const seconds = (Date.now() - started) / 1000;
  console.log(`a polled session that answers pings but never signs in was closed after ${seconds.toFixed(1)} s`);
  expect(seconds < 15, `a polled session that never signed in lasted ${seconds.toFixed(1)} s`);
}

/// Connections that each send one byte every two seconds, and connect again when they are closed.
async function slowRequests(seconds) {
  const request = "POST /api/v1/guest/login HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + "x".repeat(100000);
  let stop = false;
  const sockets = new Set();
  const trickle = (i) => {
    if (stop) return;
    const socket = net.connect({ port, host: "127.0.0.1", localAddress: attacker(40, Math.floor(i / 17)) });
    sockets.add(socket);
    let sent = 0;
    const timer = setInterval(() => socket.write(request[sent++ % request.length]), 2000);
    socket.write(request[sent++]);
    socket.on("error", () => {});
    socket.on("close", () => {
      clearInterval(timer);
      sockets.delete(socket);
      setTimeout(() => trickle(i), 100);
    });
  };
  for (let i = 0; i < 4100; ++i) trickle(i);
  await sleep((seconds * 1000) / 2);
  const served = await othersServed();
  const held = sockets.size;
  await sleep((seconds * 1000) / 2);
  stop = true;
  for (const socket of sockets) socket.destroy();
  report(`4100 connections sending a byte every 2 s (${held} open when asked)`, served);
}

async function guestFlood(seconds) {
  const from = attacker(50);
  const walBefore = walMiB();
  const until = Date.now() + seconds * 1000;
  const tokens = [];
  let asked = 0;
  await Promise.all(
    Array.from({ length: 50 }, async (_, worker) => {
      for (let i = worker; Date.now() < until; i += 50) {
        ++asked;
        const token = await guestLogin(`flood-${i}`, from);
        if (token) tokens.push(token);
      }
    }),
  );
  const walAfter = walMiB();
  const grown = (walAfter - walBefore).toFixed(1);
  console.log(`guests: ${tokens.length} of ${asked} asked for in ${seconds} s were made from one address; `
    + `the database grew by ${grown} MiB`);
  expect(tokens.length <= 60, `one address made ${tokens.length} guests in ${seconds} s`);

  // Four room lines each, and two kept rooms each: the caps on the address hold whatever the accounts.
  const lines = (await inBatches(tokens.length * 4, (i) => roomLine(tokens[i % tokens.length], from))).filter(Boolean);
  let rooms = 0;
  for (const line of lines.slice(0, 2 * tokens.length)) if ((await createRoom(line)) === "Joined") ++rooms;
  const what = `${tokens.length} guests of one address with ${lines.length} room lines and ${rooms} rooms`;
  report(what, await othersServed({ rooms: true }));
  for (const line of lines) line.socket.destroy();
}

async function check(url) {
  await idleConnections(url);
  await oneGuestsRoomLines(url);
  await heldPolls(1);
  await heldPolls(512);
  await lingeringStranger();
  const peak = Math.max(
    await strangerSessions(1, 15),
    await strangerSessions(5000, 15),
    await signedInSessions(15),
  );
  await slowRequests(30);
  await guestFlood(20);
  await stalledReaders({ addresses: 1, tryFor: 0 });
  await stalledReaders({ addresses: 20, tryFor: 0 });
  await queuedMemory();
  for (const { what, served } of results) expect(served === kOthers, `${what}: ${served} of ${kOthers} served`);
  expect(peak < 120, `the server reached ${peak.toFixed(0)} MiB`);
  assert.deepEqual(problems, [], "the doors did not hold");
}

const { server, url } = startServer(build, data);
serverPid = server.pid;
process.on("exit", () => server.kill());
setTimeout(() => assert.fail("timed out"), 15 * 60 * 1000);
url.then(async (address) => {
  port = Number(new URL(address).port);
  const modes = { "held-polls": checkHeldPolls, "stalled-readers": checkStalledReaders, "queued-memory": checkQueuedMemory };
  await (modes[mode] ?? check)(address);
  process.exit(0);
});
