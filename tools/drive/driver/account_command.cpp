#include "drive/driver/driver.h"
#include "server/store/store.h"

namespace drive {
namespace {

void Change(server::Account& account, Arguments& arguments) {
    const auto whole = [&] { return static_cast<int>(arguments.Number()); };
    if (arguments.Take("coins")) {
        account.coins = whole();
    } else if (arguments.Take("gems")) {
        account.gems = whole();
    } else if (arguments.Take("matches")) {
        account.stadiumCareer.matches = whole();
    } else if (arguments.Take("email")) {
        account.email = arguments.Word();
    } else if (arguments.Take("card")) {
        server::OwnedCard& card = account.cards[arguments.Word()];
        card.level = whole();
        card.spareCopies = whole();
    } else if (arguments.Take("team")) {
        account.tradeableTeam.clear();
        while (!arguments.Empty()) {
            account.tradeableTeam.push_back(arguments.Word());
            account.cards[account.tradeableTeam.back()].level = 1;
        }
    } else if (arguments.Take("points")) {
        account.points = whole();
    } else if (arguments.Take("bag")) {
        account.bagSlots.push_back({.id = account.NewId(), .grade = whole()});
    } else {
        throw Failure("an account has coins, gems, matches, email, card and bag");
    }
}

}  // namespace

void Driver::ChangeAccount(Arguments& arguments) {
    const std::filesystem::path file = DataFolder() / "server" / "server.sqlite";
    if (!std::filesystem::exists(file)) throw Failure("this needs the embedded server");
    server::Database database(file);
    server::Store store(database);
    server::Account* account = store.NewestAccount();
    if (!account) throw Failure("nobody has signed in");
    Change(*account, arguments);
    store.Commit();
}

}  // namespace drive
