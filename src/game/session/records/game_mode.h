#pragma once

namespace game {

/// VRD is the side of the tradeable cards; PlayStore is the stadium list, played with free cards.
enum class GameMode { None, VRD, NonVrd, OneVsOne, PracticeMode, PlayStore, WorldCup };

enum class RoomType { Public, Private, Custom };

}  // namespace game
