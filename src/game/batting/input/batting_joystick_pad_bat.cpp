/*
 * Settles which values the team's bat has and how far it scatters the ball. LoadTeamBat picks a
 * source by game mode and copies the result into the pad's fields, which the getters then hand
 * out. The rarity and type it stores choose the spread, and BatDeviationAngle draws a random angle
 * within that. LoadTeamBat therefore has to run before the others are asked.
 */
#include "engine/core/text.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/match/match_mode.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr int kMostPowerUps = 3;
constexpr float kPlainSpread = 40, kUniqueDualSpread = 5;

/// For a side without a bat card.
BatConfig PlainBat(int powerUps, int outValue = -6) {
    return {.powerup = powerUps, .outValue = outValue, .maxSixDistance = 80, .minSixDistance = 75};
}

BatConfig ValuesOf(const BatCardData& card, const DataBankManager& store) {
    // Properties alone are not enough: the card also needs an orva_id, or the pot must be
    // normalized. Otherwise the configured "normal" bat applies, and failing that a plain one
    // without power-ups.
    if (card.cardProperties && (!card.orva_id.empty() || store.Pot().is_normalize)) {
        const BatCardProperties& bat = *card.cardProperties;
        return {.powerup = bat.powerup,
                .outValue = bat.outValue,
                .maxSixDistance = bat.maxSixDistance,
                .minSixDistance = bat.minSixDistance};
    }
    for (const BatConfig& bat : store.Config().batConfig) {
        if (text::EqualsIgnoringCase(bat.categories, "normal")) return bat;
    }
    return PlainBat(0);
}

/// The width, in degrees, of the fan into which the bat sends the ball.
float SpreadOf(BatRarity rarity, BatType type) {
    const BatCardProperties bat =
        DataBankManager::Instance()->User().vrd_myTeamBatData.cardProperties.value_or(
            BatCardProperties());
    const auto range = static_cast<float>(bat.swipeAngleDeviationRange);
    // The weaker the better of the two powers, the wider the fan. For Rare with powers 81 and 77
    // and a range of 10 it is (95 - 81) / 2 + 10 = 17 degrees. The cast comes before the division,
    // so half degrees survive.
    const auto shortOf = [&](int fullPower) {
        return static_cast<float>(fullPower -
                                  std::max(bat.player_1_bat_power, bat.player_2_bat_power)) /
                   2 +
               range;
    };
    using enum BatRarity;
    switch (rarity) {
        case Rare:
        case SuperRare: return shortOf(95);
        case UltraRare: return range;
        case Immortal: return 0;
        case Standard: return shortOf(50);
        case Unique: return type == BatType::Dual ? kUniqueDualSpread : shortOf(95);
        case Premium: return shortOf(85);
        case Superior: return shortOf(65);
        default: return kPlainSpread;
    }
}

}  // namespace

void BattingJoystickPad::LoadTeamBat() {
    DataBankManager& store = *DataBankManager::Instance();
    // Stays in force in World Cup mode, where neither branch below runs.
    BatConfig values = PlainBat(kMostPowerUps);
    if (store.GetCurrentGameMode() == GameMode::PlayStore) {
        // Caps what the user owns: 5 power-ups count as 3.
        values = PlainBat(std::min(store.User().nonVrd2xPowerup, kMostPowerUps),
                          store.Config().wicketRun);
    } else if (!IsWorldCupMode()) {
        teamBat = store.Get_TeamBat();
        values = ValuesOf(teamBat, store);
        // Without properties, rarity and type keep the values they had. With them both come from
        // the card, even where ValuesOf fell back to the normal bat.
        if (teamBat.cardProperties) {
            batRarity = DataBankManager::Get_BatRarity(teamBat.cardProperties->bat_category);
            batType = DataBankManager::Get_batType(teamBat.cardProperties->bat_type);
        }
    }
    teamBatPowerCount = values.powerup;
    teamBatOutValue = values.outValue;
    teamBatMinSixValue = values.minSixDistance;
    teamBatMaxSixValue = values.maxSixDistance;
}

float BattingJoystickPad::Spread() const {
    return SpreadOf(batRarity, batType);
}

float BattingJoystickPad::BatDeviationAngle(float angle) {
    const float spread = Spread();
    // Depends on the declared order of BatRarity. From Standard to Superior actualDeviation is
    // left untouched, so GetActualDeviation goes on returning its earlier value.
    const bool widensCatches = batRarity < BatRarity::Standard || batRarity > BatRarity::Superior;
    if (widensCatches) actualDeviation = spread;
    // Half the spread to either side: 180 with a spread of 40 lands between 160 and 200.
    return angle + Random().Range(-0.5f, 0.5f) * spread;
}

int BattingJoystickPad::GetOpponentPowerUpsCounts() {
    // Outside online modes no opponent's card is looked up and the full number is assumed.
    if (!IsOnlineMode()) return kMostPowerUps;
    return DataBankManager::Instance()
        ->Get_OpponentBat()
        .cardProperties.value_or(BatCardProperties())
        .powerup;
}

}  // namespace game
