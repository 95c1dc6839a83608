/*
 * Translates option indexes of the card screen into the `CardFilter` that a request carries. The
 * four builders share `Of`, which sets the type, role, category and page length, and add what only
 * their own list needs. An index outside its table becomes an empty name instead of an error.
 */
#include "game/cards/screen/card_filters.h"

#include <array>

#include "game/batting/bat.h"
#include "game/cards/records/card.h"

namespace game {

namespace card_filters {
namespace {

constexpr int kPageLength = 24;

constexpr std::array kGrades{"ROOKIE", "RARE", "EPIC", "LEGEND"};
constexpr std::array kBatTypes{"Single", "Dual"};
constexpr std::array kBatCategories{"RARE",     "SUPER RARE", "ULTRA RARE", "IMMORTAL",
                                    "STANDARD", "UNIQUE",     "PREMIUM",    "SUPERIOR"};

// With `kGrades`, option 2 gives "EPIC", while -1 and 4 give an empty string.
std::string Option(const auto& names, int option) {
    return option >= 0 && option < std::ssize(names) ? names[option] : "";
}

CardFilter Of(CardFilter::CardType type, std::string role, std::string category) {
    return {.type = type,
            .playerRole = std::move(role),
            .categoryName = std::move(category),
            .length = kPageLength};
}

}  // namespace

std::string GradeName(int option) {
    return Option(kGrades, option);
}

std::string BatTypeName(int option) {
    return Option(kBatTypes, option);
}

CardFilter Players(bool batsmen, int gradeOption) {
    CardFilter filter =
        Of(CardFilter::CardType::Player, batsmen ? "batsman" : "bowler", GradeName(gradeOption));
    filter.sortBy = "level";
    return filter;
}

// `Bats(1, 3)` asks for "Dual" and "IMMORTAL"; the role stays empty, since it only tells
// cricketers, shots and fielding apart.
CardFilter Bats(int typeOption, int categoryOption) {
    CardFilter filter = Of(CardFilter::CardType::Bat, "", Option(kBatCategories, categoryOption));
    filter.batType = BatTypeName(typeOption);
    return filter;
}

CardFilter Shots(int gradeOption) {
    return Of(CardFilter::CardType::Shot, "shot", GradeName(gradeOption));
}

CardFilter Fielding(int gradeOption) {
    return Of(CardFilter::CardType::Fielding, "Fielder", GradeName(gradeOption));
}

}  // namespace card_filters

}  // namespace game
