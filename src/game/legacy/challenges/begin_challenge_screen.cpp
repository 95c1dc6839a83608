/*
 * Fills a panel that states a challenge, shows or hides it, and hands control back through one
 * stored callback. A caller registers the callback and sets the texts before showing the panel; OK
 * then hides it and runs the callback.
 */
#include "game/legacy/challenges/begin_challenge_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"

namespace game {

REGISTER(BeginChallengeScreen);

void BeginChallengeScreen::RegisterCallback(BEGIN_CHALLENGE_SCREEN_CALLBACK value) {
    callback = std::move(value);
}

void BeginChallengeScreen::SetText(const std::string& message, const std::string& challenge,
                                   int challengeNum, const std::string& playerTeamType,
                                   const std::string& playerTeamId, const std::string& oppoTeamType,
                                   const std::string& oppoTeamId) {
    challengeNumber->SetText(fmt::format("CHALLENGE NO.{}", challengeNum));
    messageText->SetText(message);
    challengeText->SetText(challenge);
    TeamAName->SetText(playerTeamId);
    TeamBName->SetText(oppoTeamId);
    // Looked up once because two images show it: the player's own side and the challenge's flag.
    const Asset<Sprite> playerFlag = xmlGamePlayers->GetTeamFlag(playerTeamType, playerTeamId);
    TeamAFlag->SetSprite(playerFlag);
    TeamBFlag->SetSprite(xmlGamePlayers->GetTeamFlag(oppoTeamType, oppoTeamId));
    ChallengeTeamFlag->SetSprite(playerFlag);
}

void BeginChallengeScreen::Show(bool show) {
    node->SetActive(show);
}

void BeginChallengeScreen::OnOK() {
    MiscManager::PlayButtonClickSound();
    Show(false);
    // Comes after the hiding, so that a callback which shows this screen again is not undone. The
    // test is needed because calling an empty std::function throws.
    if (callback) callback();
}

}  // namespace game
