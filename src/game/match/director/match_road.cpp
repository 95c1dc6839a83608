#include "game/match/director/match_road.h"

namespace game {

namespace {

MatchRoad*& InstalledRoad() {
    // In a function, so that an installation from another file's static initialiser finds it.
    static MatchRoad* road = nullptr;
    return road;
}

}  // namespace

MatchRoad* MatchRoad::Current() {
    MatchRoad* road = InstalledRoad();
    return road && road->IsOn() ? road : nullptr;
}

bool MatchRoad::Install(MatchRoad& road) {
    InstalledRoad() = &road;
    return true;
}

}  // namespace game
