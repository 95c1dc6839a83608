// The REST API. A line is a request as `Backend::Send` takes it; an empty one lets six hours pass.

#include "backend.h"
#include "engine/core/text.h"
#include "fuzzer.h"

namespace {

namespace text = engine::text;

// Counts every line, empty ones included, so an input moves the clock by 48 hours at most. The
// first story in `Examples` has exactly eight lines; one more and `Try` would drop it unread.
constexpr std::size_t kMostRequests = 8;

/// What the routes below each of these words take.
constexpr std::pair<std::string_view, std::string_view> kForms[] = {
    {"gameauth", R"({"pot_id":"friends-duel","paidAmount":2,"overs":3,"opponent_id":""})"},
    {"updatescore", R"({"runs":"[\"4\",\"-6\",null]","win_status":1,"game":"{}","dot":1})"},
    {"gamestatus", R"({"game_cancel":true,"game_id":"$game","pot_id":"$pot"})"},
    {"updateDetails",
     R"({"nickName":"Bob","flagId":"IND","kitBagData":"{}","selectedAvatarProfilePic":1})"},
    {"updateDetail",
     R"({"leaguesData":"{}","leaguesDetailId":"1","isCompleted":true,"position":1})"},
    {"kitbag", R"({"kitbagId":"bag","kitbag_id":"vrd-welcome","unlockType":"coin"})"},
    {"eam", R"({"playerId":"1","vrd_myTeamData":"[]","vrd_myTeamBatData":"{}"})"},
    {"",
     R"({"email":"bo@example.org","otp":"123456","device_id":"d","pot_id":"$pot","couponcode":"A"})"},
};

}  // namespace

std::vector<std::string> fuzz::Examples() {
    const std::string ticket = R"(POST v1/user/gameauth {"pot_id":"marina-maidan","is_bot":1})";
    std::vector<std::string> examples;
    for (const server::Route& route : server::AllRoutes()) {
        // The first row whose word occurs in the path wins, so "updateDetails" has to stand before
        // "updateDetail", which it contains.
        const auto form = std::ranges::find_if(
            kForms, [&](const auto& row) { return text::Contains(route.path, row.first); });
        for (const char* id : {"marina-maidan", "$pot", "1"}) {
            // Each request follows the ticket, so it meets a member who has already asked for a
            // match. A GET takes a query where the others take a space and the form as their body.
            examples.push_back(fmt::format("{}\n{} {}{}{}", ticket, route.method,
                                           text::Replace(route.path, "*", id),
                                           route.method == "GET" ? "?page=1&type=" : " ",
                                           route.method == "GET" ? "" : form->second));
        }
    }
    // Whole stories, which single requests reach only by luck: a tournament match that is paid,
    // played and paid out, a free match and a kit bag with the notices after them, and rewards
    // claimed twice.
    const std::string_view score = kForms[1].second;
    // `score` goes in as an argument, so its braces aren't doubled like those of the format. It is
    // found by position, as `kForms[5]` is below: moving a row of `kForms` changes these stories.
    examples.push_back(fmt::format(
        "POST v2/pots/$pot/pay/entryfee {{}}\nPOST v1/user/gameauth {{\"pot_id\":\"$pot\"}}\n"
        "POST v2/pots/$pot/updatescore {}\n\n\nGET v2/pots/$pot/leaderboard\n"
        "GET v2/users/$user/pots/$pot/stats\nGET v1/user/potwinnings",
        score));
    examples.push_back(
        fmt::format("{}\nPOST v2/nonvrd/pots/marina-maidan/updatescore {}\nPOST v1/user/kitbag {}\n"
                    "POST v1/user/kitbag/levelup {}\nGET v2/nonvrd/user/notificationList\n"
                    "GET v2/nonvrd/user/notificationReadAll",
                    ticket, score, kForms[5].second, kForms[5].second));
    // The empty line puts six hours between the two claims of the reward list and of the spin
    // wheel. No `fmt::format` here, so nothing needs escaping.
    examples.push_back(
        "GET v2/nonvrd/user/continous/rewardlist/claim\nGET v2/nonvrd/spinwheel/claim\n"
        "GET v2/nonvrd/user/shop/1/claim\n\nGET v2/nonvrd/user/continous/rewardlist/claim\n"
        "GET v2/nonvrd/spinwheel/claim\nGET v2/nonvrd/user/dailyObjectives");
    return examples;
}

// Each input gets a backend of its own, made only once the input is known to be short enough, so
// no member, pot or clock carries over to the next input.
void fuzz::Try(std::string_view input) {
    const std::vector<std::string> requests = text::Split(input, "\n");
    if (requests.size() > kMostRequests) return;
    Backend backend;
    for (const std::string& request : requests) {
        // The empty line is still sent after the clock has moved, so the reply to an empty request
        // has to pass the same two checks.
        if (request.empty()) backend.now = backend.now.AddHours(6);
        const std::string reply = backend.Send(request);
        Expect(engine::json::TryParse(reply).has_value(), "a reply is JSON");
        Expect(!text::Contains(reply, "Something went wrong"), "a bad request is refused by name");
    }
    const server::Account member = backend.Member();
    Expect(member.coins >= 0 && member.gems >= 0 && member.points >= 0, "nobody is in debt");
}
