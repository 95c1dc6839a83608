/*
 * On waking, puts one shared material on the listed pitch renderers and then gives it the texture
 * for the pot's pitch type. Without a pot, or without the material, the pitch stays as it is.
 */
#include "game/presentation/stadium/stadium_pitch_texture_changer.h"

#include "engine/core/log.h"
#include "game/presentation/stadium/session_pot.h"

namespace game {

REGISTER(StadiumPitchTextureChanger);

void StadiumPitchTextureChanger::SetPitchTexture() {
    const std::optional<Tournament> pot = SessionPotForTextures();
    if (!pot) return;
    if (!pitchAssetReference.Get()) {
        return log::Error("We are getting null refrecne from assetLoader on Pitchmaterial");
    }
    for (const Ref<Renderer>& pitch : meshRenderer_Pitch) pitch->SetMaterial(pitchAssetReference);

    // The order must follow the numbers of the pitch type: 0 is normal, 1 green, 2 dry. Any other
    // number throws at `at`.
    const std::array byPitchType = {normalTexture, greenTexture, dryTexture};
    const Asset<Texture>& texture = byPitchType.at(static_cast<size_t>(pot->Get_PitchType()));
    // The renderers already have the material by now, so a missing texture leaves it with the one
    // it had.
    if (!texture.Get()) return log::Error("Failed to load the Texture");
    pitchAssetReference->texture = texture;
}

}  // namespace game
