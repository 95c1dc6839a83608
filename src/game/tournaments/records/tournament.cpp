/*
 * Derives from a pot's record its mode, room, reward and pitch, and how far off its times are. The
 * countdowns and the started and ended tests share the helpers at the top, which measure against
 * the server's time, so that they agree with each other whatever the device's clock says.
 */
#include "game/tournaments/records/tournament.h"

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "game/foundation/util/utils.h"
#include "game/session/store/data_bank_manager.h"
#include "protocol/lobbies.h"

namespace game {
namespace {

/// A time that is missing or unreadable counts as now.
DateTime Moment(std::string_view time) {
    return DateTime::Parse(time).value_or(Time::Utc());
}

// Positive while the moment lies ahead, negative once it has passed.
TimeSpan SpanTo(DateTime moment) {
    return moment - DataBankManager::Instance()->GetServerTime();
}

std::string Countdown(std::string_view time) {
    // TournamentPaidCard takes a leading minus sign in this text to mean that the time has run
    // out, so the sign must be kept.
    return Utils::FormatTime(SpanTo(Moment(time)));
}

bool HasPassed(std::string_view time) {
    // At the exact moment the span is zero, which does not yet count as passed.
    return SpanTo(Moment(time)).milliseconds < 0;
}

}  // namespace

std::string PriceDistribution::ToString() const {
    return fmt::format("Coins: {}, From: {}, To: {}", coins, from, to);
}

std::vector<int> CardCatagories::AllowedGrades() const {
    const std::array flags{ROOKIE, RARE, EPIC, LEGEND};
    std::vector<int> grades;
    // A grade is the position of its flag, so the order of the array matters: flags 1, 0, 1, 0
    // give grades 0 and 2.
    for (int grade = 0; grade < std::ssize(flags); ++grade) {
        if (flags[grade] == 1) grades.push_back(grade);
    }
    return grades;
}

void Tournament::MoveTo(const std::string& ground) {
    stadium = ground;
    // Only the file's name is replaced: "pots/east.png" moved to "North" becomes "pots/north.png".
    // Without a slash, folder wraps round to 0; then, or when no dot follows the last slash, the
    // picture stays as it is.
    const size_t folder = image.rfind('/') + 1, extension = image.rfind('.');
    if (folder == 0 || extension == std::string::npos || extension < folder) return;
    image.replace(folder, extension - folder, text::Lower(ground));
}

GameMode Tournament::GetGameMode() const {
    const std::string group = text::Upper(tournamentGroupType);
    const std::string category = text::Upper(tournament_category);
    if (group == "WORLDCUP") return GameMode::WorldCup;
    // The same category means different modes in different groups: "BATTLE" is PlayStore here but
    // OneVsOne under "VRD".
    if (group == "NONVRD")
        return category == "BATTLE" ? GameMode::PlayStore : GameMode::PracticeMode;
    static const OrderedMap<std::string, GameMode> kVrdCategories{
        {"NONVRD", GameMode::NonVrd},
        {"BATTLE", GameMode::OneVsOne},
        {"PRACTICE", GameMode::PracticeMode}};
    // An unknown category under "VRD", or any group not handled above, ends as GameMode::VRD.
    const GameMode* mode = group == "VRD" ? kVrdCategories.Find(category) : nullptr;
    return mode ? *mode : GameMode::VRD;
}

RoomType Tournament::GetOneVsOneRoomType() const {
    return text::Upper(roomType) == protocol::kPrivateRoomType ? RoomType::Private
                                                               : RoomType::Public;
}

float Tournament::GetRewardAmount() const {
    if (GetOneVsOneRoomType() != RoomType::Private) return rewardAmount;
    // In a private room the two players' fees make the reward, less the service fee in percent.
    // The division by -100 makes that share negative, so it is added: fees of 10 at 5 percent give
    // 20 - 1 = 19.
    return 2 * paidAmount + 2 * (paidAmount * (serviceFee / -100));
}

PitchType Tournament::Get_PitchType() const {
    const std::string pitch = text::Lower(pitch_type);
    return pitch == "green" ? PitchType::Green
           : pitch == "dry" ? PitchType::Dry
                            : PitchType::Normal;
}

std::string Tournament::TimeLeftText() const {
    return Countdown(end_date_time);
}
std::string Tournament::StartTimeText() const {
    return Countdown(start_date_time);
}
double Tournament::GetStartTimeTotalMinutes() const {
    return SpanTo(Moment(start_date_time)).TotalMinutes();
}
bool Tournament::IsTournamentStarted() const {
    return HasPassed(start_date_time);
}
bool Tournament::IsTournamentEnded() const {
    return HasPassed(end_date_time);
}

std::string Tournament::GetPlayPassTimeLeft() const {
    return Countdown(lootEndTime);
}
std::string Tournament::GetPlayPassTimeStartsIn() const {
    return Countdown(lootStartTime);
}
bool Tournament::IsPlayPassStarted() const {
    return HasPassed(lootStartTime);
}
bool Tournament::IsPlayPassEnded() const {
    return HasPassed(lootEndTime);
}

bool Tournament::IsOneVsOneTournamentStarted() const {
    return HasPassed(battleStartTime);
}
bool Tournament::IsOneVsOneTournamentEnded() const {
    return HasPassed(battleEndTime);
}
std::string Tournament::OneVsOneTimeLeftText() const {
    return Countdown(battleEndTime);
}
std::string Tournament::OneVsOneStartTimeText() const {
    return Countdown(battleStartTime);
}
std::string Tournament::OneVsOneAddOneDayStartTimeText() const {
    // Counts to one day after the battle's start: two hours after it, 22 hours are left.
    return Utils::FormatTime(SpanTo(Moment(battleStartTime).AddDays(1)));
}

std::string Tournament::StartDateWeekly(std::string_view time) {
    // Moment would take an empty time as now and show today's date, so it is answered with an
    // empty text first.
    return time.empty() ? "" : Moment(time).ToLocal().Format("dd/MM/yyyy");
}

std::string Tournament::GetStartTimeWeekly(std::string_view time) {
    return Moment(time).ToLocal().Format("HH:mm");
}

std::string Tournament::ToString() const {
    return fmt::format("ID: {}, Start time: {}, End time: {}, Entry fees: {}", _id, start_date_time,
                       end_date_time, paidAmount);
}

}  // namespace game
