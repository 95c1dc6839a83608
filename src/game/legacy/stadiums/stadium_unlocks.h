#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The stadiums that the player owns for good, kept as a list of slots in the stored settings:
/// the free stadium first, then each one bought, in the order bought; empty slots follow. The
/// mirror, a text of the same ids, is kept beside it, and the balance file keeps them too (see
/// `MyXMLPrefs`), out of reach of a settings file that is damaged.
struct StadiumUnlocks {
    static constexpr auto kMirrorKey = "S_UNLOCKED_STADIUM_IDS";
    static constexpr int kCheapCells = 5;
    static constexpr int kCheapRent = 5000, kRent = 7500;

    /// The stored list. One that is missing, cannot be read, lacks the free stadium or names one
    /// that the game has not is rebuilt: the free stadium, then each stadium of the game that it
    /// or the mirror names, once; then empty slots up to one a stadium. So a damaged list never
    /// locks the free ground, nor loses a stadium that the mirror keeps. Each stadium that the
    /// balance file keeps and the list has not is added, and the list with it stored.
    static std::vector<std::string> Load();
    static bool IsUnlocked(const std::vector<std::string>& slots, std::string_view stadiumId);
    static bool IsUnlocked(std::string_view stadiumId) { return IsUnlocked(Load(), stadiumId); }
    /// Into the first empty slot; a list without one, missing or full, gets a slot more.
    static void Add(std::vector<std::string>& slots, const std::string& stadiumId);
    /// Stores the list with the stadium in it, and its mirror.
    static void Unlock(const std::string& stadiumId);
    /// For one match, by its place in the list.
    static int RentPrice(int cellIndex) { return cellIndex < kCheapCells ? kCheapRent : kRent; }
};

}  // namespace game
