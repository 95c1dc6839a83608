/*
 * Reads the stored match choices on waking and sets the pitch type, the stand buildings, the grass
 * path and the crowd from them. The stadium id decides nearly all of this, so it is read before
 * HasStands is first asked. The rain is separate, and follows its callers.
 */
#include "game/presentation/stadium/stadium_manager.h"

#include "engine/scene/node.h"
#include "game/foundation/config/game_data.h"
#include "platform/storage/prefs.h"

namespace game {

namespace {

constexpr std::string_view kStreet = "3", kSchool = "12", kClub = "13";
constexpr int kRoughPitch = 4;
constexpr float kCrowdDelaySeconds = 0.6f;

// Ids 1 to 30 each stand in exactly one set, so the order of the search makes no difference. A new
// ground should be added to one set only.
const std::map<std::string_view, std::set<std::string_view>> kStadiumsByPattern = {
    {"p1", {"1", "2", "6", "7", "11", "17", "21", "22", "27"}},
    {"p2", {"4", "5", "8", "9", "16", "18", "19", "23", "24", "28", "29"}},
    {"p3", {"10", "14", "15", "20", "25", "26", "30"}},
    {"street1", {kStreet}},
    {"school1", {kSchool}},
    {"club1", {kClub}},
};

}  // namespace

REGISTER(StadiumManager);

void StadiumManager::LoadStadium() {
    formatID = platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 0);
    stadiumId = platform::Prefs::GetString(GameData::PREFS_SELECTED_STADIUM, "1");
    pitchType = platform::Prefs::GetInt(GameData::PREFS_PITCH_TYPE, 1);
    matchTimeId = 1;
    // These two grounds override the stored pitch. The club ground has no stands either, yet it
    // keeps the stored one.
    if (stadiumId == kStreet || stadiumId == kSchool) pitchType = kRoughPitch;

    for (const auto& building : {OriginalCommentaryBox, OriginalScoreboard}) {
        if (building) building->SetActive(HasStands());
    }
    for (const auto& [pattern, stadiums] : kStadiumsByPattern) {
        // For stadium 12 this gives the resource path followed by "school1". An id found in no set
        // leaves the path as it was.
        if (stadiums.contains(stadiumId)) grassPatternPath = ResourcePath + std::string(pattern);
    }
    if (HasStands()) StartRoutine(DelayAndDo());
}

Routine StadiumManager::DelayAndDo() {
    // The crowd is switched on only after this wait, and at grounds without stands the routine
    // isn't started.
    co_await Seconds(kCrowdDelaySeconds);
    EnableAudienceAnim(true);
}

bool StadiumManager::HasStands() const {
    return stadiumId != kStreet && stadiumId != kSchool && stadiumId != kClub;
}

void StadiumManager::EnableAudienceAnim(bool enable) {
    // The check comes before `audience` is touched, so the call does nothing at a ground without
    // stands.
    if (HasStands()) audience->enable = enable;
}

void StadiumManager::StartRain(float intensity) {
    // Calling this again while it rains just changes the strength.
    Rain->SetActive(true);
    Rain->SetAlpha(intensity);
}

void StadiumManager::StopRain() {
    Rain->SetActive(false);
}

}  // namespace game
