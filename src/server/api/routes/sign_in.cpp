#include <fmt/format.h>

#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "server/api/routes.h"
#include "server/api/secrets.h"
#include "server/api/sign_in_codes.h"
#include "server/rules/holdings.h"

namespace server {
namespace {

constexpr int kGuestNumbers = 1'000'000;
constexpr std::string_view kAddressTaken = "An account with this e-mail address already exists.";

/// Each registration and each code is a record or a mail: a sender may ask for only a few a
/// minute, from one address and from one device or account.
void RequireFewMails(Call& call) {
    constexpr std::string_view kTooMany = "Too many codes asked for. Please wait a minute.";
    const std::string device = call.form.TextOrEmpty("device_id");
    Require(call.limiters.mailByAddress.Allow(call.sender, call.now), kTooMany);
    if (call.caller) {
        Require(call.limiters.mailByDevice.Allow("user " + call.caller->id, call.now), kTooMany);
    } else if (!device.empty()) {
        Require(call.limiters.mailByDevice.Allow("device " + device, call.now), kTooMany);
    }
}

std::string RequireEmail(const Call& call) {
    const std::string email = engine::text::Lower(engine::text::Trim(call.form.Text("email")));
    const std::size_t at = email.find('@');
    const bool printable = std::ranges::all_of(
        email, [](unsigned char character) { return character > ' ' && character < 127; });
    Require(printable && at > 0 && at == email.rfind('@') && email.find('.', at) != email.npos,
            "Please enter a valid e-mail address.");
    return email;
}

void GiveCards(Account& account, const std::vector<std::string>& codes, const Rulebook& rules) {
    for (const std::string& code : codes) account.cards[code].level = rules.Card(code).cur_level;
}

Account& NewAccount(Call& call) {
    const Economy::Newcomer& start = call.rules.economy.newcomer;
    Account account{.id = NewId(), .createdAt = call.now};
    do {
        account.nickName = fmt::format("Player{:06}", call.random.Range(0, kGuestNumbers));
    } while (call.store.IsNameTaken(account.nickName, account.id));
    account.flagId = start.flags.at(0);
    account.avatar = call.random.Range(0, start.avatars);
    account.coins = start.coins;
    account.gems = start.gems;
    account.powerUps = start.powerUps;
    account.level = call.settings.newcomerLevel;
    account.rating = call.rules.tables.xp_mmr_config.mmr_default;
    account.stadiumCareer.matches = call.settings.newcomerMatches;
    account.freeTeam = start.team;
    GiveCards(account, start.team, call.rules);
    const json::Value emptySlot = json::Object{{"kitId", ""}, {"slotStatus", 0}};
    account.clientState.Set("kitBagData",
                            json::Object{{"currentOpenKitBagSlot", -1},
                                         {"kitBagSlotData", json::Array(kBagSlots, emptySlot)}});
    Notify(account, "Welcome to Orvanta Cricket",
           "Your first team is ready. Win stadium matches to earn coins and kit bags, and open the "
           "bags to make your cricketers stronger.",
           call.now);
    return call.store.AddAccount(std::move(account));
}

/// The devices whose code requests come first, the newest last.
void RememberDevice(Account& account, const std::string& deviceHash) {
    constexpr std::size_t kRemembered = 4;
    std::erase(account.codeDevices, deviceHash);
    account.codeDevices.push_back(deviceHash);
    if (account.codeDevices.size() > kRemembered)
        account.codeDevices.erase(account.codeDevices.begin());
}

/// From here on only the address signs the account in.
void AttachEmail(Call& call, Account& account, const std::string& email) {
    const Economy::Member& start = call.rules.economy.member;
    account.email = email;
    account.deviceHash.clear();
    Credit(account.points, start.points);
    GiveCards(account, start.team, call.rules);
    GiveCards(account, start.reserves, call.rules);
    account.tradeableTeam = start.team;
    account.teamBat = call.rules.equipment.bats.at(0)["cardId"].ToText();
    account.unopenedBags.push_back(start.welcomeBag);
    call.store.Erase<Registration>(email);
    Notify(account, "Tournaments are open to you",
           "You now have a tournament team, bats, shot cards and some play money for passes and "
           "1-vs-1 matches.",
           call.now);
}

/// An account has one token, so signing in signs any other device out.
json::Value SignIn(Call& call, Account& account) {
    const bool elsewhere = !account.IsGuest() && !account.tokenHash.empty();
    const std::string token = NewToken(call.settings.tokenKeyOffset);
    account.tokenHash = HashSecret(token);
    return json::Object{
        {"auth_token", token},
        {"user_id", account.id},
        {"is_already_login", int{elsewhere}},
        {"alert_msg", elsewhere ? "You have been logged out on your other device." : ""},
    };
}

void Mail(const Call& call, const std::string& email, const std::string& code) {
    const auto file = call.settings.outbox /
                      fmt::format("{}-{}.eml", call.now.Format("yyyyMMdd-HHmmss"), NewId());
    engine::files::Write(file, fmt::format("To: {}\nSubject: Your Orvanta Cricket code\n\n"
                                           "Your code is {}\nIt works once, for {} minutes.\n",
                                           email, code, kCodeLifeMinutes));
    fmt::print("one-time code for {} is in {}\n", email, file.string());
    std::fflush(stdout);
}

/// The guest account that a registration of the address would take on, if any.
Account* GuestOfRegistration(Call& call, const std::string& email) {
    const auto registration = call.store.Find<Registration>(email);
    Account* guest = registration ? call.store.FindAccount(registration->guestId) : nullptr;
    return guest && guest->IsGuest() ? guest : nullptr;
}

/// The signed-in account that asks, or else the device that it names, or else nobody but its IP
/// address. A device is the owner's once it has proved the address with a code.
CodeRequester RequesterOf(Call& call, const std::string& email) {
    const std::string device = call.form.TextOrEmpty("device_id");
    CodeRequester requester{.sender = HashSecret("address " + call.sender)};
    if (call.caller) {
        requester.id = HashSecret("user " + call.caller->id);
    } else if (!device.empty()) {
        requester.id = HashSecret(device);
        const Account* account = call.store.AccountOfEmail(email);
        requester.ownDevice = account && std::ranges::count(account->codeDevices, requester.id);
    }
    return requester;
}

json::Value SendCode(Call& call, const std::string& email) {
    SignInCodes codes = call.store.Find<SignInCodes>(email).value_or(SignInCodes{});
    const std::string code = IssueCode(codes, RequesterOf(call, email), email, call.now);
    call.store.Put(email, codes);
    Mail(call, email, code);
    return json::Object{{"is_blocked", 0}, {"alert_msg", ""}};
}

void UseCode(Call& call, const std::string& email) {
    const std::string guess = engine::text::Trim(call.form.Text("otp"));
    SignInCodes codes = call.store.Find<SignInCodes>(email).value_or(SignInCodes{});
    const bool right = SpendCode(codes, RequesterOf(call, email), email, guess, call.now);
    call.store.Put(email, codes);
    if (!right) throw CountedRefusal("That code is not right.");
}

/// The address that the signed-in guest wants attached.
std::string RequireLinkableEmail(const Call& call) {
    const std::string email = RequireEmail(call);
    Require(call.User().IsGuest(), "An e-mail address already exists for this account.");
    Require(!call.store.AccountOfEmail(email), kAddressTaken);
    return email;
}

constexpr std::string_view kTooManyAccounts =
    "Too many new players from here. Please try again later.";

/// An account, a guest's or a member's, is a record kept for good, and each one brings its own
/// share of every per-user cap: one machine may make only a few a minute and an hour.
bool AddressMayMakeAccount(const Call& call) {
    const Limiters& limiters = call.limiters;
    const AddressCaps& caps = limiters.addresses.For(call.sender);
    return limiters.accountsByAddressAnHour.Allows(call.sender, call.now, caps.accountsPerHour) &&
           limiters.accountsByAddressAMinute.Allows(call.sender, call.now, caps.accountsPerMinute);
}

void CountNewAccount(Call& call) {
    Limiters& limiters = call.limiters;
    const AddressCaps& caps = limiters.addresses.For(call.sender);
    limiters.accountsByAddressAnHour.Allow(call.sender, call.now, caps.accountsPerHour);
    limiters.accountsByAddressAMinute.Allow(call.sender, call.now, caps.accountsPerMinute);
}

/// A device, too, makes only a few guests.
void RequireFewGuests(Call& call, const std::string& device) {
    Limiters& limiters = call.limiters;
    Require(AddressMayMakeAccount(call) && limiters.guestsByDeviceAnHour.Allows(device, call.now) &&
                limiters.guestsByDeviceAMinute.Allows(device, call.now),
            kTooManyAccounts);
    CountNewAccount(call);
    limiters.guestsByDeviceAnHour.Allow(device, call.now);
    limiters.guestsByDeviceAMinute.Allow(device, call.now);
}

json::Value LoginAsGuest(Call& call) {
    const std::string device = HashSecret(call.form.Text("device_id"));
    Account* known = call.store.AccountOfDevice(device);
    if (!known) RequireFewGuests(call, device);
    Account& account = known ? *known : NewAccount(call);
    account.deviceHash = device;
    return SignIn(call, account);
}

json::Value Register(Call& call) {
    const std::string email = RequireEmail(call);
    RequireFewMails(call);
    Require(!call.store.AccountOfEmail(email), kAddressTaken);
    // Told now rather than after the code has been mailed and typed.
    Require(AddressMayMakeAccount(call), kTooManyAccounts);
    call.store.Put(email, Registration{});
    return Done();
}

json::Value RegisterGuest(Call& call) {
    const std::string email = RequireLinkableEmail(call);
    RequireFewMails(call);
    call.store.Put(email, Registration{.guestId = call.User().id});
    return Done();
}

json::Value SendLoginCode(Call& call) {
    const std::string email = RequireEmail(call);
    Require(call.store.AccountOfEmail(email) || call.store.Find<Registration>(email),
            "There is no account with this address. Please register first.");
    RequireFewMails(call);
    return SendCode(call, email);
}

json::Value LoginWithCode(Call& call) {
    const std::string email = RequireEmail(call);
    Account* account = call.store.AccountOfEmail(email);
    Account* guest = account ? nullptr : GuestOfRegistration(call, email);
    // Refused before the code is spent, so that it still works once the address may.
    const bool makesAccount = !account && !guest;
    if (makesAccount) Require(AddressMayMakeAccount(call), kTooManyAccounts);
    UseCode(call, email);
    if (!account) {
        if (makesAccount) CountNewAccount(call);
        account = makesAccount ? &NewAccount(call) : guest;
        account->tokenHash.clear();
        AttachEmail(call, *account, email);
    }
    if (const std::string device = call.form.TextOrEmpty("device_id"); !device.empty())
        RememberDevice(*account, HashSecret(device));
    return SignIn(call, *account);
}

json::Value SendLinkCode(Call& call) {
    const std::string email = RequireLinkableEmail(call);
    RequireFewMails(call);
    return SendCode(call, email);
}

json::Value LinkWithCode(Call& call) {
    const std::string email = RequireLinkableEmail(call);
    UseCode(call, email);
    // The guest's device has proved the address. A guest's that registered it, and whose account
    // the owner took on with a code, has not.
    RememberDevice(call.User(), call.User().deviceHash);
    AttachEmail(call, call.User(), email);
    return Done();
}

/// The client reads only the message: "not found" means free, and "exist" taken.
json::Value CheckEmail(Call& call) {
    RequireLinkableEmail(call);
    throw Refusal("E-mail address not found.");
}

json::Value Logout(Call& call) {
    call.User().tokenHash.clear();
    return Done();
}

}  // namespace

Routes SignInRoutes() {
    return {
        {"POST", "v1/guest/login", LoginAsGuest, Access::BeforeLogin, true},
        {"POST", "v1/user/normal/register", Register, Access::BeforeLogin},
        {"POST", "v1/user/email_otp", SendLoginCode, Access::BeforeLogin},
        {"POST", "v1/user/login", LoginWithCode, Access::BeforeLogin, true},
        {"POST", "v1/user/register", RegisterGuest},
        {"POST", "v1/user/guestUserSendOtp", SendLinkCode},
        {"POST", "v1/user/guestUserSendOtpVerify", LinkWithCode},
        {"POST", "v1/user/emailverification", CheckEmail},
        {"GET", "v1/user/logout", Logout},
    };
}

}  // namespace server
