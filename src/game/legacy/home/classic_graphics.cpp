/*
 * Translates the three graphics levels into the renderer's named qualities and works out a first
 * level from the device's facts. Apply is the one method here that changes the renderer and stores
 * the level; FirstLevel merely computes one, so its caller has to apply it.
 */
#include "game/legacy/home/classic_graphics.h"

#include "engine/core/text.h"
#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "game/foundation/config/game_data.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

void SelectQuality(std::string_view name) {
    // An unknown name leaves the quality as it is.
    if (const int index = ClassicGraphics::GetQualityIndex(name); index >= 0) {
        // The index is cast straight to the enum, so Quality::kNames must keep the order of
        // QualityLevel.
        Quality::level = static_cast<QualityLevel>(index);
    }
}

void SwitchFogOff() {
    // Cleared as a pair, so that the engine's flag and the game's own do not disagree.
    Environment::fogEnabled = false;
    GameData::fogEnabled = false;
}

}  // namespace

int ClassicGraphics::StoredLevel() {
    // The first kHigh is the fallback; the other two values bound the accepted range.
    return GameData::StoredInRange(kLevelKey, kHigh, kLow, kHigh);
}

void ClassicGraphics::Apply(int level) {
    switch (level) {
        case kHigh: SelectQuality("Simple"); break;
        case kMedium:
            SelectQuality("Fast");
            SwitchFogOff();
            break;
        case kLow:
            SwitchFogOff();
            SelectQuality("Fastest");
            break;
        // Leaves before the store below, so an invalid level cannot overwrite a valid one.
        default: return;
    }
    platform::Prefs::SetInt(kLevelKey, level);
}

int ClassicGraphics::GetQualityIndex(std::string_view name) {
    for (size_t i = 0; i < Quality::kNames.size(); ++i) {
        if (text::EqualsIgnoringCase(Quality::kNames[i], name)) return static_cast<int>(i);
    }
    return -1;
}

int ClassicGraphics::LevelForProcessors(int processors) {
    // 8 processors or more give High, 5 to 7 Medium, and 4 or fewer Low.
    if (processors >= 8) return kHigh;
    return processors >= 5 ? kMedium : kLow;
}

int ClassicGraphics::FirstLevel() {
    const platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    // Processors say nothing of the graphics chip that a desktop lacks: drawing "High" on them
    // halves the frames of a match.
    if (device.type == "Desktop" && device.HasSoftwareRenderer()) return kLow;
    return LevelForProcessors(GetProcessorCount());
}

int ClassicGraphics::GetProcessorCount() {
    return platform::Services::GetDevice().facts.processorCount;
}

}  // namespace game
