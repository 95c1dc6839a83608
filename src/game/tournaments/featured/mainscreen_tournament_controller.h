#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/tournament_replies.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class PracticeMode_TeamManager;

/// The home screen's featured tournament, and its way into a practice match.
class Mainscreen_TournamentController : public Behaviour {
public:
    void Set_TournamentStatus(const Tournament& pot);
    void Set_PracticeMode_Torunament();
    void Show_NoPracticeMatchFound();

private:
    void Start() override;
    void OnHomeData(const std::optional<HomeScreenData>& data);
    Routine CountDown(Tournament pot);
    void OnPracticePot(std::optional<Tournament> pot);

    Ref<PracticeMode_TeamManager> mpractModeTeamManager;
    Ref<ui::Label> txt_timeRemaining, txt_TitleOfTournamentButton;
    Ref<ui::Image> TournamentImage;
    Ref<Node> bgParticleEffect;
    HomeScreenData m_HomeScreenData;
    RoutineHandle countdown;

    REFLECT(Mainscreen_TournamentController, mpractModeTeamManager, txt_timeRemaining,
            txt_TitleOfTournamentButton, TournamentImage, bgParticleEffect,
            Set_PracticeMode_Torunament);
};

}  // namespace game
