/*
 * Declares a panel that is driven from outside: its owner passes in the texts and a callback, and
 * the panel reports nothing but its OK.
 */
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

class XMLGamePlayers;

/// States a challenge and its two teams before its match.
class BeginChallengeScreen : public Behaviour {
public:
    using BEGIN_CHALLENGE_SCREEN_CALLBACK = std::function<void()>;

    // There is one slot, so a later registration replaces the earlier one.
    void RegisterCallback(BEGIN_CHALLENGE_SCREEN_CALLBACK callback);
    // The team ids double as the names shown; the types serve just to find the flags.
    void SetText(const std::string& message, const std::string& challengeText, int challengeNum,
                 const std::string& playerTeamType, const std::string& playerTeamId,
                 const std::string& oppoTeamType, const std::string& oppoTeamId);
    void Show(bool show);
    void OnOK();

private:
    Ref<ui::Label> messageText, challengeText, challengeNumber, TeamAName, TeamBName;
    Ref<ui::Image> TeamAFlag, TeamBFlag, ChallengeTeamFlag;
    Ref<XMLGamePlayers> xmlGamePlayers;
    // Set by code and not among the reflected members; while it is empty, OK merely hides the
    // panel.
    BEGIN_CHALLENGE_SCREEN_CALLBACK callback;

    REFLECT(BeginChallengeScreen, messageText, challengeText, challengeNumber, TeamAName, TeamBName,
            TeamAFlag, TeamBFlag, ChallengeTeamFlag, xmlGamePlayers, Show, OnOK);
};

}  // namespace game
