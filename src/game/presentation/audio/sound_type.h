/*
 * Keys by which SoundManager picks a Sound from its list.
 */
#pragma once

namespace game {

enum class SoundType { AudienceNoise, AudienceCheerup, BatsmanStroke, BatsmanLoft, StumpHit };

}  // namespace game
