#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/type_name.h"

namespace engine {
namespace assets {

using Loader = std::shared_ptr<void> (*)(const std::string& path,
                                         const std::filesystem::path& file);

/// The one shared copy of a resource; null when it is missing or damaged, which is reported.
std::shared_ptr<void> Fetch(std::string_view type, const std::string& path,
                            std::string_view extension, Loader loader);
/// Frees what nobody holds and nobody has asked for since the last call. Run at each scene change.
void ReleaseUnused();
[[noreturn]] void ThrowUnset(std::string_view type, const std::string& path);

}  // namespace assets

/// A shared sprite, material, sound or the like: named in a scene file, looked up by path, or made
/// at run time. It is read from disk when first used.
///
/// `T` has `static constexpr std::string_view kExtension` and
/// `static std::shared_ptr<T> Load(const std::string& path, const std::filesystem::path& file)`,
/// which throws on a damaged file.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    Asset(std::shared_ptr<T> made) : object(std::move(made)) {}

    /// Unset when there is no such resource.
    static Asset Find(std::string_view path) {
        return resources::Find(path, T::kExtension) ? Named(path) : Asset();
    }
    static std::vector<Asset> FindAll(std::string_view folder) {
        std::vector<Asset> all;
        for (const std::string& path : resources::List(folder, T::kExtension))
            all.push_back(Named(path));
        return all;
    }

    explicit operator bool() const { return object || !path.empty(); }
    /// Empty for one made at run time.
    const std::string& Path() const { return path; }
    /// The last piece of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    /// Null when unset, missing or damaged.
    const std::shared_ptr<T>& Shared() const {
        if (!object && !path.empty()) {
            object = std::static_pointer_cast<T>(
                assets::Fetch(TypeName<T>(), path, T::kExtension,
                              [](const std::string& name, const std::filesystem::path& file)
                                  -> std::shared_ptr<void> { return T::Load(name, file); }));
        }
        return object;
    }
    T* Get() const { return Shared().get(); }
    T* operator->() const {
        if (T* loaded = Get()) return loaded;
        assets::ThrowUnset(TypeName<T>(), path);
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Asset& a, const Asset& b) {
        return a.path.empty() && b.path.empty() ? a.object == b.object : a.path == b.path;
    }

    // Its text form, for scene files.
    static std::optional<Asset> Parse(std::string_view text) {
        return Named(text == "none" ? "" : text);
    }
    std::string ToString() const { return path; }
    std::string Problem() const {
        return path.empty() || resources::Find(path, T::kExtension) ? "" : "missing asset " + path;
    }

private:
    static Asset Named(std::string_view path) {
        Asset asset;
        asset.path = path;
        return asset;
    }

    std::string path;
    mutable std::shared_ptr<T> object;
};

}  // namespace engine
