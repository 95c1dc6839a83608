/*
 * Keeps the graphics level in the preferences and turns it into a renderer quality and a set of
 * `GameData` switches. Each level stored here passes through `SetPropertiesBasedOnRAM`;
 * `SetQualityValue` only filters out repeats before it. The first level comes from the device's
 * memory and renderer, and a stored flag keeps that choice from being made again. On later runs
 * `Start` applies the stored level.
 */
#include "game/home/display/quality_settings_for_game.h"

#include "engine/render/quality.h"
#include "game/foundation/config/game_data.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

constexpr auto kLevelKey = "fyrLive_Quality";
constexpr auto kChosenKey = "Initial_Graphics_Set";
constexpr auto kLimitKey = "fyrLive_MaxOptions";
constexpr int kLastLevel = 5;
constexpr int kMegabytesForMedium = 3300, kMegabytesForHigh = 5100;

}  // namespace

REGISTER(QualitySettingsForGame);

void QualitySettingsForGame::Start() {
    // 0 means that no level has been chosen, so the switches are left as they are.
    if (StoredLevel() != 0) SetPropertiesBasedOnRAM(StoredLevel());
}

int QualitySettingsForGame::StoredLevel() {
    return platform::Prefs::GetInt(kLevelKey);
}

int QualitySettingsForGame::HighestLevel() {
    const int megabytes = platform::Services::GetDevice().facts.memoryMegabytes;
    // The limits belong to the higher level: 3299 MB gives Low, 3300 Medium, 5099 still Medium and
    // 5100 High.
    if (megabytes < kMegabytesForMedium) return kLow;
    return megabytes < kMegabytesForHigh ? kMedium : kHigh;
}

void QualitySettingsForGame::SetPropertiesBasedOnRAM(int level) {
    platform::Prefs::SetInt(kLevelKey, level);
    if (level < kLow || level > kLastLevel) return;
    GameData::realTimeShadowEnabled = GameData::fogEnabled = false;
    GameData::fireworkParticleEnabled = GameData::stumpLedEnabled = false;
    GameData::ballTrailEnabled = true;
    // Level 2 differs from level 1 in this switch alone; the other tests start at 3 or 4.
    GameData::adBoardAnimationEnabled = level > kLow;
    GameData::AudienceAnimationEnabled = level >= kMedium;
    GameData::alphaForAudienceEnabled = level >= kMedium;
    GameData::battingParticleEnabled = level >= kMedium;
    GameData::ambienceObjEnabled = level >= kHigh;
    // Levels 4 and 5 share Simple, 3 gets Fast, and 1 and 2 share Fastest.
    Quality::level = level >= kHigh     ? QualityLevel::Simple
                     : level == kMedium ? QualityLevel::Fast
                                        : QualityLevel::Fastest;
}

void QualitySettingsForGame::SetQualityValue(int level) {
    // A level that is already stored is not applied again; to force that, call
    // `SetPropertiesBasedOnRAM` directly.
    if (level != StoredLevel()) SetPropertiesBasedOnRAM(level);
}

int QualitySettingsForGame::FirstLevel() {
    const platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    // A phone's memory stands for its graphics chip. A desktop's says nothing of that, and a
    // software renderer there draws "High" at a third of the frames a second that batting needs.
    if (device.type == "Desktop" && device.HasSoftwareRenderer()) return kLow;
    return HighestLevel();
}

void QualitySettingsForGame::Initial_Graphicsetting() {
    if (platform::Prefs::HasKey(kChosenKey)) return;
    SetQualityValue(FirstLevel());
    // Set after the level, so a run cut short between the two chooses again next time.
    platform::Prefs::SetInt(kChosenKey, 1);
}

void QualitySettingsForGame::SetInitialQualityValue() {
    platform::Prefs::SetInt(kLimitKey, HighestLevel());
    SetPropertiesBasedOnRAM(HighestLevel());
}

}  // namespace game
