#pragma once

#include "engine/core/json_records.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {

/// A master card with one range for every skill of its role ("BW" bowls, any other bats).
inline PlayerCard MasterCard(const std::string& code, CardLevel grade,
                             const std::string& range = "40/82") {
    const bool bowls = code.starts_with("BW");
    PlayerCard card;
    card.name = "Player " + code;
    card.unique_id = code;
    card.id = card.getId();
    card.card_grade = grade;
    card.cur_level = 1;
    card.country = "NZ";
    card.jerseynum = "7";
    (bowls ? card.bowlingskill : card.battingskill) = 55;
    card.bt_perf_fast = card.bt_perf_med = card.bt_perf_slow = card.bt_perf_spin =
        card.bt_perf_swing = bowls ? "0/0" : range;
    card.bow_tech_fast = card.bow_tech_med = card.bow_tech_slow = card.bow_tech_spin =
        card.bow_tech_swing = bowls ? range : "0/0";
    return card;
}

inline SaveCardData OwnedCard(const std::string& code, int level, const std::string& name = "") {
    SaveCardData card;
    card.orva_id = "owned-" + code;
    card.cardId = code;
    card.name = name;
    card.level = card.cardProperties.currentLevel = level;
    return card;
}

/// A session store without a server. Both economies have a batsman and a bowler of each grade
/// ("BA-RK-1" to "BW-LG-1"), and the user has one of each role in both teams.
class SessionTest : public ServicesTest {
protected:
    SessionTest() {
        StartServices();
        Build(R"(<Node name="Store"><DataBankManager/></Node>)");
        int grade = 0;
        for (const std::string code : {"RK", "RA", "EP", "LG"}) {
            for (const std::string role : {"BA-", "BW-"})
                config.vrdPlayerCards.push_back(MasterCard(role + code + "-1", CardLevel(grade)));
            ++grade;
        }
        config.nonVrdPlayerCards = config.vrdPlayerCards;
        config.teamStrengthMultiplayer = {1, 2, 3, 4};
        user.vrd_myTeamData = user.nonVrdTeam = {OwnedCard("BA-RK-1", 3), OwnedCard("BW-RA-1", 5)};
        Save();
    }

    static DataBankManager& Store() { return *DataBankManager::Instance(); }
    /// Hands `user` and `config` to the store.
    void Save() {
        Store().SetUserData(user);
        Store().SetConfigData(config);
    }
    /// Makes the pot, given as JSON members, the session's.
    static void Enter(std::string_view members) {
        Store().EncryptSessionTournamentData(
            json::Read<Tournament>(fmt::format("{{{}}}", members)));
    }

    static constexpr std::string_view kStadium =
        R"("tournamentGroupType":"NONVRD","tournament_category":"BATTLE")";

    ORVA_UserData user;
    ORVA_ConfigData config;
};

}  // namespace game
