/*
 * Keeps loaded assets alive in a map owned by the world, under a key made of path and type name.
 * The loading templates in the header enter assets through Keep, and GetAssetX hands out only what
 * is in the map. PlayAndRelease removes a clip that does not loop once it has played; the other
 * entries stay.
 */
#include "game/foundation/assets/addressables_extension.h"

#include <map>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace game {
namespace {

/// In the world, so that textures go before the graphics context does.
struct KeptAssets : System {
    void Run(Phase) override {}

    // A shared_ptr<void> still destroys the object by its real type, so one map can hold every
    // kind of asset.
    std::map<std::string, std::shared_ptr<void>> objects;
};

auto& Kept() {
    return World::Get<KeptAssets>().objects;
}

}  // namespace

bool AddressablesExtension::Keep(const std::string& key, std::shared_ptr<void> object) {
    if (!object) {
        log::Error("Failed to load {}", key);
        return false;
    }
    Kept()[key] = std::move(object);
    return true;
}

bool AddressablesExtension::IsKept(const std::string& key) {
    return Kept().contains(key);
}

void AddressablesExtension::AudioSourceSetup(const Asset<AudioClip>& clip,
                                             const AudioSourceData& data) {
    data.source->SetClip(clip);
    if (data.Loop) data.source->loop = *data.Loop;
    if (data.Volume) data.source->SetVolume(*data.Volume);
}

void AddressablesExtension::LoadAudioClip(const Asset<AudioClip>& reference, AudioSourceData data,
                                          ClipCallback loaded, ClipCallback unloaded) {
    StartDetached(PlayAndRelease(reference, data, std::move(loaded), std::move(unloaded)));
}

Routine AddressablesExtension::PlayAndRelease(Asset<AudioClip> reference, AudioSourceData data,
                                              ClipCallback loaded, ClipCallback unloaded) {
    const Asset<AudioClip> clip = co_await LoadAsset(reference);
    // The source is checked after the wait, since it may have gone in the meantime.
    if (!clip || !data.source) co_return;
    AudioSourceSetup(clip, data);
    if (loaded) loaded(clip);
    // A looping clip has no end to wait for, so it stays kept and `unloaded` is not called.
    if (data.Loop.value_or(false)) co_return;
    if (data.PlayOnLoad.value_or(false) && data.source) data.source->Play();

    co_await Seconds(clip->Length());
    // Sound runs in real time, which at the usual time scale is behind: let the clip end.
    const auto stillHeld = [&] { return data.source && data.source->Clip() == clip; };
    // Also ends when the source is gone or has been given another clip, so the release does not
    // hang on someone else's sound.
    co_await Until([&] { return !stillHeld() || !data.source->IsPlaying(); });
    Kept().erase(KeyOf(clip));
    // Cleared only if the source still holds this clip; one set by others in the meantime is left
    // alone.
    if (stillHeld()) data.source->SetClip(nullptr);
    if (unloaded) unloaded(clip);
}

}  // namespace game
