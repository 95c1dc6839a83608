// What the checks beside it share: the real server on loopback, and its API as the game calls it.
const assert = require("node:assert/strict");
const { spawn } = require("node:child_process");
const crypto = require("node:crypto");
const fs = require("node:fs");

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

/// Starts orvanta-server on a free loopback port, and gives its address once it listens. A check
/// that plays thousands of users from loopback asks for the caps on one address to be widened.
function startServer(build, data, { widenLoopback = false } = {}) {
  const flags = ["--listen", "127.0.0.1:0", "--data-dir", data];
  if (widenLoopback) flags.push("--widen-loopback-for-tests");
  const server = spawn(`${build}/bin/orvanta-server`, flags, {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = new Promise((resolve, reject) => {
    server.once("exit", () => reject(new Error("the server stopped")));
    server.stdout.once("data", (line) => resolve(String(line).match(/http:\S+/)[0]));
  });
  return { server, url };
}

/// One client of the API; `token` is empty until it signs in.
class Client {
  constructor(build, url) {
    this.settings = JSON.parse(fs.readFileSync(`${build}/content/settings.json`));
    this.url = url;
    this.token = "";
  }

  key() {
    return this.token.substr(this.settings.tokenKeyOffset, 32) || this.settings.beforeLoginKey;
  }

  /// The reply's envelope as it is.
  async send(path, form, extra = "") {
    const key = this.key();
    const response = await fetch(`${this.url}/api/${path}`, {
      method: form ? "POST" : "GET",
      headers: { Authorization: `Bearer ${this.token}` },
      body: form && `${extra}data=${seal(JSON.stringify(form), form.__key ?? key)}`,
    });
    const reply = await response.json();
    if (reply.encryptedResponse) reply.response = JSON.parse(open(reply.encryptedResponse, key));
    return reply;
  }

  /// The payload; fails the check on a refusal.
  async call(path, form) {
    const reply = await this.send(path, form);
    assert.equal(reply.error, false, `${path}: ${reply.message}`);
    return reply.response;
  }

  async signInAsGuest(device) {
    const login = await this.call("v1/guest/login", { device_id: device });
    this.token = login.auth_token;
    this.userId = login.user_id;
    return this;
  }

  /// The bearer token sealed as the Socket.IO channel takes it.
  sealedToken() {
    return seal(this.token, this.settings.beforeLoginKey);
  }
}

module.exports = { Client, open, seal, startServer };
