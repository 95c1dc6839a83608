#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "game/foundation/util/singleton.h"
#include "game/prelude.h"

namespace game {

/// The members' names are the flag ids.
enum class Countries { AU, BD, EN, IN, NZ, PK, SA, SL, WI, AF };

struct PlayerInfoSprites {
    std::vector<Asset<Sprite>> avatarSprites;
    /// In the order of `Countries`.
    std::vector<Asset<Sprite>> flagSprites;

    REFLECT(PlayerInfoSprites, avatarSprites, flagSprites);
};

/// The pictures of users' avatars and flags. It lives across scenes.
class PlayerInfoAccessTable : public Singleton<PlayerInfoAccessTable> {
public:
    /// By the avatar's index in decimal, and by flag id.
    std::map<std::string, Asset<Sprite>> AvatarSprites, FlagSprites;

    /// An index without a picture gives the first avatar.
    static Asset<Sprite> Avatar(int index);
    /// An id without a picture gives the flag that new users start with.
    static Asset<Sprite> Flag(const std::string& flagId);

    void Initialize();

private:
    void Awake() override;

    PlayerInfoSprites playerInfoSprites;

    REFLECT(PlayerInfoAccessTable, playerInfoSprites);
};

}  // namespace game
