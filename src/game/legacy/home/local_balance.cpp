#include "game/legacy/home/local_balance.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/foundation/storage/my_xml_prefs.h"

namespace game {

REGISTER(LocalBalance);

void LocalBalance::Refresh() {
    shownVersion = version;
    // None stored yet reads as -1, which is no tokens to the player.
    coinsText->SetText(std::to_string(std::max(MyXMLPrefs::GetPrefsCoins(), 0)));
    tokensText->SetText(std::to_string(std::max(MyXMLPrefs::GetPrefsTokens(), 0)));
}

void LocalBalance::Update() {
    if (shownVersion != version) Refresh();
}

}  // namespace game
