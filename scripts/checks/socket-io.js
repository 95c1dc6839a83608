// Run by the script beside it. Signs a member in, then follows a pass sale as the lobby does.
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const crypto = require("node:crypto");
const { on, once } = require("node:events");
const fs = require("node:fs");
const { io } = require("socket.io-client");

const [build, data] = process.argv.slice(2);
const settings = JSON.parse(fs.readFileSync(`${build}/content/settings.json`));
const separator = "qpxogxvlx";

function seal(text, key) {
  const iv = crypto.randomBytes(16);
  const cipher = crypto.createCipheriv("aes-256-cbc", key, iv);
  const sealed = Buffer.concat([cipher.update(text), cipher.final()]);
  return [iv, sealed].map((bytes) => bytes.toString("hex").toUpperCase()).join(separator);
}

function open(envelope, key) {
  const [iv, sealed] = envelope.split(separator).map((hex) => Buffer.from(hex, "hex"));
  const cipher = crypto.createDecipheriv("aes-256-cbc", key, iv);
  return Buffer.concat([cipher.update(sealed), cipher.final()]).toString();
}

async function check(url) {
  let token = "";
  async function call(path, form) {
    const key = token.substr(settings.tokenKeyOffset, 32) || settings.beforeLoginKey;
    const response = await fetch(`${url}/api/${path}`, {
      method: form ? "POST" : "GET",
      headers: { Authorization: `Bearer ${token}` },
      body: form && `data=${seal(JSON.stringify(form), key)}`,
    });
    const reply = await response.json();
    assert.equal(reply.error, false, reply.message);
    return reply.response ?? JSON.parse(open(reply.encryptedResponse, key));
  }

  const email = "check@example.org";
  await call("v1/user/normal/register", { email });
  await call("v1/user/email_otp", { email });
  const mail = fs.readFileSync(`${data}/outbox/${fs.readdirSync(`${data}/outbox`)[0]}`, "utf8");
  const login = await call("v1/user/login", { email, otp: mail.match(/code is (\d+)/)[1] });
  token = login.auth_token;
  const pot = (await call("v1/user/getpots")).ongoing.find((pot) => pot.isPaid);
  const { _id: potId, attributes: { maxSlot } } = pot;

  const connect = (stored) =>
    io(url, { transports: ["websocket"], forceNew: true, reconnection: false, auth: { token: stored } });
  const [refusal] = await once(connect(""), "connect_error");
  assert.equal(refusal.message, "Please authenticate");

  const socket = connect(seal(token, settings.beforeLoginKey));
  const messages = on(socket, "message");
  async function expect(eventName, data) {
    assert.deepEqual(JSON.parse((await messages.next()).value[0]), { eventName, potId, data });
  }
  socket.emit("potRoom", JSON.stringify({ potId }));
  await expect("potRoom", { availableSlot: maxSlot, maxSlot });
  socket.emit("tPaid", [login.user_id, potId]);
  await expect("isUserPaid", { isRegistered: false });

  await once(socket.io, "ping"); // The sale below comes after a whole heartbeat.
  await call(`v2/pots/${potId}/pay/entryfee`, {});
  await expect("slotsAvailable", { potId, available: maxSlot - 1 });
  await expect("isUserPaid", { isRegistered: true });
}

const server = spawn(`${build}/bin/orvanta-server`, ["--listen", "127.0.0.1:0", "--data-dir", data], {
  stdio: ["ignore", "pipe", "inherit"],
});
process.on("exit", () => server.kill());
setTimeout(() => assert.fail("timed out"), 60000);
server.stdout.once("data", async (line) => {
  await check(String(line).match(/http:\S+/)[0]);
  console.log("socket.io-client: connected and exchanged the pass events");
  process.exit(0);
});
