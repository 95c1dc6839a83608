/*
 * Checks how a match finds its opponent and how both sides are put together. The current pot
 * chooses the strategy that names the room properties and the lobby filter. Against the computer,
 * a draw fills Store().AiTeam from the same catalogue as the user's cards, keeping clear of his
 * men and his kit. XMLGamePlayers then builds the two sides from the saved user, the match format
 * and the opponent's squad text in the settings. A test therefore saves and enters first, clears
 * AiTeam before a new draw, and builds the sides last.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/paths.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/session/store/ai_team_draw.h"
#include "protocol/room_values.h"
#include "support/session_test.h"

namespace game {
namespace {

using platform::Prefs;
using testing::ElementsAre;

class MatchmakingTest : public SessionTest {
protected:
    // The strategy is asked for at each use because it depends on the pot entered last.
    static ITournamentType& Mode() { return Store().GetInterfaceTournamentType(); }
    // Both settings are written before LoadAllPlayers, which builds the sides from them. The empty
    // default also wipes the squad that an earlier call left, so a side can't be built from it by
    // mistake.
    XMLGamePlayers& BuildSides(int format, std::string_view squad = "") {
        Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, format);
        Prefs::SetString(GameData::MP_OPPO_SQUAD, squad);
        const Ref sides = Node::Create("Sides")->Add<XMLGamePlayers>();
        sides->LoadAllPlayers();
        return *sides;
    }
};

TEST_F(MatchmakingTest, ATournamentRoomShowsTheLobbyWhatItsFilterTests) {
    user.vrd_level = 5;
    auto& bat = user.vrd_myTeamBatData.cardProperties.emplace();
    bat.player_1_bat_power = 60;
    bat.player_2_bat_power = 70;
    config.matchMakingController_v1 = {{.level_max = 3,
                                        .level_min = 2,
                                        .mmr_max = 20,
                                        .mmr_min = 10,
                                        .team_max = 4,
                                        .team_min = 1,
                                        .bat_min_power = 5,
                                        .bat_max_power = 6}};
    Save();
    Enter(R"("mmr_points":100)");
    protocol::RoomOptions options;
    Mode().GetCustomRoomOptions(options);
    // C2 is the team's strength, 3 * 1 + 5 * 2 = 13. Five properties go to the room, but the lobby
    // is shown just the three that the filter below tests.
    EXPECT_EQ(protocol::ToString(options.properties), "{C0=5, C1=100, C2=13, C3=60, C4=0}");
    EXPECT_THAT(options.lobbyProperties, ElementsAre("C0", "C1", "C2"));
    // The limits in the config are distances from the user's own values, not bounds: level 5 gives
    // 5 - 2 to 5 + 3, points 100 give 90 to 120, and strength 13 gives 12 to 17.
    EXPECT_EQ(Mode().GetSQLLobbyFilter(),
              "C0 >= 3 AND C0 <= 8 AND C1 >= 90 AND C1 <= 120 AND C2 >= 12 AND C2 <= 17");

    // Matching by card rank brings C3 and C4 into the filter, so the lobby must now be shown all
    // five.
    config.matchMakingController_v1[0].match_card_rank = true;
    Save();
    Enter(R"("mmr_points":100,"is_normalize":true)");
    Mode().GetCustomRoomOptions(options);
    EXPECT_EQ(options.lobbyProperties.size(), 5);
    // The semicolons separate filters that grow looser. The first wants a bat from 70 - 5 to 70 +
    // 6, the next takes one from 0 to 100 but C4 at exactly 0, and the last two let C4 move 1 and
    // then 2 either way.
    EXPECT_THAT(Mode().GetSQLLobbyFilter(),
                testing::EndsWith("C2 >= 0 AND C2 <= 84 AND C3 >= 65 AND C3 <= 76;C3 >= 0 AND C3 "
                                  "<= 100 AND C4 = 0;C4 >= -1 AND C4 <= 1;C4 >= -2 AND C4 <= 2"));

    Enter(R"("tournamentGroupType":"VRD","tournament_category":"NONVRD")");
    EXPECT_EQ(Mode().GetSQLLobbyFilter(), "C0 BETWEEN 2 AND 3 AND C1 BETWEEN 9 AND 12");
}

TEST_F(MatchmakingTest, ARoomCodeStaysOneTextInTheFilter) {
    Enter(
        R"("name":"Duel","tournamentGroupType":"VRD","tournament_category":"BATTLE","roomType":"private","room_code":"x' OR C0 != ';")");
    // Each quote in the code is doubled, so the code can't close the text early and its OR stays
    // part of the value. The semicolon inside the quotes doesn't start a second filter either.
    EXPECT_EQ(Mode().GetSQLLobbyFilter(), "C0 = 'x'' OR C0 != '';'");
    EXPECT_THAT(Mode().GetLobbyName(),
                testing::MatchesRegex("Lobby_[A-Za-z]+_OneVsOne_private_Duel"));
}

TEST_F(MatchmakingTest, TheBotGetsABatsmanAndABowlerOfAnAllowedGrade) {
    // With no grade allowed, the lowest grade that has a card of the kind stands in: the user's
    // own batsman BA-RK-1 (111) is not among them.
    for (const auto& [allowed, batsman, bowler] :
         {std::tuple{R"("EPIC":1)", "131", "231"}, {"", "121", "211"}}) {
        Enter(fmt::format(R"({},"card_categories":{{{}}})", kStadium, allowed));
        // The team is emptied so that the result comes from this pot and not from the one before.
        Store().AiTeam.clear();
        Store().SetAITeam(0);
        const auto team = Store().GetAiTeam();
        ASSERT_EQ(team.size(), 2);
        EXPECT_EQ(team[0].PlayerId, batsman);
        EXPECT_EQ(team[1].PlayerId, bowler);
        EXPECT_EQ(team[1].jersey, "NZ");
    }
}

// The bots play the same catalogue as the user: in a stadium match the computer's batsman was the
// user's own ARJUN VELKAR, who was at the crease for the user. Here the user holds the only rookie
// batsman and bowler of both economies, and every pot allows only rookies.
TEST_F(MatchmakingTest, TheBotsSideFieldsNoneOfTheUsersMen) {
    // Both teams get the same two cards, so one expectation serves the stadium, which reads
    // nonVrdTeam, and the other modes.
    user.vrd_myTeamData = user.nonVrdTeam = {OwnedCard("BA-RK-1", 3), OwnedCard("BW-RK-1", 3)};
    Save();
    const auto unique_ids = [](const std::vector<MatchPlayer>& players) {
        std::vector<std::string> ids;
        for (const MatchPlayer& player : players) ids.push_back(player.unique_id);
        return ids;
    };
    // A stadium, a duel, a tournament and the World Cup.
    constexpr std::array<std::string_view, 4> kModes{
        kStadium, R"("tournamentGroupType":"VRD","tournament_category":"BATTLE")",
        R"("tournamentGroupType":"VRD")", R"("tournamentGroupType":"WORLDCUP")"};
    // Each mode has its own way of dealing a team, so the rule has to hold in each.
    for (const std::string_view mode : kModes) {
        Enter(fmt::format(R"({},"card_categories":{{"ROOKIE":1}})", mode));
        Store().AiTeam.clear();
        MPScoreModeManager::DrawAiTeam();
        // No squad is passed, so the opponents come from the team just drawn.
        const XMLGamePlayers& sides = BuildSides(GameData::kFormatScoreMode);
        EXPECT_THAT(unique_ids(*sides.MyTeamPlayers), ElementsAre("BA-RK-1", "BW-RK-1"));
        EXPECT_THAT(unique_ids(*sides.OpponentTeamPlayers), ElementsAre("BA-RA-1", "BW-RA-1"))
            << mode << ": the next grade up stands in for the user's own men";
    }

    // A catalogue whose every batsman is the user's still gives the bot one: a match needs an
    // opponent.
    user.nonVrdTeam = {OwnedCard("BA-RK-1", 3), OwnedCard("BA-RA-1", 3), OwnedCard("BA-EP-1", 3),
                       OwnedCard("BA-LG-1", 3)};
    Save();
    Enter(fmt::format(R"({},"card_categories":{{"ROOKIE":1}})", kStadium));
    Store().AiTeam.clear();
    const auto team = MPScoreModeManager::DrawAiTeam();
    ASSERT_EQ(team.size(), 2);
    EXPECT_EQ(team[0].PlayerId, "111");
    // With no batsman left to avoid, the pot's grade decides again and the bot fields 111, the
    // user's own. The user holds no bowler here, so the rookie bowler 211 is free.
    EXPECT_EQ(team[1].PlayerId, "211");
}

// The user's side wears his batsman's kit. A duel's bot drew his from all the game's designs and a
// tournament's took his grade's, neither kept out of it: the bot's JACE WINTERTON bowled in Blue
// Yellow to the user's DEV MALHARI in Blue Yellow. Each kit that a mode deals is made the user's.
TEST_F(MatchmakingTest, TheBotsSideNeverWearsTheUsersKit) {
    // The duel deals from this list. If it is empty the bot wears Default, and that name is then
    // the one to avoid.
    std::vector<std::string> designs = Store().GetJerseyNames();
    if (designs.empty()) designs = {"Default"};
    // Every stadium card here is New Zealand's; the bot's tournament men are a rookie bowler
    // and, since the user holds the rookie batsman, a rare batsman, in their grades' kits.
    const std::vector<std::string> countries{"NZ"}, grades{"Cyborg", "Black Red"};
    const std::vector<std::pair<std::string_view, const std::vector<std::string>*>> kModes{
        {kStadium, &countries},
        {R"("tournamentGroupType":"VRD","tournament_category":"BATTLE")", &designs},
        {R"("tournamentGroupType":"VRD")", &grades}};
    int draws = 0;
    for (const auto& [mode, kits] : kModes) {
        for (const std::string& kit : *kits) {
            // The user wears exactly the kit that this mode would deal the bot, which forces the
            // collision that the draw has to avoid.
            for (SaveCardData& card : user.vrd_myTeamData) card.cardProperties.jersey = kit;
            user.nonVrdTeam = user.vrd_myTeamData;
            Save();
            Enter(fmt::format(R"({},"card_categories":{{"ROOKIE":1}})", mode));
            // The draw is random, so a single try could miss the kit by luck.
            for (int draw = 0; draw < 6; ++draw) {
                Store().AiTeam.clear();
                MPScoreModeManager::DrawAiTeam();
                const XMLGamePlayers& sides = BuildSides(GameData::kFormatScoreMode);
                // An empty side would pass the loop below without testing anything.
                ASSERT_EQ(sides.OpponentTeamPlayers->size(), 2) << mode;
                for (const MatchPlayer& bot : *sides.OpponentTeamPlayers) {
                    // A bot without a kit would also differ from the user's, so an empty name has
                    // to be ruled out separately.
                    EXPECT_FALSE(bot.jersey.empty()) << mode << ": " << bot.unique_id;
                    EXPECT_NE(bot.jersey, kit) << mode << ": " << bot.unique_id;
                }
                ++draws;
            }
        }
    }
    // The three lists hold at least 1, 1 and 2 kits. Fewer than 24 draws would mean that a loop
    // was skipped.
    EXPECT_GE(draws, 6 * 4);
}

TEST_F(MatchmakingTest, SplitsKeepTheirStrengthAndTheirCards) {
    using namespace ai_team;
    // Six levels go in and five are counted, so one of them belongs to none of the four bands.
    EXPECT_EQ(SplitByLevel({10, 9, 6, 2, 0, 15}), (Split{1, 1, 1, 2}));
    // Each outcome adds up to 20 with at most four numbers, as in 1 + 1 + 8 + 10. Each is sorted,
    // so the same numbers in another order don't appear twice.
    EXPECT_EQ(GetPossibleOutComes(20, 4),
              (std::vector<std::vector<int>>{{1, 1, 8, 10}, {5, 5, 5, 5}, {5, 5, 10}, {10, 10}}));
    for (int i = 0; i < 20; ++i) {
        // With the values listed above, four cards reach 40 at most. Nothing makes 41, so the
        // split passed in comes back unchanged.
        EXPECT_EQ(GetCardSplitData(4, 41, {1, 0, 0, 3}), (Split{1, 0, 0, 3}));
        // Grades 1 and 2 are allowed, so the two cards of grade 0 have to move. Where they land is
        // left to chance, hence the twenty rounds and the check of the sums: none outside, and
        // still three in total.
        const Split moved = MoveToAllowedGrades({2, 1, 0, 0}, {1, 2});
        EXPECT_EQ(moved[0] + moved[3], 0);
        EXPECT_EQ(moved[1] + moved[2], 3);
    }
}

TEST_F(MatchmakingTest, TheBotsOutValueFollowsThePot) {
    config.wicketRun = -5;
    config.batConfig = {{.categories = "Normal", .outValue = -8},
                        {.categories = "RARE", .outValue = -2, .type = "dual"}};
    Save();
    // A stadium takes wicketRun, and a pot without bats takes the Normal entry of the config. The
    // normalised pot finds its entry by category and type in any case of letters, as rare and DUAL
    // match RARE and dual.
    const std::pair<std::string_view, int> cases[] = {
        {kStadium, -5},
        {R"("is_bat":0)", -8},
        {R"("is_bat":1)", -6},
        {R"("is_bat":1,"is_normalize":true,"normalizeBatCategory":"rare","normalizeBatType":"DUAL")",
         -2},
        {R"("is_bat":1,"tournamentGroupType":"VRD","tournament_category":"BATTLE")", -3}};
    for (const auto& [pot, value] : cases) {
        Enter(pot);
        EXPECT_EQ(Store().GetAiOutValue(), value) << pot;
    }
}

TEST_F(MatchmakingTest, TheOpponentsSkillsAreWorkedOutHereAndNonsenseIsIgnored) {
    PlayerDataContainer sent{.name = "Asha", .mmr = 140, .oppoTeam = Store().Get_MyTeam_UPCList()};
    // A value that the sender could not have reached with this card: it must not survive the trip.
    sent.oppoTeam[0].skillProps.bt_perf_fast = 9000;
    PlayerDataContainer received;
    // The calls are chained on one object. The broken text and the mmr of the wrong type must
    // leave the 140 from the first call standing.
    received.ConvertFromJson(sent.Get_Json())
        .ConvertFromJson("<not json")
        .ConvertFromJson(R"({"mmr":"x"})");
    Store().Set_OpponentPlayerData(received);
    EXPECT_EQ(Store().Get_OpponentMMR(), 140);
    // The skill is worked out again from the card and its level 3, 40 + 2 * 3, and the 9000 is
    // dropped.
    EXPECT_FLOAT_EQ(Store().Get_OpponentTeam().at(0).skillProps.bt_perf_fast, 46);
    EXPECT_TRUE(Store().Get_OpponentBat().cardProperties);

    // One card short is not a playable team, so the answer is empty rather than a side of one.
    Store().opponentPlayerData.oppoTeam.pop_back();
    EXPECT_TRUE(Store().Get_OpponentTeam().empty());
}

TEST_F(MatchmakingTest, SidesAreBuiltFromBothPlayersCards) {
    // The number after # is the copy number. The one on the last card is far too long to join an
    // id.
    user.vrd_myTeamData = {OwnedCard("BA-RK-1", 0), OwnedCard("BW-RA-1", 6, "X#2"),
                           OwnedCard("BW-RK-1", 1, "X#99999999")};
    Save();
    const PlayerTeam theirs{
        {OwnedCard("BA-LG-1", 15, "Y#3"), OwnedCard("BW-EP-1", 8, "Y#2000000000")}};
    XMLGamePlayers& sides = BuildSides(GameData::kFormatPlayerVsPlayer, json::Write(theirs));

    // 221 with copy 2 becomes 2212, and 141 with copy 3 becomes 1413. The oversized copy numbers
    // are left out, so those cards keep their plain ids 211 and 231.
    EXPECT_EQ(sides.playerTeamPlayerIds, "111;2212;211;");
    EXPECT_EQ(sides.opponentTeamPlayerIds, "1413;231;");
    const MatchPlayer captain = sides.GetPlayerTeamCaptain();
    EXPECT_EQ(captain.name, "PLAYER BA-RK-1");
    // A step is 3, so level 0 lies one step below the range: 40 - 3 = 37.
    EXPECT_FLOAT_EQ(captain.bat_Spin, 37) << "level 0 is not raised here";
    EXPECT_EQ(captain.skillSprite.Name(), "ui_batsman");
    // Nobody was made wicket-keeper, and asking for him gives a blank player instead of an error.
    EXPECT_EQ(sides.GetOpponentTeamWicketKeeper(), MatchPlayer{});
    EXPECT_FLOAT_EQ(sides.GetOpponentPlayerFromId(1413).bat_Fast, 82);
    EXPECT_EQ(sides.GetMyCurrentTeam().players, sides.MyTeamPlayers);
    // What is kept for the next match holds the plain card id 141, without the copy number that
    // the side itself uses.
    EXPECT_THAT(Prefs::GetString(GameData::MP_OPPO_SQUAD_FOR_LEVEL_OVER),
                testing::HasSubstr(R"("PlayerId":"141","PlayerLevel":"15")"));

    // The list gives the order of play, followed by the captain's and the keeper's ids. No player
    // has the id 5, so that entry is skipped and two are left.
    sides.SetSavedMyTeamPlayers("211;5;111;", "211", "111");
    ASSERT_EQ(sides.MyTeam.players->size(), 2);
    EXPECT_TRUE(sides.MyTeamPlayers->at(0).isCaptain);
    EXPECT_TRUE(sides.MyTeamPlayers->at(1).isWicketKeeper);
    EXPECT_FALSE(sides.GetMyTeamPlayerFromId(211).isCaptain) << "the full squad stays as it was";
}

TEST_F(MatchmakingTest, EveryCardOfTheCatalogueCanTakeTheField) {
    // This is the catalogue that the game ships with, not the small one of the other tests, so a
    // card added there with a bad code or range is caught here.
    config = json::Read<ORVA_ConfigData>(files::Read(paths::Content() / "data/cards.json").value());
    for (const bool isVrd : {true, false}) {
        auto& team = isVrd ? user.vrd_myTeamData : user.nonVrdTeam;
        team.clear();
        for (const PlayerCard& card : isVrd ? config.vrdPlayerCards : config.nonVrdPlayerCards)
            team.push_back(OwnedCard(card.unique_id, 10));
        Save();
        // The two halves of the catalogue are read in different pots: the stadium one uses
        // nonVrdTeam.
        Enter(isVrd ? "" : kStadium);
        const XMLGamePlayers& sides =
            BuildSides(GameData::kFormatPlayerVsPlayer, json::Write(PlayerTeam{team}));
        // One card that can't be read makes the whole squad unusable, so the size shows at once
        // whether one failed.
        ASSERT_EQ(sides.OpponentTeamPlayers->size(), team.size());
        for (size_t i = 0; i < team.size(); ++i)
            EXPECT_EQ(sides.OpponentTeamPlayers->at(i).unique_id, team[i].cardId);
    }
}

TEST_F(MatchmakingTest, AnUnusableSquadGivesWayToTheBotsTeam) {
    Enter(R"("card_categories":{"RARE":1})");
    GameData::iAITeamID = 42;
    const std::string unknownCard =
        json::Write(PlayerTeam{{OwnedCard("BA-RK-1", 1), OwnedCard("ZZ-RK-1", 1)}});
    // The four squads fail at different stages: nothing sent, no valid JSON, valid JSON without
    // cards, and a good card beside one that the catalogue doesn't know.
    for (const std::string& squad : std::vector<std::string>{"", "{broken", "{}", unknownCard}) {
        const XMLGamePlayers& sides = BuildSides(GameData::kFormatPlayerVsPlayer, squad);
        // The only rare bowler, BW-RA-1 (221), is the user's own: a rookie stands in for him.
        EXPECT_EQ(sides.opponentTeamPlayerIds, "121;211;") << squad;
        EXPECT_EQ(sides.MyTeamPlayers->size(), 2);
    }
    GameData::iAITeamID = 43;
    EXPECT_THROW(BuildSides(GameData::kFormatScoreMode), std::out_of_range);
    // The id is a static that outlives this test, so it is put back for the tests that run after
    // it.
    GameData::iAITeamID = 0;
}

}  // namespace
}  // namespace game
