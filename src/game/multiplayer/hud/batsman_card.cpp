/*
 * Fills the card from a player's data, plays its entry animation and schedules the exit. Showing
 * another player meanwhile refills the card and restarts the wait.
 */
#include "game/multiplayer/hud/batsman_card.h"

#include <fmt/format.h>

#include "game/foundation/config/game_data.h"
#include "game/foundation/players/match_player.h"

namespace game {
namespace {

constexpr float kShowSeconds = 7, kFullSkill = 100;

}  // namespace

REGISTER(BatsmanCard);

void BatsmanCard::Show(const MatchPlayer& player) {
    txt_SelectedBatsmenName->SetText(player.name);
    txt_SelectedBatsmenLevel->SetText(std::to_string(player.levelNo));
    txt_SelectedBatsmenJNo->SetText(std::to_string(player.jerseyNum));
    for (const auto& [country, color] : GameData::JerseyTextColors_fyrLive) {
        if (country == player.country) txt_SelectedBatsmenJNo->SetColor(color);
    }
    if (const auto picture = Asset<Sprite>::Find("UI/Cards/Players/Unlocked/" + player.country))
        img_SelectedBatsmenPic->SetSprite(picture);
    // gradeVal counts from 0 and the sprite names from 1, so grade 0 loads grade_1.
    img_SelectedBatsmenGrade->SetSprite(
        Asset<Sprite>::Find(fmt::format("UI/Cards/CardGrade/grade_{}", player.gradeVal + 1)));

    const std::array skills{player.bat_Fast, player.bat_Medium, player.bat_Slow, player.bat_Spin,
                            player.bat_Swing};
    // A skill of 75 fills 0.75 of its bar. skillBars must keep the order of this array, and at()
    // throws if it has fewer than five.
    for (size_t i = 0; i < skills.size(); ++i)
        skillBars.at(i)->SetFillAmount(skills[i] / kFullSkill);

    anim_BatsmenData->SetTrigger("Entry");
    // Drops an exit still pending from the previous player, which would close this card early.
    CancelInvoke("Hide");
    Invoke("Hide", kShowSeconds);
}

}  // namespace game
