/*
 * Checks the filter's grammar and matching without a server: a text is parsed into queries parted
 * by semicolons, tried in order against one room.
 */
#include "server/rooms/room_filter.h"

#include <gtest/gtest.h>

namespace {

using server::RoomFilter;

TEST(RoomFilter, TellsWhichQueryMatchesFirst) {
    // C2 holds a quote, a semicolon and AND, which must not split a query when quoted.
    const protocol::RoomProperties room{
        {"C0", 5}, {"C1", -3}, {"C2", std::string("it's; AND")}, {"C3", 2.0f}, {"C4", 1}};
    const std::vector<std::string> visible{"C0", "C1", "C2", "C3"};
    constexpr int kNone = -1;
    // Each number is the index of the first match: with C0 at 5, the last text gives 2, though its
    // fourth query matches too.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"C0 >= 5 AND C0 <= 5 AND C1 >= -3", 0},
        {"C0 >= 6", kNone},
        {"C0 = 5 AND C1 <= -4", kNone},
        {"C0 BETWEEN 1 AND 5 AND C1 BETWEEN -3 AND 0", 0},
        {"C0 BETWEEN 6 AND 9", kNone},
        {"C2 = 'it''s; AND'", 0},
        {"C0 = '5'", kNone},
        {"C3 = 2", 0},
        {"C4 = 1", kNone},  // Not visible in the lobby.
        {"C9 >= 0", kNone},
        {"C0 = 1;C0 = 2;C0 = 5;C1 = -3", 2},
    };
    for (const auto& [text, expected] : cases) {
        const auto queries = RoomFilter::Parse(text).value().queries;
        const auto hit = std::ranges::find_if(
            queries, [&](const auto& query) { return query.Matches(room, visible); });
        EXPECT_EQ(hit == queries.end() ? kNone : hit - queries.begin(), expected) << text;
    }
}

TEST(RoomFilter, RejectsWhatIsOutsideTheGrammar) {
    // The last text repeats a sound query five times, so its length alone is refused.
    for (const char* text :
         {"C0", "C0 =", "= 1", "C0 > 1", "C0 = 1 OR C1 = 1", "C0 = 'open", "C0 = 1 AND",
          "C0 BETWEEN 1", "C0 = 99999999999", "C0=1;C0=1;C0=1;C0=1;C0=1"}) {
        EXPECT_FALSE(RoomFilter::Parse(text)) << text;
    }
}

}  // namespace
