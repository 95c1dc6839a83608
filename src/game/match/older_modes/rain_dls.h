#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class MatchManager;

/// After the rain: the revised target, over the covers being taken off the square.
class RainDLS : public Behaviour {
public:
    /// Where a panel shows both sides and their scores.
    struct TeamTexts {
        const OptionalRef<ui::Label>&team1, &team1Score, &team2, &team2Score;
        const OptionalRef<ui::Image>&team1Flag, &team2Flag;
    };
    static void ShowTeams(const TeamTexts& texts, const std::string& team1CountryName,
                          const Asset<Sprite>& team1FlagSprite, const std::string& team1ScoreInfo,
                          const std::string& team2CountryName, const Asset<Sprite>& team2FlagSprite,
                          const std::string& team2ScoreInfo);

    /// Shown with any sleeping node above it.
    void Show(bool show);
    void SetTeam(const std::string& team1CountryName, const Asset<Sprite>& team1FlagSprite,
                 const std::string& team1ScoreInfo, const std::string& team2CountryName,
                 const Asset<Sprite>& team2FlagSprite, const std::string& team2ScoreInfo);
    void SetTargetInfo(const std::string& info);
    /// A copy of the covers where the model stands.
    void BringRainCover();
    /// The covers go, the break is over, and the players come back.
    void OnPerformDLS();
    Ref<Node> Cover() const { return RainCover; }

private:
    Ref<MatchManager> matchManager;
    Ref<Node> rainCover;
    OptionalRef<ui::Label> team1, team1Score, team2, team2Score, targetInfo;
    OptionalRef<ui::Image> team1Flag, team2Flag;
    std::string playerTeamId, oppoTeamId, winningTeamId;
    Ref<Node> RainCover;

    REFLECT(RainDLS, matchManager, rainCover, team1, team1Score, team2, team2Score, targetInfo,
            team1Flag, team2Flag, OnPerformDLS);
};

}  // namespace game
