#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The coins and tokens of the single-player modes, in an encrypted file. Balances may be negative.
class MyXMLPrefs {
public:
    static constexpr auto XML_FILE = "myps.xml";

    /// The numbers are decimal texts; an empty field is not written.
    struct PrefsState {
        std::string deviceId, prefs_tokens, is_prefs_tokens_used, prefs_coins;

        void Save(std::string_view fileName) const;
        /// None if the file is missing, damaged or someone else's.
        static std::optional<PrefsState> Load(std::string_view fileName);
    };

    static std::filesystem::path GetFilePath();
    static void SaveMyPrefs(const PrefsState& state = {});
    static void DeleteFile();

    /// -1 when none were ever stored.
    static int GetPrefsTokens();
    static void SavePrefsTokens(int tokens);
    static void AddTokens(int tokens);
    static void DeductTokens(int tokens) { AddTokens(-tokens); }
    /// Does nothing without a file.
    static void SetPrefsTokensUsed(int value);

    static int GetPrefsCoins();
    static void SavePrefsCoins(int coins);
    static void AddCoins(int coins);
    static void DeductCoins(int coins) { AddCoins(-coins); }
};

}  // namespace game
