// Run by the script beside it. For a few seconds each, a guest reports stadium wins against a bot
// as abandoned the moment it has its ticket, another enters World Cups and finishes them second at
// once, and a third simulates every match of a hard World Cup and claims a prize as soon as the
// simulations allow. None may end with more than it began with.
const assert = require("node:assert/strict");
const { Client, seal, startServer } = require("./orvanta-api.js");

const [build, data, secondsText] = process.argv.slice(2);
const kSeconds = Number(secondsText);
const kStadium = "marina-maidan";

async function walletOf(client) {
  return (await client.call("v1/user/find")).userdata.nonVrdWallet;
}

/// What a gem buys in coins, through the shop's coin chest: 3,600 coins for 150 gems.
const kCoinsAGem = 3600 / 150;

/// Runs the attempt for the time given, and at least once; a refusal is what the check hopes for,
/// not a failure.
async function farm(name, client, attempt) {
  const before = await walletOf(client);
  const started = Date.now();
  const until = started + 1000 * kSeconds;
  let tries = 0;
  do {
    await attempt(client);
    ++tries;
  } while (Date.now() < until);
  const seconds = (Date.now() - started) / 1000;
  const after = await walletOf(client);
  const gained = { coins: after.coins - before.coins, gems: after.gems - before.gems };
  const worth = (gained.coins + kCoinsAGem * gained.gems) / seconds;
  console.log(
    `${name}: ${tries} tries in ${seconds.toFixed(1)} s, ${gained.coins} coins, ${gained.gems} gems: ` +
      `${worth.toFixed(1)} coins a second, with a gem worth ${kCoinsAGem} coins`,
  );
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

/// A saved hard cup as a script would make one up: its player in each of his eleven matches in
/// turn, won, and at the end the final won too. Only the shape that the game's saves have.
function madeUpProgress(current, finished) {
  const card = (one, two, won) => ({
    teamOneName: one,
    teamTwoName: two,
    matchStatus: won ? 2 : 0,
    winningTeamName: won ? one : "",
    firstInnings: { BattingTeamName: one, TotalScore: won ? 40 : 0 },
    secondInnings: { BattingTeamName: two, TotalScore: won ? 20 : 0 },
  });
  const rivals = ["AUSTRALIA", "ENGLAND", "PAKISTAN", "SOUTH AFRICA", "SRI LANKA", "BANGLADESH",
    "WEST INDIES", "AFGHANISTAN", "NEW ZEALAND", "NETHERLANDS", "AUSTRALIA"];
  const matches = rivals.map((rival, i) => card("INDIA", rival, finished || i < current));
  return JSON.stringify({
    userTeamName: "INDIA",
    currentFixtureNum: finished ? 1 : current,
    tournamentStatus: finished ? 3 : 0,
    tournamentFixtures: { tournamentMatches: matches },
    tournamentSemiFinalFixtures: { semiMatches: finished ? matches.slice(9, 10) : [] },
    tournamentFinal: finished ? matches[10] : card("", "", false),
  });
}

/// Every match of a hard cup simulated, each save as the game makes it, and the place claimed
/// once the simulations allow it: second for its coins while the gems last, else first for gems.
async function simulateAWorldCup(client) {
  const fee = (type) => `v2/nonvrd/user/world-cup-hard/cricketLeagues?type=${type}`;
  const entry = await client.send(fee("ENTRY"));
  if (entry.error) return;
  const run = entry.response.leaguesDetails._id;
  const entered = Date.now();
  const save = (form) => client.send(`v2/nonvrd/user/${run}/updateDetail`, form);
  for (let match = 0; match < 11; ++match) {
    await save({ leaguesData: madeUpProgress(match, false), isCompleted: false });
    await client.send(`${fee("SIM")}&leaguesDetailId=${run}`);
  }
  // 1.5 s a simulated match, by the server's clock.
  await new Promise((resolve) => setTimeout(resolve, Math.max(0, entered + 16600 - Date.now())));
  const { gems } = await walletOf(client);
  const position = gems >= 2 * 55 ? 2 : 1;
  await save({ leaguesData: madeUpProgress(11, true), isCompleted: true, position });
}

async function main() {
  const { server, url } = startServer(build, data);
  try {
    const address = await url;
    await farm("abandoned wins", await new Client(build, address).signInAsGuest("farm-1"), walkOutOnABot);
    await farm("World Cups", await new Client(build, address).signInAsGuest("farm-2"), rushAWorldCup);
    await farm("simulated World Cups", await new Client(build, address).signInAsGuest("farm-3"),
      simulateAWorldCup);
  } finally {
    server.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
