/*
 * Turns a rating into a badge and a title, both through DivisionOf. Only the object that becomes
 * the instance is kept across scenes.
 */
#include "game/multiplayer/records/mmr_info.h"

#include "engine/render/sprite.h"

namespace game {

REGISTER(MmrInfo);

void MmrInfo::Awake() {
    if (BecomeInstance()) KeepAcrossScenes(this);
}

Asset<Sprite> MmrInfo::GetMmrBatch(int value) const {
    log::Info("mmr batch value check {}", value);
    const Asset<Sprite> badge = DivisionOf(value).divisonBatch;
    return badge || mmrBatches.mmrDivisions.empty() ? badge
                                                    : mmrBatches.mmrDivisions.front().divisonBatch;
}

std::string MmrInfo::GetMmrTitle(int value) const {
    return enums::Name(DivisionOf(value).division);
}

// Relies on ascending order. With divisions 0–99 and 150–199, 120 gives the first and 250 the
// second. An empty list gives a default division, titled Beginner.
MmrDivision MmrInfo::DivisionOf(int value) const {
    const std::vector<MmrDivision>& divisions = mmrBatches.GetMmrDivisionsList();
    MmrDivision nearest = divisions.empty() ? MmrDivision{} : divisions.front();
    for (const MmrDivision& division : divisions) {
        if (value < division.lowerBound) continue;
        if (value <= division.upperBound) return division;
        nearest = division;
    }
    return nearest;
}

}  // namespace game
