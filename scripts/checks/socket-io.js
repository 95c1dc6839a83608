// Run by the script beside it. Signs a member in, then follows a pass sale as the lobby does: once
// over WebSocket alone, and once with the client's default options, which begin with HTTP
// long-polling and then upgrade to WebSocket.
const assert = require("node:assert/strict");
const { on, once } = require("node:events");
const fs = require("node:fs");
const { io } = require("socket.io-client");
const { Client, startServer } = require("./orvanta-api.js");

const [build, data] = process.argv.slice(2);

async function check(url) {
  const client = new Client(build, url);
  const call = (path, form) => client.call(path, form);

  const email = "check@example.org";
  await call("v1/user/normal/register", { email });
  await call("v1/user/email_otp", { email });
  const mail = fs.readFileSync(`${data}/outbox/${fs.readdirSync(`${data}/outbox`)[0]}`, "utf8");
  const login = await call("v1/user/login", { email, otp: mail.match(/code is (\d+)/)[1] });
  client.token = login.auth_token;
  const pot = (await call("v1/user/getpots")).ongoing.find((pot) => pot.isPaid);
  const { _id: potId, attributes: { maxSlot } } = pot;

  const stored = client.sealedToken();
  const websocketOnly = { transports: ["websocket"] };
  const connect = (auth, options = {}) =>
    io(url, { forceNew: true, reconnection: false, auth: { token: auth }, ...options });
  for (const options of [websocketOnly, {}]) {
    const [refusal] = await once(connect("", options), "connect_error");
    assert.equal(refusal.message, "Please authenticate");
  }

  // The defaults: polling first, then the upgrade, with acknowledgements on the way.
  const polled = connect(stored);
  assert.equal(polled.io.engine.transport.name, "polling");
  const upgraded = once(polled.io.engine, "upgrade");
  await once(polled, "connect");
  const news = (eventName, data) => JSON.stringify({ eventName, potId, data });
  const answer = await polled.timeout(10000).emitWithAck("potRoom", JSON.stringify({ potId }));
  assert.deepEqual(answer, JSON.parse(news("potRoom", { availableSlot: maxSlot, maxSlot })));
  await upgraded;
  assert.equal(polled.io.engine.transport.name, "websocket");
  const paid = await polled.timeout(10000).emitWithAck("tPaid", [login.user_id, potId]);
  assert.deepEqual(paid, JSON.parse(news("isUserPaid", { isRegistered: false })));
  polled.disconnect();

  const socket = connect(stored, websocketOnly);
  const messages = on(socket, "message");
  async function expect(eventName, data) {
    assert.deepEqual(JSON.parse((await messages.next()).value[0]), { eventName, potId, data });
  }
  socket.emit("potRoom", JSON.stringify({ potId }));
  await expect("potRoom", { availableSlot: maxSlot, maxSlot });
  socket.emit("tPaid", [login.user_id, potId]);
  await expect("isUserPaid", { isRegistered: false });

  // A client that stays on polling hears the sale as well.
  const staying = connect(stored, { upgrade: false });
  const stayingMessages = on(staying, "message");
  const stayingAnswer = await staying.timeout(10000).emitWithAck("potRoom", JSON.stringify({ potId }));
  assert.deepEqual(stayingAnswer, JSON.parse(news("potRoom", { availableSlot: maxSlot, maxSlot })));
  assert.equal((await stayingMessages.next()).value[0], news("potRoom", { availableSlot: maxSlot, maxSlot }));

  await once(socket.io, "ping"); // The sale below comes after a whole heartbeat.
  await call(`v2/pots/${potId}/pay/entryfee`, {});
  await expect("slotsAvailable", { potId, available: maxSlot - 1 });
  await expect("isUserPaid", { isRegistered: true });
  assert.equal((await stayingMessages.next()).value[0], news("slotsAvailable", { potId, available: maxSlot - 1 }));
  assert.equal(staying.io.engine.transport.name, "polling");

  // A log out ends the lines that the token opened, over either transport, as a refused sign-in.
  const ended = [socket, staying].map((line) => once(line, "connect_error"));
  await call("v1/user/logout");
  for (const refusal of await Promise.all(ended)) {
    assert.equal(refusal[0].message, "Please authenticate");
  }
}

const { server, url } = startServer(build, data);
process.on("exit", () => server.kill());
setTimeout(() => assert.fail("timed out"), 60000);
url.then(async (address) => {
  await check(address);
  console.log("socket.io-client: connected over WebSocket and over polling with its upgrade, " +
    "exchanged the pass events and their acknowledgements, and was ended by a log out");
  process.exit(0);
});
