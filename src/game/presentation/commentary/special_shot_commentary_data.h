#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "game/prelude.h"

namespace game {

/// What is said around the name of a special shot. One line is drawn from each list.
struct SpecialShotCommentaryData {
    struct ThreePartsCommentary {
        std::vector<Asset<AudioClip>> startComments, endComments;
        REFLECT(ThreePartsCommentary, startComments, endComments);
    };
    struct TwoPartsCommentary {
        std::vector<Asset<AudioClip>> startComments;
        REFLECT(TwoPartsCommentary, startComments);
    };

    ThreePartsCommentary threePartsCommentary;
    TwoPartsCommentary twoPartsCommentary;

    REFLECT(SpecialShotCommentaryData, threePartsCommentary, twoPartsCommentary);
};

}  // namespace game
