#pragma once

#include "server/store/records.h"

/// The one-time codes mailed to one e-mail address, and how often they may be mailed and guessed.
/// Each requester has a code of its own, so that a stranger who knows the address can neither
/// spend nor replace the owner's; and the account's own devices are counted apart from everyone
/// else, so that what strangers do cannot keep the owner out.
namespace server {

inline constexpr int kCodeLifeMinutes = 10;
inline constexpr int kResendSeconds = 60;
/// Wrong guesses at one code.
inline constexpr int kCodeTries = 5;
/// Codes waiting at one address at once.
inline constexpr int kCodesAtOnce = 4;
/// Mails to one address over the last day: this many to its own devices, and as many to everyone
/// else together.
inline constexpr int kMailsADay = 10;
/// Wrong guesses over the last day, by the account's own devices or by everyone else together,
/// before each one more makes the next wait: a minute after the first past these, and twice as
/// long after each one more, so that no more than 21 fit in a day.
inline constexpr int kFreeFailuresADay = 10;

/// Who asks for a code or types one.
struct CodeRequester {
    /// A hash of the signed-in account or of the device that asks; empty for a request that
    /// names neither.
    std::string id;
    /// A hash of the sender's IP address, as the caps on one address count it.
    std::string sender;
    /// One of the devices that have signed the account in with a code, or the device of the
    /// guest that wants the address.
    bool ownDevice = false;
};

/// Draws the requester a new code, which replaces the requester's own and the others that its IP
/// address asked for but for those of the account's own devices, and gives it back to be mailed.
/// Refuses ("OTP has already been sent...") when the requester's last came less than
/// kResendSeconds ago, past kMailsADay, and when kCodesAtOnce are waiting already, unless the
/// requester is an own device: then the oldest of a stranger's makes way. `salt` is the address.
std::string IssueCode(SignInCodes& codes, const CodeRequester& requester, std::string_view salt,
                      DateTime now);

/// Spends the requester's code if the guess is it, and with it every other code of the address.
/// False for a wrong guess, which is counted: the record is to be stored either way. While the
/// wrong guesses of the last day make the requester wait, the guess is refused unread.
[[nodiscard]] bool SpendCode(SignInCodes& codes, const CodeRequester& requester,
                             std::string_view salt, std::string_view guess, DateTime now);

}  // namespace server
