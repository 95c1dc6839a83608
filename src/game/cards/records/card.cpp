/*
 * Turns a card's textual code into an id of digits, by looking up its type and grade and appending
 * its number.
 */
#include "game/cards/records/card.h"

#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace game {
namespace {

using Digits = OrderedMap<std::string_view, std::string>;

// An unknown code gives "0" and does not fail the whole id.
std::string DigitOf(const Digits& digits, std::string_view code) {
    const std::string* digit = digits.Find(code);
    return digit ? *digit : "0";
}

}  // namespace

std::string Card::GetPlayerTypeId(std::string_view code) {
    static const Digits kTypes{{"BA", "1"},  {"BW", "2"},   {"PBA", "3"},
                               {"PBW", "4"}, {"NGBA", "1"}, {"NGBW", "2"}};
    return DigitOf(kTypes, code);
}

std::string Card::GetPlayerGradeId(std::string_view code) {
    static const Digits kGrades{{"RK", "1"}, {"RA", "2"}, {"EP", "3"},
                                {"LG", "4"}, {"LZ", "5"}, {"FP", "6"}};
    return DigitOf(kGrades, code);
}

// "PBW-EP-14" becomes "4", "3" and "14", so "4314". Ids are not unique across type codes:
// "BA-RK-2" and "NGBA-RK-2" both give "112".
std::string Card::getId() const {
    const std::vector<std::string> parts = text::Split(unique_id, "-");
    if (parts.size() != 3) {
        log::Info("Not valid id");
        return "0";
    }
    const std::string digits = GetPlayerTypeId(parts[0]) + GetPlayerGradeId(parts[1]) + parts[2];
    // The number serves only as a check; the text itself is returned.
    if (!text::ToInt(digits)) {
        log::Error("Issue in player unique id conversion");
        return "0";
    }
    return text::Trim(digits);
}

}  // namespace game
