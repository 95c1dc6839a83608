/*
 * Varies the make-up of a bot's team while its strength stays about the same. GetCardSplitData
 * decides whether to vary at all, GetRandomSplitUp picks one of the sums that GetPossibleOutComes
 * lists, and SplitByLevel turns the picked levels into counts by grade. MoveToAllowedGrades and
 * SetRandomPlayerFromList then serve to fit a split to the permitted grades and to choose cards
 * without repeats.
 */
#include "game/session/store/ai_team_draw.h"

#include "engine/core/random.h"
#include "game/cards/records/card_levels.h"
#include "game/foundation/util/find.h"

namespace game::ai_team {
namespace {

using card_levels::kStartLevels;

constexpr int kSmallestTeam = 2;
constexpr size_t kLargestTeam = 4;
constexpr int kWeakStrength = 4;

// Depth-first search that shares `current` between the calls, so each push is undone by a pop.
// Passing on `i` and not `i + 1` lets a level repeat but never go down, which keeps out reordered
// duplicates. If the levels were 1 and 3, a sum of 4 with four values would give 1+1+1+1 and then
// 1+3.
void FindNumbers(std::vector<std::vector<int>>& ways, std::vector<int>& current, int sum,
                 size_t index, size_t mostValues) {
    if (sum == 0) ways.push_back(current);
    if (sum <= 0 || current.size() == mostValues) return;
    for (size_t i = index; i < kStartLevels.size(); ++i) {
        current.push_back(kStartLevels[i]);
        FindNumbers(ways, current, sum - kStartLevels[i], i, mostValues);
        current.pop_back();
    }
}

}  // namespace

Split SplitByLevel(const std::vector<int>& levels) {
    Split split{};
    for (const int level : levels) {
        // The search needs kStartLevels in ascending order. A level equal to a grade's first one
        // counts for that grade; a level below them all gives 0 and is not counted.
        const auto gradesReached =
            std::ranges::upper_bound(kStartLevels, level) - kStartLevels.begin();
        if (gradesReached > 0) ++split[gradesReached - 1];
    }
    return split;
}

std::vector<std::vector<int>> GetPossibleOutComes(int strength, size_t mostValues) {
    std::vector<std::vector<int>> ways;
    std::vector<int> current;
    FindNumbers(ways, current, strength, 0, mostValues);
    return ways;
}

Split GetRandomSplitUp(int cardCount, int strength, const Split& current) {
    // Range leaves out its upper end, so only a 2 out of 0, 1 and 2 keeps the current split.
    if (cardCount <= kSmallestTeam || Random().Range(0, 3) > 1) return current;
    const std::vector<std::vector<int>> ways = GetPossibleOutComes(strength, kLargestTeam);
    return ways.empty() ? current : SplitByLevel(Random().Pick(ways));
}

Split GetCardSplitData(int cardCount, int strength, const Split& current) {
    // Both draws must succeed, each two times in three, so a larger team gets a new draw in about
    // four cases of nine.
    const bool mayChange = strength > kWeakStrength && Random().Range(0, 3) > 0;
    return mayChange ? GetRandomSplitUp(cardCount, strength, current) : current;
}

Split MoveToAllowedGrades(Split split, const std::vector<int>& allowedGrades) {
    // Also guards the remainder below, which would divide by zero. The grades index the split, so
    // they must lie between 0 and 3.
    if (allowedGrades.empty()) return split;
    int toMove = 0;
    for (int grade = 0; grade < std::ssize(split); ++grade) {
        if (!Holds(allowedGrades, grade)) toMove += std::exchange(split[grade], 0);
    }
    for (size_t turn = 0; toMove > 0; ++turn) {
        // The + 1 lets a turn take all that is left. Without it a last card would draw from 0
        // alone and the loop would never end. With 3 to move, a turn takes 0 to 3 and the next
        // grade draws from the rest, so the total is kept.
        const int moved = Random().Range(0, toMove + 1);
        split[allowedGrades[turn % allowedGrades.size()]] += moved;
        toMove -= moved;
    }
    return split;
}

std::optional<PlayerCard> SetRandomPlayerFromList(std::vector<PlayerCard> cards,
                                                  const std::vector<std::string>& usedIds) {
    // The list came by value, so the caller's own keeps its used cards.
    std::erase_if(cards, [&](const PlayerCard& card) { return Holds(usedIds, card.id); });
    return cards.empty() ? std::nullopt : std::optional(Random().Pick(cards));
}

}  // namespace game::ai_team
