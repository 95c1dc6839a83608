#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Group;
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class CameraManager;
class CommentryManager;
class MatchManager;

/// The older modes' match intro: the camera flies over the ground while the facts of the match
/// fade in, first the sides and the format, then the pitch and the weather.
class MatchIntroScene : public Behaviour {
public:
    /// Flies the camera's moves one after another, with the panels between them; `onFinished`
    /// follows the last.
    void Show();
    /// Hidden, it gives the match its screens back.
    void Enable(bool enable);
    void FillDetails();
    /// Named in place of the stored format: a live match that is shown this intro goes by the
    /// contest that its other screens name, such as its pot.
    void NameTheContest(std::string name);
    void SetRainProbability();
    /// "Clear Sky" to "Rain Expected", by the chance of rain in percent.
    static std::string Forecast(int rainProbability);
    /// The name at an index counted from 1; empty outside the list.
    static std::string NameAt(const std::vector<std::string>& names, int number);

    Signal<> onFinished;
    int RainProbability() const { return rainProbability; }

private:
    void Start() override;
    Routine Fly();
    Routine FadeIn(Ref<ui::Group> panel);

    std::vector<std::string> anims;
    Ref<Animator> camera;
    Ref<ui::Group> PanelMatchInfo, PanelPitchInfo;
    OptionalRef<Node> PanelPlayersList;
    Ref<MatchManager> matchManager;
    Ref<CameraManager> cameraManager;
    Ref<CommentryManager> commentryManager;
    OptionalRef<ui::Image> team1Flag, team2Flag;
    OptionalRef<ui::Label> team1Name, team2Name, matchType, stadium, oversText, difficultyText,
        pitchTypeText, matchTimeText, rainForecast;

    int formatID = 1;
    /// Empty for the stored format's name.
    std::string contest;
    std::string lastUsedPlayerTeam, lastUsedOpponentTeam, playerTeamType, opponentTeamType;
    int overs = 2, difficultyId = 1;
    std::string stadiumName;
    int pitchType = 1, matchTime = 1, rainProbability = 0, rainOver = 0;
    RoutineHandle flight;
    CutSceneStage stage;

    REFLECT(MatchIntroScene, anims, camera, PanelMatchInfo, PanelPitchInfo, PanelPlayersList,
            matchManager, cameraManager, commentryManager, team1Flag, team2Flag, team1Name,
            team2Name, matchType, stadium, oversText, difficultyText, pitchTypeText, matchTimeText,
            rainForecast, onFinished, Show);
};

}  // namespace game
