#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/xml.h"
#include "game/prelude.h"

namespace game {

/// The saved matches, one to a match format.
struct MatchState {
    /// One saved match. The game reads only its sides, so all else is kept as it was written.
    struct Format {
        struct Squad {
            std::string teamType, captainId, keeperId;
            /// Joined by ";".
            std::string playerIds;
        };

        int id = 0;
        xml::Element element;

        Squad PlayerSquad() const { return SquadOf("player"); }
        Squad OpponentSquad() const { return SquadOf("opponent"); }
        Squad SquadOf(const std::string& side) const;
    };

    /// Only "v216" may be resumed.
    std::string version;
    std::vector<Format> formats;
};

/// Reads, trims and rewrites the enciphered file of saved matches.
class MatchStateSaver {
public:
    using MatchState = game::MatchState;

    static constexpr auto XML_FILE = "match_state.xml";

    static std::filesystem::path GetFilePath();
    /// None for a file that is missing or can't be understood.
    static std::optional<MatchState> LoadMatchState();
    static void SaveMatchState(const MatchState& state);
    static void DeleteFile();
    /// That of the stored match format; null when there is none.
    static const MatchState::Format* GetFormat(const MatchState& state);
    static void RemoveCurrentMatchData(MatchState& state);
    static void RemoveCareerMatchData(MatchState& state);
    /// Asks the next match scene to resume.
    static void SetLoadMatch(bool load);
};

}  // namespace game
