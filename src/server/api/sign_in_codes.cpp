/*
 * Issues and checks one-time codes in a record that the caller loads and stores. Issuing applies
 * the resend wait and the daily mail cap, clears out codes, then keeps only a salted hash of the
 * new one. Spending applies the wait earned by earlier wrong guesses before it looks for a live
 * code. Both count against the same day record, one for own devices and one for everyone else.
 */
#include "server/api/sign_in_codes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "crypto/digest.h"
#include "server/api/secrets.h"

namespace server {
namespace {

constexpr std::string_view kNoLongerValid =
    "This code is no longer valid. Please ask for a new one.";

bool IsLive(const MailedCode& code, DateTime now) {
    return code.wrongTries < kCodeTries && now < code.sentAt.AddMinutes(kCodeLifeMinutes);
}

/// A code that named no requester belongs to whoever types it from the IP address that asked.
bool IsOwn(const MailedCode& code, const CodeRequester& requester) {
    // A requester with an id can also use an unnamed code sent from its IP address, but an unnamed
    // requester never matches a named code.
    return code.requester.empty() ? code.sender == requester.sender
                                  : code.requester == requester.id;
}

CodeDay& DayOf(SignInCodes& codes, const CodeRequester& requester, DateTime now) {
    CodeDay& day = requester.ownDevice ? codes.ownDevices : codes.strangers;
    const DateTime dayAgo = now.AddDays(-1);
    const auto old = [&](DateTime time) { return time <= dayAgo; };
    std::erase_if(day.mails, old);
    std::erase_if(day.failures, old);
    return day;
}

/// When the next guess may come, after the wrong ones of the last day.
DateTime NextTryAfter(const CodeDay& day) {
    // With 10 free failures, the 11th costs 1 minute, the 12th 2 and the 14th 8. The cap bounds
    // the exponent. The wait runs from the newest failure, which is last because failures are
    // appended in time order.
    constexpr int kLongestDoubling = 20;
    const int beyond = std::ssize(day.failures) - kFreeFailuresADay;
    if (beyond <= 0) return {};
    return day.failures.back().AddMinutes(std::ldexp(1.0, std::min(beyond - 1, kLongestDoubling)));
}

std::string WaitText(engine::TimeSpan wait) {
    const auto minutes = static_cast<int>(std::ceil(wait.TotalMinutes()));
    if (minutes <= 1) return "a minute";
    if (minutes < 120) return fmt::format("{} minutes", minutes);
    // Rounds up so that nobody is told to return too early: 121 minutes become 3 hours.
    return fmt::format("{} hours", (minutes + 59) / 60);
}

}  // namespace

std::string IssueCode(SignInCodes& codes, const CodeRequester& requester, std::string_view salt,
                      DateTime now) {
    const auto own = std::ranges::find_if(
        codes.codes, [&](const MailedCode& code) { return IsOwn(code, requester); });
    // This runs before the clean-up below, so a code used up by wrong guesses still holds back the
    // next mail.
    Require(own == codes.codes.end() || now >= own->sentAt.AddSeconds(kResendSeconds),
            "OTP has already been sent. Please wait a minute.");
    CodeDay& day = DayOf(codes, requester, now);
    Require(std::ssize(day.mails) < kMailsADay,
            "No more codes for this address today. Try again tomorrow.");

    std::erase_if(codes.codes, [&](const MailedCode& code) {
        return !IsLive(code, now) || IsOwn(code, requester) ||
               (code.sender == requester.sender && !code.ownDevice);
    });
    if (std::ssize(codes.codes) >= kCodesAtOnce) {
        Require(requester.ownDevice,
                "Too many codes are waiting. Please try again in a few minutes.");
        // The owner comes first: the oldest code that somebody else asked for makes way.
        const auto stranger = std::ranges::find(codes.codes, false, &MailedCode::ownDevice);
        // Codes are appended as they are sent, so the first match is the oldest. If all belong to
        // own devices, the oldest of those goes.
        codes.codes.erase(stranger != codes.codes.end() ? stranger : codes.codes.begin());
    }

    const std::string code = NewOneTimeCode();
    codes.codes.push_back({.requester = requester.id,
                           .sender = requester.sender,
                           .ownDevice = requester.ownDevice,
                           .hash = HashSecret(std::string(salt) + code),
                           .sentAt = now});
    day.mails.push_back(now);
    return code;
}

bool SpendCode(SignInCodes& codes, const CodeRequester& requester, std::string_view salt,
               std::string_view guess, DateTime now) {
    CodeDay& day = DayOf(codes, requester, now);
    const DateTime nextTry = NextTryAfter(day);
    Require(now >= nextTry,
            "Too many wrong codes. Please try again in " + WaitText(nextTry - now) + ".");
    const auto code = std::ranges::find_if(codes.codes, [&](const MailedCode& code) {
        return IsOwn(code, requester) && IsLive(code, now);
    });
    Require(code != codes.codes.end(), kNoLongerValid);
    if (!crypto::EqualInConstantTime(HashSecret(std::string(salt) + std::string(guess)),
                                     code->hash)) {
        // The fifth wrong try kills this code, but a new code starts again at zero. The day's
        // failures carry over from code to code, and a correct guess does not clear them.
        ++code->wrongTries;
        day.failures.push_back(now);
        return false;
    }
    codes.codes.clear();
    return true;
}

}  // namespace server
