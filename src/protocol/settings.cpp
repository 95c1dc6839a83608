/*
 * Loads the settings in layers and derives the addresses left empty from the server's root. Load
 * reads the shipped defaults first and then, into the same object, the data folder's file, so
 * members missing there keep their defaults. Both readings end in the same check. UseServer is a
 * separate, later step, since Load fills in no addresses.
 */
#include "protocol/settings.h"

#include <stdexcept>

#include "engine/core/damaged_content.h"
#include "engine/core/files.h"
#include "engine/core/json_records.h"
#include "engine/core/paths.h"

namespace protocol {
namespace {

namespace json = engine::json;

void Check(const Settings& settings) {
    const std::size_t keySize = settings.beforeLoginKey.size();
    if (keySize != 16 && keySize != 24 && keySize != 32) {
        throw std::runtime_error("beforeLoginKey must be 16, 24 or 32 bytes long");
    }
    if (settings.tokenKeyOffset < 0) throw std::runtime_error("tokenKeyOffset is negative");
}

// Checks the whole object after reading, so the defaults must be sound before any override is
// applied. Errors gain the file's path here, as the ones thrown inside do not name it.
void ReadOver(Settings& settings, const std::filesystem::path& file) {
    try {
        const auto text = engine::files::Read(file);
        if (!text) throw std::runtime_error("the file cannot be read");
        json::ReadValue(engine::reflect::TypeOf<Settings>(), &settings, json::Parse(*text),
                        json::Reading::Strict);
        Check(settings);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& dataFolder) {
    Settings settings;
    try {
        ReadOver(settings, engine::paths::Content() / kFileName);
    } catch (const std::runtime_error& error) {
        // Unsound defaults are reported as damaged content; an error in the override file leaves
        // as a plain std::runtime_error.
        throw engine::DamagedContent(std::string(kFileName), error.what());
    }
    if (!dataFolder.empty() && exists(dataFolder / kFileName)) {
        ReadOver(settings, dataFolder / kFileName);
    }
    return settings;
}

Settings& Settings::Current() {
    // Loaded at the first call. If Load throws, the static stays uninitialised and the next call
    // tries again.
    static Settings current = Load();
    return current;
}

void Settings::UseServer(std::string url) {
    // The slash must come first, because the addresses below are made by appending to `serverUrl`.
    if (!url.ends_with('/')) url += '/';
    serverUrl = std::move(url);
    const auto fill = [](std::string& address, const std::string& value) {
        if (address.empty()) address = value;
    };
    fill(apiUrl, serverUrl);
    // Follows the line for `apiUrl`, so an API address set by hand also becomes the live one.
    fill(liveApiUrl, apiUrl);
    fill(imageApiUrl, serverUrl);
    fill(contentUrl, serverUrl + "bundles/");
    fill(roomsUrl, serverUrl + "rooms");
    fill(timeUrl, serverUrl);
}

}  // namespace protocol
