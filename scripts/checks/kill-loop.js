// Run by the script beside it. Thousands of guests each begin a stadium match against a bot, the
// server is killed outright, and when it is back every stake must have been given back.
const assert = require("node:assert/strict");
const { Client, startServer } = require("./orvanta-api.js");

const [build, data, guestsText, killsText] = process.argv.slice(2);
const kGuests = Number(guestsText);
const kKills = Number(killsText);
const kStadium = "marina-maidan";

async function inBatches(items, work, size = 200) {
  const results = [];
  for (let start = 0; start < items.length; start += size)
    results.push(...(await Promise.all(items.slice(start, start + size).map(work))));
  return results;
}

async function started() {
  const { server, url } = startServer(build, data, { widenLoopback: true });
  return { server, url: await url };
}

async function coinsOf(client) {
  return (await client.call("v1/user/find")).userdata.nonVrdWallet.coins;
}

let server;
process.on("exit", () => server?.kill("SIGKILL"));

async function main() {
  let url;
  ({ server, url } = await started());
  const devices = Array.from({ length: kGuests }, (_, i) => `kill-loop-${i}`);
  const guests = await inBatches(devices, (device) => new Client(build, url).signInAsGuest(device));
  const before = await inBatches(guests, coinsOf);

  for (let kill = 1; kill <= kKills; ++kill) {
    await inBatches(guests, (guest) => guest.call("v2/nonvrd/user/gameauth", { pot_id: kStadium, is_bot: 1 }));
    const charged = await inBatches(guests, coinsOf);
    charged.forEach((coins, i) => assert.equal(coins, before[i] - 50, `guest ${i} was not charged`));

    server.kill("SIGKILL");
    await new Promise((resolve) => server.once("exit", resolve));
    ({ server, url } = await started());
    for (const guest of guests) guest.url = url;

    const after = await inBatches(guests, coinsOf);
    const unpaid = after.filter((coins, i) => coins !== before[i]).length;
    assert.equal(unpaid, 0, `kill ${kill}: ${unpaid} of ${kGuests} stakes were not given back`);
    console.log(`kill ${kill}: all ${kGuests} running matches were refunded`);
    // A bot match asked for within 30 s of the last one is that one again, and is not charged.
    if (kill < kKills) await new Promise((resolve) => setTimeout(resolve, 31000));
  }
  server.kill();
}

setTimeout(() => assert.fail("timed out"), 30 * 60 * 1000);
main().then(() => process.exit(0));
