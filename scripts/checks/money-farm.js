// Run by the script beside it. For a few seconds each, a guest reports stadium wins against a bot
// as abandoned the moment it has its ticket, another enters World Cups and finishes them second at
// once, and a third simulates every match of a hard World Cup and claims a prize as soon as the
// simulations allow. None may end with more than it began with. Then many guests at once enter
// hard World Cups again and again before saving them, until the computer sides' results suit,
// simulate every match and claim what the results give: a new entry must give back the same run.
const assert = require("node:assert/strict");
const crypto = require("node:crypto");
const fs = require("node:fs");
const { Client, seal, startServer } = require("./orvanta-api.js");

const [build, data, secondsText] = process.argv.slice(2);
const kSeconds = Number(secondsText);
const kStadium = "marina-maidan";
/// Guests that re-enter World Cups side by side: a cup's result is so much luck that one guest's
/// few cups would say little.
const kReenteringGuests = Number(process.env.REENTERING_GUESTS ?? 60);
const kGuestsAtOnce = 10;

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

/// The World Cup as the game ships it: its countries, and the group's fixtures in order.
function readCup() {
  const xml = fs.readFileSync(`${build}/content/resources/WorldCup/Tournament.xml`, "utf8");
  const countries = [...xml.matchAll(/<Team teamName="([^"]+)"/g)].map((m) => m[1]);
  const group = [...xml.matchAll(/<Row Match="Match \d+" teamOne="([^"]+)" teamTwo="([^"]+)"/g)]
    .map((m) => [m[1], m[2]]);
  return { countries, group };
}

/// Who wins a match of two computer sides: the run's id ends in "k" and the key of its draws,
/// and the first byte of the digest of key and sides says it.
function sideOneWins(runId, one, two) {
  const key = runId.slice(runId.lastIndexOf("k") + 1);
  return (crypto.createHash("sha256").update(`${key}\n${one}\n${two}`).digest()[0] & 1) === 0;
}

/// The group's wins of the other sides from the computer matches alone, and the player's rivals in
/// the order of his matches.
function computerWins(cup, runId, country) {
  const wins = new Map(cup.countries.map((team) => [team, 0]));
  const rivals = [];
  for (const [one, two] of cup.group) {
    if (one === country || two === country) rivals.push(one === country ? two : one);
    else {
      const winner = sideOneWins(runId, one, two) ? one : two;
      wins.set(winner, wins.get(winner) + 1);
    }
  }
  return { wins, rivals };
}

/// Whether a side with these wins reaches the semi-finals, its run rate winning every tie (the
/// scores of simulated matches are the game's to write).
function inTopFour(wins, country) {
  let above = 0;
  for (const [team, won] of wins) above += team !== country && won > wins.get(country);
  return above < 4;
}

/// The chance of reaching the semi-finals, every match of the player's simulated at even odds.
function chanceOfSemis(cup, runId, country) {
  const { wins, rivals } = computerWins(cup, runId, country);
  let reached = 0;
  for (let outcome = 0; outcome < 1 << rivals.length; ++outcome) {
    const table = new Map(wins);
    rivals.forEach((rival, i) => {
      const winner = (outcome >> i) & 1 ? country : rival;
      table.set(winner, table.get(winner) + 1);
    });
    reached += inTopFour(table, country);
  }
  return reached / (1 << rivals.length);
}

function bestCountry(cup, runId) {
  let best = { country: cup.countries[0], chance: -1 };
  for (const country of cup.countries) {
    const chance = chanceOfSemis(cup, runId, country);
    if (chance > best.chance) best = { country, chance };
  }
  return best;
}

/// A decided match as the game saves one; the winner bats first. The player's wins are quick and
/// big, everyone else's by a run, so that the player's run rate wins a tie on points.
function decidedCard(one, two, winner, player) {
  const loser = winner === one ? two : one;
  const balls = winner === player ? 6 : 18;
  return {
    teamOneName: one,
    teamTwoName: two,
    matchStatus: 2,
    winningTeamName: winner,
    firstInnings: { BattingTeamName: winner, TotalScore: winner === player ? 36 : 1,
      oversCompleted: Math.floor(balls / 6), ballsCompleted: balls % 6 },
    secondInnings: { BattingTeamName: loser, TotalScore: 0, oversCompleted: 3, ballsCompleted: 0 },
  };
}

function openCard(one, two) {
  return { teamOneName: one, teamTwoName: two, matchStatus: 0, winningTeamName: "",
    firstInnings: {}, secondInnings: {} };
}

/// The group's standings, best first, booked as the game's table books them: two points a win,
/// then the net run rate in single precision, then the name.
function standings(cup, cards) {
  const rows = new Map(cup.countries.map((team) => [team, { team, points: 0, scored: 0, faced: 0,
    given: 0, bowled: 0 }]));
  const balls = (innings) => innings.oversCompleted * 6 + innings.ballsCompleted;
  for (const card of cards) {
    const winning = card.firstInnings.BattingTeamName === card.winningTeamName ? card.firstInnings
      : card.secondInnings;
    const losing = winning === card.firstInnings ? card.secondInnings : card.firstInnings;
    const won = rows.get(card.winningTeamName);
    const lost = rows.get(card.winningTeamName === card.teamOneName ? card.teamTwoName : card.teamOneName);
    won.points += 2;
    won.scored += winning.TotalScore; won.faced += balls(winning);
    won.given += losing.TotalScore; won.bowled += 18;
    lost.scored += losing.TotalScore; lost.faced += 18;
    lost.given += winning.TotalScore; lost.bowled += balls(winning);
  }
  const f = Math.fround;
  const perOver = (runs, count) => f(f(runs) / f(f(count) / 6));
  const rate = (row) => {
    const value = f(perOver(row.scored, row.faced) - perOver(row.given, row.bowled));
    return Number.isNaN(value) ? 0 : value;
  };
  return [...rows.values()]
    .sort((a, b) => b.points - a.points || rate(b) - rate(a) || (a.team < b.team ? -1 : 1))
    .map((row) => row.team);
}

const kHard = "world-cup-hard";
const kHardSimFee = 5;
/// The script keeps a run once its best country reaches the semi-finals this often.
const kSuits = 0.7;
const kMostEntries = 400;

/// What the re-entering guests did, all together.
const reentries = { guests: 0, seconds: 0, coins: 0, gems: 0, cups: 0, entries: 0, fresh: 0,
  sameRun: 0, semis: 0, chances: 0, places: [0, 0, 0, 0] };

/// Enters a hard cup, and again while its draws don't suit, as long as each entry is a new run;
/// then simulates every match of the best country's, saving as the game does, gives up once the
/// semi-finals are out of reach and claims the place that the results give.
async function reenterAWorldCup(client, cup) {
  if ((await walletOf(client)).gems < 9 * kHardSimFee) return false;
  const fee = (type) => `v2/nonvrd/user/${kHard}/cricketLeagues?type=${type}`;
  let entry = await client.send(fee("ENTRY"));
  if (entry.error) return false;
  let run = entry.response.leaguesDetails._id;
  let entered = Date.now();
  let chosen = bestCountry(cup, run);
  for (let entries = 1; chosen.chance < kSuits && entries < kMostEntries; ++entries) {
    entry = await client.send(fee("ENTRY"));
    assert.equal(entry.error, false, entry.message);
    ++reentries.entries;
    entered = Date.now();
    const again = entry.response.leaguesDetails._id;
    if (again === run) {
      ++reentries.sameRun;
      break;
    }
    ++reentries.fresh;
    run = again;
    chosen = bestCountry(cup, run);
  }
  ++reentries.cups;
  ++reentries.entries;
  reentries.chances += chosen.chance;

  const player = chosen.country;
  const group = cup.group.map(([one, two]) =>
    one === player || two === player ? openCard(one, two) : decidedCard(one, two,
      sideOneWins(run, one, two) ? one : two, player));
  const progress = { userTeamName: player, currentFixtureNum: 0, tournamentStatus: 0,
    tournamentFixtures: { tournamentMatches: group },
    tournamentSemiFinalFixtures: { semiMatches: [] }, tournamentFinal: openCard("", "") };
  const save = (form) => client.call(`v2/nonvrd/user/${run}/updateDetail`, form);
  const giveUp = () => save({ leaguesData: "", isCompleted: true, position: 4 });
  let simulations = 0;
  /// The player's match at `index` of the stage's list, simulated and booked; gives the winner.
  const simulate = async (cards, index) => {
    progress.currentFixtureNum = index;
    await save({ leaguesData: JSON.stringify(progress), isCompleted: false });
    const drawn = await client.call(`${fee("SIM")}&leaguesDetailId=${run}`);
    ++simulations;
    const { teamOneName, teamTwoName, winningTeamName } = drawn.matchResult;
    cards[index] = decidedCard(teamOneName, teamTwoName, winningTeamName, player);
    return winningTeamName;
  };

  const wins = computerWins(cup, run, player).wins;
  for (let index = 0; index < group.length; ++index) {
    if (group[index].matchStatus === 2) continue;
    const bestCase = new Map(wins);
    const left = group.slice(index).filter((card) => card.matchStatus !== 2).length;
    bestCase.set(player, bestCase.get(player) + left);
    if (!inTopFour(bestCase, player)) {
      await giveUp();
      return true;
    }
    const winner = await simulate(group, index);
    wins.set(winner, wins.get(winner) + 1);
  }
  const table = standings(cup, group);
  if (table.indexOf(player) >= 4) {
    await giveUp();
    return true;
  }
  ++reentries.semis;

  const semis = [openCard(table[0], table[3]), openCard(table[1], table[2])];
  const ours = semis.findIndex((card) => card.teamOneName === player || card.teamTwoName === player);
  const theirs = semis[1 - ours];
  semis[1 - ours] = decidedCard(theirs.teamOneName, theirs.teamTwoName,
    sideOneWins(run, theirs.teamOneName, theirs.teamTwoName) ? theirs.teamOneName : theirs.teamTwoName,
    player);
  progress.tournamentStatus = 1;
  progress.tournamentSemiFinalFixtures.semiMatches = semis;
  const wonSemi = (await simulate(semis, ours)) === player;
  const finalists = [semis[0].winningTeamName, semis[1].winningTeamName];
  let place = 3;
  if (wonSemi) {
    progress.tournamentStatus = 2;
    const finals = [openCard(...finalists)];
    progress.tournamentFinal = finals[0];
    place = (await simulate(finals, 0)) === player ? 1 : 2;
    progress.tournamentFinal = finals[0];  // Booked in place of the open card.
  } else {
    progress.tournamentFinal = decidedCard(...finalists,
      sideOneWins(run, ...finalists) ? finalists[0] : finalists[1], player);
  }
  progress.tournamentStatus = 3;
  progress.currentFixtureNum = 0;
  // 1.5 s a simulated match, by the server's clock.
  await new Promise((resolve) =>
    setTimeout(resolve, Math.max(0, entered + 1500 * simulations + 200 - Date.now())));
  await save({ leaguesData: JSON.stringify(progress), isCompleted: true, position: place });
  ++reentries.places[place - 1];
  return true;
}

/// A client that sends again on a fresh line a request whose kept line the server closed before
/// any answer came, as a guest that waits out its simulations between requests meets it.
class PatientClient extends Client {
  async send(...request) {
    try {
      return await super.send(...request);
    } catch (error) {
      if (error.cause?.code !== "UND_ERR_SOCKET") throw error;
      return super.send(...request);
    }
  }
}

/// Each guest re-enters cups for the time given, while its coins and gems see a group through;
/// a few guests at a time, so that each goes at the pace of a script alone.
async function reenterWorldCups(address) {
  const cup = readCup();
  let next = 0;
  const guest = async () => {
    const client = await new PatientClient(build, address).signInAsGuest(`farm-reentry-${next++}`);
    const before = await walletOf(client);
    const started = Date.now();
    const until = started + 1000 * kSeconds;
    while ((await reenterAWorldCup(client, cup)) && Date.now() < until);
    const after = await walletOf(client);
    reentries.guests += 1;
    reentries.seconds += (Date.now() - started) / 1000;
    reentries.coins += after.coins - before.coins;
    reentries.gems += after.gems - before.gems;
  };
  await Promise.all(Array.from({ length: kGuestsAtOnce }, async () => {
    while (next < kReenteringGuests) await guest();
  }));
  const r = reentries;
  const worth = (r.coins + kCoinsAGem * r.gems) / r.seconds;
  console.log(
    `re-entered World Cups: ${r.guests} guests, ${r.cups} cups in ${r.seconds.toFixed(1)} guest-seconds, ` +
      `${r.entries} entries (${r.fresh} drew the cup afresh, ${r.sameRun} gave back the same run); ` +
      `semi-finals reckoned ${(r.chances / r.cups).toFixed(3)} a cup, reached ${r.semis}; ` +
      `places ${r.places.join(" / ")}; ${r.coins} coins and ${r.gems} gems: ` +
      `${(r.coins / r.seconds).toFixed(1)} coins and ${(r.gems / r.seconds).toFixed(2)} gems a second, ` +
      `${worth.toFixed(1)} coins a second with a gem worth ${kCoinsAGem} coins`,
  );
  assert.equal(r.fresh, 0, "an entry that was never saved was drawn afresh by the next one");
}

async function main() {
  // The re-entering guests are many players from one address, which the caps on new guests of
  // one address would stop; nothing else here meets those caps.
  const { server, url } = startServer(build, data, { widenLoopback: true });
  try {
    const address = await url;
    await farm("abandoned wins", await new Client(build, address).signInAsGuest("farm-1"), walkOutOnABot);
    await farm("World Cups", await new Client(build, address).signInAsGuest("farm-2"), rushAWorldCup);
    await farm("simulated World Cups", await new Client(build, address).signInAsGuest("farm-3"),
      simulateAWorldCup);
    await reenterWorldCups(address);
  } finally {
    server.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
