#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// Loads assets ahead of their use and keeps them over scene changes. A reference is an `Asset`
/// that has only been named so far.
class AddressablesExtension {
public:
    /// What is absent stays as the source has it.
    struct AudioSourceData {
        Ref<AudioSource> source;
        std::optional<bool> Loop;
        std::optional<float> Volume;
        std::optional<bool> PlayOnLoad;
    };
    using ClipCallback = std::function<void(const Asset<AudioClip>&)>;

    /// Ends in a later frame; unset when the asset is missing or damaged.
    template <class T>
    static Task<Asset<T>> LoadAsset(Asset<T> reference) {
        co_await NextFrame();
        co_return Keep(KeyOf(reference), reference.Shared()) ? reference : Asset<T>();
    }

    /// The same without waiting.
    template <class T>
    static void LoadAssetX(
        const Asset<T>& reference,
        std::type_identity_t<std::function<void(const Asset<T>&)>> callback = {}) {
        StartDetached(LoadAndTell(reference, std::move(callback)));
    }

    /// Unset unless it has been loaded here.
    template <class T>
    static Asset<T> GetAssetX(const Asset<T>& reference) {
        return IsKept(KeyOf(reference)) ? reference : Asset<T>();
    }

    /// Loads the clip into the source. Unless it loops, it is released again after its length in
    /// scaled time, which leaves the source without it. Neither callback runs if it is missing.
    static void LoadAudioClip(const Asset<AudioClip>& reference, AudioSourceData data,
                              ClipCallback loaded = {}, ClipCallback unloaded = {});
    static void AudioSourceSetup(const Asset<AudioClip>& clip, const AudioSourceData& data);

private:
    template <class T>
    static std::string KeyOf(const Asset<T>& reference) {
        return reference.Path() + ":" + std::string(TypeName<T>());
    }
    template <class T>
    static Routine LoadAndTell(Asset<T> reference, std::function<void(const Asset<T>&)> callback) {
        const Asset<T> loaded = co_await LoadAsset(reference);
        if (callback) callback(loaded);
    }
    static Routine PlayAndRelease(Asset<AudioClip> reference, AudioSourceData data,
                                  ClipCallback loaded, ClipCallback unloaded);
    /// False for a null object, which is not kept.
    static bool Keep(const std::string& key, std::shared_ptr<void> object);
    static bool IsKept(const std::string& key);
};

}  // namespace game
