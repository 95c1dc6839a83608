/*
 * Draws random items and codes, converts small texts and vectors, and passes text to the device's
 * clipboard and share functions. The helpers keep no state of their own: game draws use
 * `Random()`, while room codes use the secure source. Only sharing runs past the call:
 * `ShareRoomCode` builds a link from the current pot and starts a routine that shares it once the
 * frame has ended.
 */
#include "game/foundation/util/utils.h"

#include "crypto/secure_random.h"
#include "engine/core/text.h"
#include "engine/ui/rect.h"
#include "game/session/services/dynamic_link_creator.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {
namespace {

/// The address is not logged: it carries the private room's code.
Routine ShareAfterFrame(std::string url) {
    // The routine holds its own copy of the address, because this wait outlasts the call that
    // passed it in.
    co_await EndOfFrame();
    if (platform::Services::GetDevice().Share("Join Room", url)) {
        log::Info("DL : Share result: Shared, selected app: clipboard");
    } else {
        log::Error("DL : Share result: Failed, selected app: clipboard");
    }
}

}  // namespace

int Utils::ChooseWeightedRandom(std::span<const int> weights) {
    int draw = Random().Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Each weight takes a stretch of the draw as wide as itself. With weights {1, 3}, a draw
        // of 2 is not below 1, becomes 1, and is then below 3, so index 1 is returned.
        if (draw < weights[i]) return i;
        draw -= weights[i];
    }
    // An empty list skips the loop, and in a list of zeros a draw of 0 is below no weight, so both
    // end here.
    return 0;
}

int Utils::GetNonRecursiveValue(std::vector<int>& values) {
    const int index = Random().Range(0, static_cast<int>(values.size()));
    // Read before the erase, which moves the later values down. `at` checks the index, so with an
    // empty list it throws instead of reading past the end.
    const int value = values.at(index);
    values.erase(values.begin() + index);
    return value;
}

int Utils::GetNonRecursiveValue(std::vector<std::string>& texts,
                                const std::function<void(int)>& action) {
    if (texts.empty()) throw std::out_of_range("there is nothing left to draw");
    const int index = Random().Range(0, static_cast<int>(texts.size()));
    // If the action throws, the text stays in the list. It must not shorten the list, since the
    // same index is used for the erase.
    if (action) action(index);
    texts.erase(texts.begin() + index);
    // The index belongs to the list as it was before the erase; afterwards it names the following
    // text, if there is one.
    return index;
}

std::string Utils::GetRandomCode() {
    constexpr std::string_view kSymbols = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Not the game's generator: two players with one seed must not get one code.
    std::string code(8, ' ');
    // Each place is drawn separately, so a symbol can repeat; there are 36^8, about 2.8 trillion,
    // different codes.
    for (char& symbol : code) symbol = kSymbols[crypto::SecureRandomBelow(kSymbols.size())];
    return code;
}

std::string Utils::FormatTime(TimeSpan span) {
    // Less than a second before zero does not count as past, so it gets no sign.
    const bool isPast = span.TotalSeconds() <= -1;
    std::string result = isPast ? "-" : "";
    const auto add = [&](int count, char unit) {
        result += fmt::format("{}{} ", std::abs(count), unit);
    };
    if (span.Days() != 0) add(span.Days(), 'd');
    if (span.Hours() != 0) add(span.Hours(), 'h');
    if (span.Minutes() != 0) add(span.Minutes(), 'm');
    // A span that is not past always shows its seconds, so zero gives "0s " and one hour "1h 0s ",
    // while an hour ago is just "-1h ".
    if (span.Seconds() != 0 || !isPast) add(span.Seconds(), 's');
    return result;
}

Vec3 Utils::StringToVector(std::string_view numbers) {
    Vec3 vector(0);
    if (numbers.empty()) return vector;
    const std::vector<std::string> parts = text::Split(numbers, ",");
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = axis < std::ssize(parts) ? text::ToFloat(parts[axis]) : std::nullopt;
        // A missing part and one that is not a number both leave `value` empty, so "1,2" throws at
        // the third axis.
        if (!value) throw std::invalid_argument("a vector is three numbers between commas");
        vector[axis] = *value;
    }
    return vector;
}

float Utils::AngleTo(Vec2 from, Vec2 to) {
    const float degrees = std::atan2(to.y - from.y, to.x - from.x) * math::kRadToDeg;
    // `atan2` gives negative angles below the x axis; a point straight down comes out as -90 and
    // is returned as 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

void Utils::CopyRectTransform(ui::Rect& first, const ui::Rect& second) {
    first.CopyFrom(second);
}

std::string Utils::RemoveSpaces(std::string_view words) {
    return text::Replace(words, " ", "");
}

void Utils::CopyToClipboard(std::string words) {
    platform::Services::GetDevice().CopyToClipboard(std::move(words));
}

void Utils::ShareRoomCode(const Ref<Behaviour>& behaviour) {
    const Tournament& pot = DataBankManager::Instance()->Pot();
    // The link is built now, so a change of pot before the frame ends does not affect it.
    behaviour->StartTask(ShareAfterFrame(DynamicLinkCreator::GenerateLongDynamicLink(
        DynamicLinkCreator::DynamicLinkType::OneVsOnePrivateRoomCode, pot._id, pot.room_code)));
}

}  // namespace game
