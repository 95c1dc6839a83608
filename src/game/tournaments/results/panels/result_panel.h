#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/tournaments/results/level_over_data.h"

namespace engine {
struct Sprite;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

struct Tournament;

/// What every result shows: the verdict, the two players, and the user's innings.
class ResultPanel : public Behaviour {
public:
    /// Fills the panel without showing it.
    void Show_UI(const LevelOverData& data);

protected:
    static void ShowNumber(const Ref<ui::Label>& label, int number);
    /// Why a total can be below zero: "Out 2 times: -10 runs".
    static std::string WicketCostText(int dismissals, int runs);
    /// "+" and the XP that the configuration gives for that result.
    static std::string XpText(bool won);
    /// In place of a gain that the account does not keep.
    static constexpr std::string_view kNotCounted = "Not counted";
    /// What the server counted of a match whose answer could not be read.
    static constexpr std::string_view kPending = "Pending";
    /// Where the experience and the rating of a match that is not counted stand.
    static std::string_view UncountedText(const LevelOverData& data) {
        return data.awaitingServer ? kPending : kNotCounted;
    }
    /// Checks the team, with `button` held, and then goes to the matchmaking. `keep` gets the pot
    /// if it could be fetched again.
    void FindNewMatch(const Ref<ui::Button>& button, void (*keep)(const Tournament&));

    Ref<ui::Label> txt_TotalRun, txt_Wickets;

private:
    /// The rest, which differs by game mode.
    virtual void ShowDetails(const LevelOverData& data) = 0;

    Ref<ui::Image> img_ResultStatusIcon, img_Player, img_Opponent;
    Asset<Sprite> sprite_Victory, sprite_Defeat;
    /// Whatever goes with the one verdict or the other.
    std::vector<Ref<Node>> whenWon, whenLost;
    Ref<ui::Label> txt_PlayerName, txt_OpponentName, txt_PlayerRun, txt_OpponentRun;
    Ref<ui::Label> txt_4s, txt_6s;
    OptionalRef<ui::Label> txt_ConnectionStatus, txt_WicketCost;
    OptionalRef<ui::Image> img_TournamentIcon;

protected:
    REFLECT(ResultPanel, img_ResultStatusIcon, img_Player, img_Opponent, sprite_Victory,
            sprite_Defeat, whenWon, whenLost, txt_PlayerName, txt_OpponentName, txt_PlayerRun,
            txt_OpponentRun, txt_TotalRun, txt_4s, txt_6s, txt_Wickets, txt_ConnectionStatus,
            txt_WicketCost, img_TournamentIcon);
};

}  // namespace game
