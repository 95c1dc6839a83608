/*
 * Keeps the user's profile and answers the small service requests of the client, such as
 * configuration, server time and balance. Updates arrive as form fields that are optional for the
 * most part, and a field that is absent leaves its stored value alone. A new name passes through a
 * chain of checks before it is written. Bookkeeping that belongs to the client is stored by fixed
 * field names and is not interpreted here.
 */
#include <cmath>

#include "engine/core/text.h"
#include "server/api/routes.h"
#include "server/api/views.h"
#include "server/rules/player_names.h"

namespace server {
namespace {

constexpr int kRenameDays = 7;
constexpr int kListedNames = 30;
constexpr int kMaxCounter = 1'000'000;
constexpr std::size_t kMaxKitBagDataBytes = 4096;

// The client's own bookkeeping, which it posts and expects back in its user record.
constexpr std::string_view kClientFlags[] = {"is_VRD_WelcomeKit_Opened",
                                             "is_NVRD_WelcomeKit_Opened"};
constexpr std::string_view kClientCounters[] = {"current_WatchedVideo_For_StoreCard_1",
                                                "current_WatchedVideo_For_StoreCard_2",
                                                "current_WatchedVideo_For_StoreCard_3",
                                                "curernt_Store_CashCard_Index_1",
                                                "curernt_Store_CashCard_Index_2",
                                                "curernt_Store_CashCard_Index_3",
                                                "nonvrd_cash"};

// The name and its date are written together, after the last check, so a refused name leaves the
// account as it was. The checks run on the normalised form, which is also what gets stored.
void Rename(Call& call, const std::string& typed) {
    Account& user = call.User();
    // A name stored before names were kept in NFC stays as it was.
    if (typed == user.nickName) return;
    const std::string name = NormalName(typed);
    // A text that normalises to the current name is no change and does not start a new week of
    // waiting.
    if (name == user.nickName) return;
    // What shows is what counts: a name of joiners or blanks alone would show nothing.
    Require(MayTakeName(name), "Please choose a name of 5 to 20 ordinary characters.");
    // An account that never renamed itself has no date and may do so at any time. After a change
    // on the 1st at 10:00, the next is possible from the 8th at 10:00.
    Require(!user.renamedAt || call.now >= user.renamedAt->AddDays(kRenameDays),
            "You can change your name once a week.");
    Require(!call.store.IsNameTaken(name, user.id), "That name is already taken.");
    user.nickName = name;
    user.renamedAt = call.now;
}

// Copies only the names listed above plus kitBagData, so other form fields cannot add entries to
// the stored state. Counters must lie between 0 and 1,000,000.
void KeepClientState(const Fields& form, json::Value& state) {
    for (const std::string_view name : kClientFlags) {
        if (form.Has(name)) state.Set(name, form.Flag(name));
    }
    for (const std::string_view name : kClientCounters) {
        if (form.Has(name)) state.Set(name, form.Integer(name, 0, kMaxCounter));
    }
    if (form.Has("kitBagData")) {
        json::Value slots = form.Json("kitBagData", kMaxKitBagDataBytes);
        // The text may be valid JSON and still be a list or a number; only an object is kept.
        Fields::Check(slots.IsObject(), "kitBagData");
        state.Set("kitBagData", std::move(slots));
    }
}

json::Value UpdateDetails(Call& call) {
    const Economy::Newcomer& choices = call.rules.economy.newcomer;
    Account& user = call.User();
    if (call.form.Has("nickName")) Rename(call, engine::text::Trim(call.form.Text("nickName")));
    if (call.form.Has("flagId")) {
        user.flagId = call.form.Text("flagId");
        Fields::Check(std::ranges::count(choices.flags, user.flagId) > 0, "flagId");
    }
    // Avatars are numbered from 0, so 10 avatars allow 0 to 9. If the field is absent, the current
    // avatar is the fallback and stays.
    user.avatar =
        call.form.IntegerOr("selectedAvatarProfilePic", 0, choices.avatars - 1, user.avatar);
    KeepClientState(call.form, user.clientState);
    return Done();
}

// Returns the text as it was sent and uses the number only for the check, so no digits are lost to
// rounding. The limit itself is allowed: for latitude, 90 passes and 90.5 does not.
std::string RequireDegrees(const Fields& form, std::string_view name, double limit) {
    constexpr std::size_t kMaxDigits = 32;
    std::string text = form.Text(name, kMaxDigits);
    const auto degrees = engine::text::ToDouble(text);
    // A text that is no number fails the first half. A NaN fails the second, since comparing it
    // with the limit is false.
    Fields::Check(degrees && std::abs(*degrees) <= limit, name);
    return text;
}

json::Value UpdateLocation(Call& call) {
    call.User().latitude = RequireDegrees(call.form, "lat", 90);
    call.User().longitude = RequireDegrees(call.form, "long", 180);
    return Done();
}

/// The client gives these names to its bots, so the invented ones fill the list up.
json::Value ListNames(Call& call) {
    // The limit of 30 is for recent names only. The whole table of invented names is added after
    // them, and a name found in both appears twice.
    std::vector<std::string> names = call.store.RecentNames(call.User().id, kListedNames);
    std::ranges::copy(call.rules.tables.randomName, std::back_inserter(names));
    json::Array list;
    for (const std::string& name : names) list.push_back(json::Object{{"nickName", name}});
    return json::Object{{"searchName", std::move(list)}};
}

json::Value RegisterInterest(Call& call) {
    // Someone already on the list passes even when it is full, so repeating the request does no
    // harm. For a newcomer with 100 slots, a count of 99 is accepted and 100 is refused.
    Require(
        call.User().interested || call.store.CountInterested() < call.rules.economy.interestSlots,
        "The list is full.");
    call.User().interested = true;
    return Done();
}

json::Value FindUser(Call& call) {
    return json::Object{{"userdata", UserView(call)}};
}

json::Value GetConfiguration(Call& call) {
    json::Value configuration = call.rules.configuration;
    // A help page given by a bare path is one of our own files.
    json::Array pages = configuration["cmsPages"].AsArray();
    for (json::Value& page : pages) {
        const std::string url = page["url"].AsString();
        // A path such as /help becomes the server's origin followed by /help; an address that
        // starts with a scheme is left alone.
        if (url.starts_with('/')) page.Set("url", call.origin + url);
    }
    // The pages were edited in an array of their own, so they have to be put back for the answer
    // to show the full addresses.
    configuration.Set("cmsPages", std::move(pages));
    return configuration;
}

json::Value GetTime(Call& call) {
    return call.now.ToString();
}

// Reports that no event is on, whatever the date.
json::Value GetSeasonalPictures(Call&) {
    return json::Object{{"eventStatus", false}};
}

json::Value Ping(Call&) {
    return Done();
}

// Only the point balance comes from the account, sent as text; the other two are fixed at zero.
json::Value GetBalance(Call& call) {
    return json::Object{{"vorlin_point_balance", std::to_string(call.User().points)},
                        {"DOGE_balance", "0"},
                        {"usd_balance", "0"}};
}

json::Value GetTopUpPage(Call& call) {
    return json::Object{{"url", call.origin + "/wallet"}};
}

}  // namespace

// The two handlers open before login ignore the call altogether. One that uses call.User() must
// not be given that access, as there may be no user yet.
Routes ProfileRoutes() {
    return {
        {"GET", "v1/user/find", FindUser},
        {"GET", "v1/getconfig", GetConfiguration},
        {"GET", "v1/user/servertime", GetTime},
        {"GET", "v1/home", GetSeasonalPictures, Access::BeforeLogin},
        {"GET", "v1/ping", Ping, Access::BeforeLogin},
        {"POST", "v1/user/updateDetails", UpdateDetails},
        {"POST", "v1/user/geolocation/update", UpdateLocation},
        {"GET", "v1/user/currentUser", ListNames},
        {"GET", "v1/user/interested", RegisterInterest},
        {"GET", "v1/user/coins/details", GetBalance},
        {"GET", "v2/pots/0/wallet/deposit", GetTopUpPage},
    };
}

}  // namespace server
