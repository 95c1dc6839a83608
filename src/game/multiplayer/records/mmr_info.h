#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "game/foundation/util/singleton.h"

namespace engine {
struct Sprite;
}

namespace game {

/// A member's name is the title that is shown.
enum class Divisions {
    Beginner,
    Trainee,
    Amateur,
    Contender,
    SemiPro,
    Pro,
    Achiever,
    Challenger,
    PinchHitter,
    Slogger,
    Blaster,
    Trendsetter,
    Playmaker,
    Headliner,
    Opener,
    Stalwart,
    Maestro,
    Revolutionary,
    Hero,
    Veteran,
    ViceCaptain,
    Captain,
    Champion,
    Paragon,
    Icon,
    Star,
    Superstar,
    Demigod,
};

struct MmrDivision {
    Divisions division = Divisions::Beginner;
    int lowerBound = 0, upperBound = 0;  ///< Both included.
    Asset<Sprite> divisonBatch;          ///< The badge.

    REFLECT(MmrDivision, division, lowerBound, upperBound, divisonBatch);
};

struct MmrBatches {
    std::vector<MmrDivision> mmrDivisions;  ///< Lowest first.

    const std::vector<MmrDivision>& GetMmrDivisionsList() const { return mmrDivisions; }

    REFLECT(MmrBatches, mmrDivisions);
};

/// Names a matchmaking rating. One that no division covers counts for the nearest below it, or
/// for the first. It outlives scenes.
class MmrInfo : public Singleton<MmrInfo> {
public:
    /// A division without a badge shows the first one's.
    Asset<Sprite> GetMmrBatch(int value) const;
    std::string GetMmrTitle(int value) const;

private:
    void Awake() override;
    MmrDivision DivisionOf(int value) const;

    MmrBatches mmrBatches;

    REFLECT(MmrInfo, mmrBatches);
};

}  // namespace game
