/*
 * Turns the two picture lists into maps keyed by text, once, when the surviving instance wakes.
 * The static lookups read those maps through the instance, so it must exist before they are
 * called.
 */
#include "game/home/pictures/player_info_access_table.h"

namespace game {
namespace {

Asset<Sprite> Pick(const std::map<std::string, Asset<Sprite>>& table, const std::string& key,
                   const std::string& otherwise) {
    // Falls back to the default key, and gives null if that has no picture either.
    const auto found = table.find(table.contains(key) ? key : otherwise);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

REGISTER(PlayerInfoAccessTable);

void PlayerInfoAccessTable::Awake() {
    if (!BecomeInstance()) return;
    KeepAcrossScenes(this);
    Initialize();
}

void PlayerInfoAccessTable::Initialize() {
    for (int index = 0; const Asset<Sprite>& avatar : playerInfoSprites.avatarSprites) {
        AvatarSprites[std::to_string(index++)] = avatar;
    }
    for (int index = 0; const Asset<Sprite>& flag : playerInfoSprites.flagSprites) {
        // Position decides the id: the third flag gets the key EN. The list must therefore not be
        // longer than `Countries`.
        FlagSprites[enums::Name(static_cast<Countries>(index++))] = flag;
    }
}

Asset<Sprite> PlayerInfoAccessTable::Avatar(int index) {
    return Pick(Instance()->AvatarSprites, std::to_string(index), "0");
}

Asset<Sprite> PlayerInfoAccessTable::Flag(const std::string& flagId) {
    return Pick(Instance()->FlagSprites, flagId, enums::Name(Countries::IN));
}

}  // namespace game
