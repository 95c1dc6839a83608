#include "game/legacy/home/classic_progress_stage.h"

#include "engine/scene/scenes.h"
#include "game/foundation/storage/classic_player.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/foundation/storage/preference_utility.h"
#include "game/legacy/tournaments/tournament_unlocks.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(ClassicProgressStage);

void ClassicProgressStage::Start() {
    Stage();
    scenes::Load(next);
}

void ClassicProgressStage::Stage() const {
    // As the title screen leaves it, which a scene opened in its place skips.
    ClassicPlayer::StoreGuest();
    for (const Figure& figure : figures) platform::Prefs::SetInt(figure.key, figure.value);
    for (const int cup : cups) {
        if (!TournamentUnlocks::IsUnlocked(cup)) TournamentUnlocks::Unlock(cup);
    }
    // The level follows the experience among the figures.
    PreferenceUtility::SetCurrentXPLevel();
    MyXMLPrefs::SavePrefsCoins(coins);
    MyXMLPrefs::SavePrefsTokens(tokens);
    MyXMLPrefs::SetPrefsTokensUsed(0);
}

}  // namespace game
