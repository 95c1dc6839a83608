#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

/// A shot card's id as text, and as the number that is sent to the opponent.
enum class SpecialShotNames {
    MWL,
    SSS,
    WCV,
    SKS,
    PUS,
    CUS,
    SWH,
    NAS,
    COL,
    POP,
    RES,
    BUC,
    POS,
    BFS,
    SCL,
    LEG,
    SLS,
    PAS,
    SUS,
    LSD,
    KOCS,
    LLS,
    KS,
    SS,
    ECS,
    EGS,
    TMB,
    SAS,
    FS,
    RSS,
    HGS,
    RS,
    CS,
    PS,
    FSS,
    FLGH,
    SRS,
    HUC,
    WJS,
    TRS
};

/// A special shot's name, spoken and written.
struct SpecialShotMeta {
    SpecialShotNames shotName{};
    Asset<AudioClip> shotNameAudio;
    std::string title;

    REFLECT(SpecialShotMeta, shotName, shotNameAudio, title);
};

class SpecialShotData : public Behaviour {
public:
    /// An empty record for a shot that is not listed.
    SpecialShotMeta Find(SpecialShotNames shot) const;

private:
    std::vector<SpecialShotMeta> SpecialShotMetas;

    REFLECT(SpecialShotData, SpecialShotMetas);
};

}  // namespace game
