#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The stored settings: whole numbers, real numbers and texts by key, kept between runs. A key
/// holds one kind at a time; asking for another kind gives the fallback.
///
/// Changes reach the disk at the next Save, which Services calls twice a second and on exit.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    /// The file held a value for the key that could not be read, and it was dropped: the key is
    /// absent until it is set again.
    static bool WasDropped(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store if it has changed. Without a data folder it lives in memory only.
    static void Save();

    /// Forgets what is in memory and reads the data folder's store. A damaged one is set aside.
    static void Load();
};

}  // namespace platform
