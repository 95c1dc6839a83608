/*
 * Loads the World Cup's countries, fixtures and settings once and answers lookups by name. Country
 * lookups compare normalised keys, while fixtures need the exact match name. The labels at the end
 * cut a fixture's date and place down to the half that the screens show.
 */
#include "game/offline_modes/world_cup/world_cup_data.h"

#include "engine/core/text.h"
#include "engine/core/xml_records.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

constexpr std::string_view kResource = "WorldCup/Tournament";

// The index must be 0 or 1, as only two parts are guaranteed past the size test. "River Oval,
// Ahmedabad" with index 1 gives "Ahmedabad", the trim dropping the space after the comma.
std::string CommaPart(std::string_view whole, size_t index) {
    const std::vector<std::string> parts = text::Split(whole, ",");
    return parts.size() < 2 ? "" : text::Trim(parts[index]);
}

}  // namespace

const WorldCupData& WorldCupData::Get() {
    // Parsed on the first call and kept until the program ends, so pointers and references to its
    // teams and fixtures stay valid.
    static const auto data =
        xml::Read<WorldCupData>(xml::Parse(resources::ReadText(kResource).value_or(""), kResource));
    return data;
}

const CricketTeam* WorldCupData::FindTeam(std::string_view name) const {
    // Both sides go through the same key: "south africa" and "South Africa" each become
    // "SOUTHAFRICA".
    const std::string wanted = CountryKey(name);
    const auto found = std::ranges::find_if(tournamentTeams, [&](const CricketTeam& team) {
        return CountryKey(team.teamName) == wanted;
    });
    return found == tournamentTeams.end() ? nullptr : &*found;
}

std::string WorldCupData::CountryKey(std::string_view name) {
    return text::Upper(text::Replace(name, " ", ""));
}

const CricketTeam& WorldCupData::Team(std::string_view name) const {
    if (const CricketTeam* team = FindTeam(name)) return *team;
    throw std::out_of_range(fmt::format("the World Cup has no country \"{}\"", name));
}

const MatchFixtures& WorldCupData::Fixture(std::string_view match) const {
    const auto found = std::ranges::find(allFixtureList, match, &MatchFixtures::Match);
    if (found == allFixtureList.end())
        throw std::out_of_range(fmt::format("there is no fixture {}", match));
    return *found;
}

std::string DateLabel(std::string_view date) {
    return CommaPart(date, 0);
}

std::string PlaceLabel(std::string_view place) {
    return CommaPart(place, 1);
}

}  // namespace game
