#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The coins and tokens of the single-player modes, in an encrypted file. A balance is a whole
/// number from 0 to `kMostBalance`: a field that holds anything else, or that the file has lost
/// while its copy has it, is damage, as a file that cannot be read is.
///
/// What is bought or won with them lives in the stored settings, another file; a change of balance
/// reaches both as one step. The new file goes into the settings first, with whatever they have
/// gained since they were last saved, and both are written at once. A run cut short before the file
/// is written finishes it when the balances are next read, so a purchase stored before its payment,
/// or a prize after the spin that won it, is never kept without the other.
///
/// The file also keeps the classic grounds owned for good, which were bought with its coins: a
/// settings file that cannot be read and is set aside would otherwise take them with it. Each save
/// adds the grounds that the settings own to those the file keeps, so a ground is never dropped
/// here but with the whole file. An older game reads the file as before and drops the field.
///
/// The settings also keep the file as it was last written. A file that is missing is written again
/// from that copy; one that cannot be read is set aside as "myps.xml.damaged", the player is told,
/// and the copy takes its place. Without a copy the balances start again from none: never from a
/// new player's, which would make a lost file worth a fortune.
class MyXMLPrefs {
public:
    static constexpr auto XML_FILE = "myps.xml";
    /// The settings' copy of the file while it is being written.
    static constexpr auto kPendingKey = "S_MYPS_PENDING";
    /// The settings' copy of the file as it was last written.
    static constexpr auto kCopyKey = "S_MYPS_COPY";
    /// The most coins or tokens kept: a balance is raised no higher, and never below 0.
    static constexpr int kMostBalance = 999'999'999;

    /// The numbers are decimal texts; an empty field is not written. The grounds are ids, each
    /// followed by ";", as the settings' mirror of them.
    struct PrefsState {
        std::string deviceId, prefs_tokens, is_prefs_tokens_used, prefs_coins, owned_stadiums;

        void Save(std::string_view fileName) const;
        /// None if the file is missing, damaged or someone else's.
        static std::optional<PrefsState> Load(std::string_view fileName);
    };

    static std::filesystem::path GetFilePath();
    /// Saves the stored settings with the file, and in it the grounds that they own. A state with a
    /// number that is no balance is not saved, and logged.
    static void SaveMyPrefs(const PrefsState& state = {});
    /// Writes the file that a run cut short left in the settings, if there is one.
    static void FinishPendingSave();
    static void DeleteFile();
    /// No balances were ever stored here: none in the file, in the settings' copy, or set aside.
    static bool IsNewPlayer();

    /// -1 when none were ever stored.
    static int GetPrefsTokens();
    static void SavePrefsTokens(int tokens);
    static void AddTokens(int tokens);
    static void DeductTokens(int tokens) { AddTokens(-tokens); }
    /// Does nothing without a file.
    static void SetPrefsTokensUsed(int value);

    /// The grounds kept in the file, ids each followed by ";"; empty without a file.
    static std::string GetOwnedStadiums();

    static int GetPrefsCoins();
    static void SavePrefsCoins(int coins);
    static void AddCoins(int coins);
    static void DeductCoins(int coins) { AddCoins(-coins); }
};

}  // namespace game
