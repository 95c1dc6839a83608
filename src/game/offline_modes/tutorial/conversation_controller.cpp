#include "game/offline_modes/tutorial/conversation_controller.h"

#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr const char* kCheckpoints[] = {"WelcomeMainScreen", "MatchMakingFirstTime", "KitBagOpen",
                                        "OpenByGems", "HelpContent"};

}  // namespace

REGISTER(ConversationController);

void ConversationController::EnableTutorial(bool value) {
    if (value) platform::Prefs::SetInt("MainScreenVrdShown", 0);
    platform::Prefs::SetInt("IsTutorialEnabled", value ? 1 : 0);
    for (const char* checkpoint : kCheckpoints) platform::Prefs::SetInt(checkpoint, value ? 0 : 1);
}

}  // namespace game
