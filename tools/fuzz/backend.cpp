/*
 * Runs the server's API in the process, over a database in memory and a clock that the caller can
 * move. Send fills in the placeholders of a one-line request, seals its form, hands it to the API
 * as an HTTP request and returns the reply's body. The ticket from a gameauth reply is kept
 * between calls, because a later updatescore is sealed with its key, so gameauth has to be sent
 * first. Rules and outbox are shared by all Backends in the program.
 */
#include "backend.h"

#include <fmt/format.h>

#include "engine/core/paths.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"
#include "protocol/envelope.h"
#include "server/api/secrets.h"

namespace fuzz {
namespace {

using namespace server;
namespace text = engine::text;

constexpr std::string_view kUserId = "0123456789abcdef01234567";
constexpr DateTime kStart{1'750'000'000'000};

// Loaded on first use and kept, so a fuzzer that builds many Backends reads the data folder once.
const Rulebook& Rules() {
    static const Rulebook rules = Rulebook::Load(engine::paths::Content() / "data");
    return rules;
}

const std::filesystem::path& Outbox() {
    static const engine::TemporaryFolder folder;
    return folder.path;
}

Account NewMember() {
    const Economy& economy = Rules().economy;
    Account account{.id = std::string(kUserId),
                    .email = "ann@example.org",
                    .tokenHash = HashSecret(Backend::kToken),
                    .nickName = "Ann",
                    .coins = 100'000,
                    .gems = 1000,
                    .points = economy.member.points,
                    .level = 5,
                    .freeTeam = economy.newcomer.team,
                    .tradeableTeam = economy.member.team,
                    .bagSlots = {{.id = "bag"}},
                    .unopenedBags = {economy.member.welcomeBag},
                    .levelUpBags = 1};
    // A code that stands in more than one list lands on the same entry, so it still has 99 spare
    // copies and not a multiple of them.
    for (const auto& codes : {account.freeTeam, account.tradeableTeam, economy.member.reserves}) {
        for (const std::string& code : codes) account.cards[code] = {.level = 1, .spareCopies = 99};
    }
    return account;
}

// Cuts the first word and the space after it off rest. "GET a/b" gives "GET" and leaves "a/b"; the
// next call gives "a/b" and leaves nothing, where min keeps the prefix within the text. Two spaces
// in a row give an empty word.
std::string_view TakeWord(std::string_view& rest) {
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    return word;
}

}  // namespace

// The API reads the time through this object's now at each call, so setting now moves the server's
// clock. The lambda holds this, so a Backend must stay where it was built.
Backend::Backend()
    : now(kStart),
      api(
          {.beforeLoginKey = kToken, .outbox = Outbox()}, Rules(), database, [this] { return now; },
          1) {
    MigrateSchema(database);
    Store store(database);
    store.AddAccount(NewMember());
    store.Commit();
}

std::string Backend::WithIds(std::string_view original) const {
    // The rules must hold at least one pot that costs passes, as the result is used without a
    // test. Its id is worked out from now, so "$pot" follows the clock.
    const auto paid =
        std::ranges::find_if(Rules().pots, [](const PotRules& pot) { return pot.passes > 0; });
    std::string result = text::Replace(original, "$user", kUserId);
    result = text::Replace(result, "$pot", Pot::At(*paid, now).id);
    return text::Replace(result, "$game", ticket["game_id"].ToText());
}

std::string Backend::Send(std::string_view request) {
    const std::string line = WithIds(request);
    std::string_view form = line;
    // The two calls run from left to right, and what they leave in form is the whole form, spaces
    // included.
    const std::string_view method = TakeWord(form), path = TakeWord(form);
    const bool onTicket = path.ends_with("updatescore") && !ticket.IsNull();
    const HttpResponse response = api.Handle(
        {.method = std::string(method),
         .target = fmt::format("/api/{}", path),
         .host = "localhost",
         .authorization = "Bearer " + kToken,
         .body = fmt::format(
             "game_id={}&data={}", protocol::SealEnvelope(ticket["game_id"].ToText(), kToken),
             protocol::SealEnvelope(form, onTicket ? ticket["game_key"].AsString() : kToken))});
    if (path.ends_with("gameauth") && text::Contains(response.body, "encryptedResponse")) {
        const std::string sealed = json::Parse(response.body)["encryptedResponse"].AsString();
        // value() throws if the sealed reply does not open with the token, so a broken envelope
        // shows up here and not at the next updatescore.
        ticket = json::Parse(protocol::OpenEnvelope(sealed, kToken).value());
    }
    return response.body;
}

Account Backend::Member() {
    return *Store(database).FindAccount(std::string(kUserId));
}

std::string Backend::SealedToken() {
    return protocol::SealEnvelope(kToken, kToken);
}

}  // namespace fuzz
