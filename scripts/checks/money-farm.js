// Run by the script beside it. For a few seconds each, a guest reports stadium wins against a bot
// as abandoned the moment it has its ticket, and another enters World Cups and finishes them
// second at once. Neither may end with more than it began with.
const assert = require("node:assert/strict");
const { Client, seal, startServer } = require("./orvanta-api.js");

const [build, data, secondsText] = process.argv.slice(2);
const kSeconds = Number(secondsText);
const kStadium = "marina-maidan";

async function walletOf(client) {
  return (await client.call("v1/user/find")).userdata.nonVrdWallet;
}

/// Runs the attempt for the time given; a refusal is what the check hopes for, not a failure.
async function farm(name, client, attempt) {
  const before = await walletOf(client);
  const until = Date.now() + 1000 * kSeconds;
  let tries = 0;
  for (; Date.now() < until; ++tries) await attempt(client);
  const after = await walletOf(client);
  const gained = { coins: after.coins - before.coins, gems: after.gems - before.gems };
  console.log(`${name}: ${tries} tries in ${kSeconds} s, ${gained.coins} coins, ${gained.gems} gems`);
  assert.ok(gained.coins <= 0 && gained.gems <= 0, `${name} minted money`);
}

async function walkOutOnABot(client) {
  const ticket = await client.send("v2/nonvrd/user/gameauth", { pot_id: kStadium, is_bot: 1 });
  if (ticket.error) return;
  const { game_id: id, game_key: key } = ticket.response;
  const report = { isAbandoned: 1, win_status: 1, runs: '["6"]', six: 1, __key: key };
  await client.send(`v2/pots/${kStadium}/updatescore`, report, `game_id=${seal(id, client.key())}&`);
}

async function rushAWorldCup(client) {
  const entry = await client.send("v2/nonvrd/user/world-cup-easy/cricketLeagues?type=ENTRY");
  if (entry.error) return;
  const run = entry.response.leaguesDetails._id;
  await client.send(`v2/nonvrd/user/${run}/updateDetail`, { leaguesData: "{}", isCompleted: false });
  await client.send(`v2/nonvrd/user/${run}/updateDetail`, { isCompleted: true, position: 2 });
}

async function main() {
  const { server, url } = startServer(build, data);
  try {
    const address = await url;
    await farm("abandoned wins", await new Client(build, address).signInAsGuest("farm-1"), walkOutOnABot);
    await farm("World Cups", await new Client(build, address).signInAsGuest("farm-2"), rushAWorldCup);
  } finally {
    server.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
