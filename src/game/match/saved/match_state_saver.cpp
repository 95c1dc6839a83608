/*
 * Moves saved matches between one enciphered XML file and a `MatchState` in memory. Loading
 * decrypts and parses the file and wraps each entry with its id; saving writes the entries back
 * whole. Looking up or removing an entry touches only the state passed in, so a caller that
 * removes one must save the state for the file to change. The id of the current match is worked
 * out anew at each call.
 */
#include "game/match/saved/match_state_saver.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/crypto/file_cipher.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::DataFiles;
using platform::Prefs;

namespace {

/// A career's match is saved as the career's id times this, plus the career format.
constexpr int kCareerIdStep = 1000;
constexpr int kMostSavesOfFirstCareer = 4;

// Career 3 gives 3000 plus the career format, so careers don't share an entry; other formats use
// their own number.
int CurrentFormatId() {
    const int format = GameData::MatchFormat();
    return format == GameData::kFormatCareer
               ? Prefs::GetInt("S_CUR_USER_CAREERID") * kCareerIdStep + format
               : format;
}

std::string TextOf(const xml::Element& parent, const std::string& name) {
    const xml::Element* child = parent.Child(name);
    return child ? child->text : "";
}

// Throws on a wrong root or an id that is not a number, so one bad entry rejects the whole file. A
// missing id reads as 0, and a missing list leaves no formats.
MatchState ReadState(const xml::Element& root) {
    if (root.name != "match_state") throw xml::Error("not a saved match");
    MatchState state{.version = TextOf(root, "version")};
    if (const xml::Element* list = root.Child("match")) {
        for (const xml::Element& format : list->children)
            state.formats.push_back({text::ToInt(format.Attribute("id", "0")).value(), format});
    }
    return state;
}

// Erases the first entry with this id only; duplicates need further calls. It also refuses when no
// match format is stored in the preferences.
bool Remove(MatchState& state, int id) {
    const auto found = std::ranges::find(state.formats, id, &MatchState::Format::id);
    if (found == state.formats.end() || !Prefs::HasKey(GameData::PREFS_MATCH_FORMAT)) {
        log::Error("Unable to remove current match format! format not found!");
        return false;
    }
    state.formats.erase(found);
    return true;
}

}  // namespace

// For "player" the captain is read from `player_team_captain_id`. A missing element gives an empty
// string.
MatchState::Format::Squad MatchState::Format::SquadOf(const std::string& side) const {
    const auto field = [&](const char* name) { return TextOf(element, side + "_team_" + name); };
    return {field("type"), field("captain_id"), field("keeper_id"), field("playerids")};
}

std::filesystem::path MatchStateSaver::GetFilePath() {
    return DataFiles::Path(XML_FILE);
}

std::optional<MatchState> MatchStateSaver::LoadMatchState() {
    const std::optional<std::string> bytes = DataFiles::Read(XML_FILE);
    if (!bytes) return std::nullopt;
    try {
        return ReadState(xml::Parse(file_cipher::Decrypt(*bytes), XML_FILE));
    } catch (const std::exception& error) {
        log::Warning("The saved match can't be read: {}", error.what());
        return std::nullopt;
    }
}

void MatchStateSaver::SaveMatchState(const MatchState& state) {
    xml::Element list{.name = "match"};
    // Only the element is written, so a change to `Format::id` alone is lost.
    for (const MatchState::Format& format : state.formats) list.children.push_back(format.element);
    const xml::Element root{.name = "match_state",
                            .children = {{.name = "version", .text = state.version}, list}};
    DataFiles::Write(
        XML_FILE, file_cipher::Encrypt(R"(<?xml version="1.0" encoding="utf-8"?>)" + root.Dump()));
}

void MatchStateSaver::DeleteFile() {
    DataFiles::Remove(XML_FILE);
}

// The pointer leads into `state.formats`, so it must not be used after an entry is removed.
const MatchState::Format* MatchStateSaver::GetFormat(const MatchState& state) {
    const auto found = std::ranges::find(state.formats, CurrentFormatId(), &MatchState::Format::id);
    return found == state.formats.end() ? nullptr : &*found;
}

void MatchStateSaver::RemoveCurrentMatchData(MatchState& state) {
    Remove(state, CurrentFormatId());
}

void MatchStateSaver::RemoveCareerMatchData(MatchState& state) {
    bool found = Remove(state, GameData::kFormatCareer);
    // Each pass erases one entry of career 1, and the first miss ends the loop.
    for (int i = 0; found && i < kMostSavesOfFirstCareer; ++i)
        found = Remove(state, kCareerIdStep + GameData::kFormatCareer);
}

void MatchStateSaver::SetLoadMatch(bool load) {
    Prefs::SetInt("LOAD_MATCH_STATE", load);
}

}  // namespace game
