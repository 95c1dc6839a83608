/*
 * Fills the parts that every result shares, then hands over to the game mode's panel for the rest.
 * It also gives those panels their common wording for numbers, experience and wicket costs. The
 * search for another match lives here too: it ties a button and the busy display to the server
 * check, and lets each mode choose how the fetched pot is kept.
 */
#include "game/tournaments/results/panels/result_panel.h"

#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/pictures/player_info_access_table.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/pot_pictures.h"
#include "game/tournaments/results/next_match.h"

namespace game {
namespace {

Asset<Sprite> AvatarOf(int index) {
    constexpr int kStandIn = 1;
    // An index without a picture in the table falls back to avatar 1.
    const bool known =
        PlayerInfoAccessTable::Instance()->AvatarSprites.contains(std::to_string(index));
    return PlayerInfoAccessTable::Avatar(known ? index : kStandIn);
}

}  // namespace

void ResultPanel::Show_UI(const LevelOverData& data) {
    img_ResultStatusIcon->SetSprite(data._isWon ? sprite_Victory : sprite_Defeat);
    for (const Ref<Node>& part : whenWon) part->SetActive(data._isWon);
    for (const Ref<Node>& part : whenLost) part->SetActive(!data._isWon);

    img_Player->SetSprite(AvatarOf(data.profileIndex_Player));
    img_Opponent->SetSprite(AvatarOf(data.profileIndex_opponent));
    txt_PlayerName->SetText(data.playerName);
    txt_OpponentName->SetText(data.opponentName);
    txt_OpponentRun->SetText(data.totalRun_Opponent);
    ShowNumber(txt_PlayerRun, data.totalRun_Player);
    ShowNumber(txt_TotalRun, data.totalRun_Player);
    ShowNumber(txt_4s, data.total_4s_hit);
    ShowNumber(txt_6s, data.total_6s_hit);
    ShowNumber(txt_Wickets, data.total_Wickets_hit);
    if (txt_WicketCost) {
        txt_WicketCost->SetActive(data.wicketRuns < 0);
        // `wicketRuns` is negative when wickets cost runs, and the text has its own minus sign, so
        // the value is turned round: 2 wickets and -10 become "Out 2 times: -10 runs".
        txt_WicketCost->SetText(WicketCostText(data.wicketsLost, -data.wicketRuns));
    }

    if (txt_ConnectionStatus) {
        // A result still awaiting the server says why, won or lost: the tiles say only
        // "Pending".
        const bool told = data._isWon || data.awaitingServer;
        txt_ConnectionStatus->SetActive(told && !data.disConnectionMessage.empty());
        txt_ConnectionStatus->SetText(text::Upper(data.disConnectionMessage));
    }
    if (img_TournamentIcon) ShowPotPicture(DataBankManager::Instance()->Pot(), img_TournamentIcon);
    // This comes last so that a mode can write over the shared labels, as the rain rule does with
    // the total.
    ShowDetails(data);
}

std::string ResultPanel::WicketCostText(int dismissals, int runs) {
    if (dismissals == 1) return fmt::format("Out once: -{} runs", runs);
    return fmt::format("Out {} times: -{} runs", dismissals, runs);
}

void ResultPanel::ShowNumber(const Ref<ui::Label>& label, int number) {
    label->SetText(std::to_string(number));
}

std::string ResultPanel::XpText(bool won) {
    const XPMMRConfig& table = DataBankManager::Instance()->Config().xp_mmr_config;
    return fmt::format("+{}", won ? table.xp_win : table.xp_lose);
}

void ResultPanel::FindNewMatch(const Ref<ui::Button>& button, void (*keep)(const Tournament&)) {
    // The routine outlives this call while it waits for the server, so the button and `keep` are
    // captured by value.
    const auto hold = [button](bool held) {
        button->SetInteractable(!held);
        menu::ShowBusy(held);
    };
    StartTask(next_match::CheckTeam(hold, [keep](const std::optional<Tournament>& pot) {
        // A pot that couldn't be fetched again skips `keep`, but matchmaking still loads.
        if (pot) keep(*pot);
        next_match::LoadMatchmaking();
    }));
}

}  // namespace game
