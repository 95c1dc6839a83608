/*
 * Changes the embedded server's newest account from a script, and checks the coins and gems on the
 * screen against it. Both commands go through `WithNewestAccount`, which opens the database file,
 * finds the account, hands it over and then commits. `Change` picks what to set by the first word
 * and reads the values after it from the same `Arguments`, so they must be taken in script order.
 */
#include "drive/driver/driver.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "server/rules/holdings.h"
#include "server/store/store.h"

namespace drive {
namespace {

void Change(server::Account& account, Arguments& arguments) {
    // Cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
    const auto whole = [&] { return static_cast<int>(arguments.Number()); };
    if (arguments.Take("coins")) {
        account.coins = whole();
    } else if (arguments.Take("gems")) {
        account.gems = whole();
    } else if (arguments.Take("xp")) {
        account.xp = whole();
    } else if (arguments.Take("matches")) {
        account.stadiumCareer.matches = whole();
    } else if (arguments.Take("email")) {
        account.email = arguments.Word();
    } else if (arguments.Take("card")) {
        // The card is bound before any number is read. In a single assignment C++17 evaluates the
        // right side first, so `whole()` would meet the card's name.
        server::OwnedCard& card = account.cards[arguments.Word()];
        card.level = whole();
        card.spareCopies = whole();
    } else if (arguments.Take("team")) {
        account.tradeableTeam.clear();
        // Takes every word left. With none the team ends up empty, and each named card is set to
        // level 1 whatever it had before.
        while (!arguments.Empty()) {
            account.tradeableTeam.push_back(arguments.Word());
            account.cards[account.tradeableTeam.back()].level = 1;
        }
    } else if (arguments.Take("points")) {
        account.points = whole();
    } else if (arguments.Take("bag")) {
        account.bagSlots.push_back({.id = account.NewId(), .grade = whole()});
    } else if (arguments.Take("mission")) {
        int& progress = server::MissionsOf(account, engine::Time::Utc()).progress[arguments.Word()];
        progress = whole();
    } else if (arguments.Take("mail")) {
        // The order of arguments in a call is unspecified, so the title is read in a statement of
        // its own.
        const std::string title = arguments.Word();
        server::Notify(account, title, arguments.Word(), engine::Time::Utc());
    } else if (arguments.Take("age")) {
        account.createdAt = engine::Time::Utc().AddDays(-whole());
    } else {
        throw Failure("an account has no such thing");
    }
}

void WithNewestAccount(const std::filesystem::path& dataFolder,
                       const std::function<void(server::Account&)>& use) {
    const std::filesystem::path file = dataFolder / "server" / "server.sqlite";
    if (!std::filesystem::exists(file)) throw Failure("this needs the embedded server");
    server::Database database(file);
    server::Store store(database);
    server::Account* account = store.NewestAccount();
    if (!account) throw Failure("nobody has signed in");
    // A `Failure` thrown in here skips the commit.
    use(*account);
    store.Commit();
}

void CheckCounter(const std::string& counter, int held) {
    const auto text = engine::FindNode(counter + "/Text");
    if (!text) throw Failure("no wallet is on the screen");
    const std::string shown = text->Get<engine::ui::Label>()->PlainText();
    // Looks for the whole number among the words, so 50 is not found in a label showing 150.
    if (!std::ranges::count(engine::text::Words(shown), std::to_string(held)))
        throw Failure(fmt::format("{} shows {}, but the server has {}", counter, shown, held));
}

}  // namespace

void Driver::ChangeAccount(Arguments& arguments) {
    WithNewestAccount(DataFolder(), [&](server::Account& account) { Change(account, arguments); });
}

void Driver::CheckWallet(Arguments&) {
    WithNewestAccount(DataFolder(), [](const server::Account& account) {
        CheckCounter("CoinCounter", account.coins);
        CheckCounter("GemCounter", account.gems);
    });
}

}  // namespace drive
