#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/batting/outcome/player_output_matrix.h"
#include "game/multiplayer/records/room_records.h"
#include "game/session/records/game_mode.h"

namespace game {

enum class PitchType { Normal, Green, Dry };
enum class SponsorType {
    stumps,
    adboard1,
    adboard2,
    boundaryRope,
    groundAd1,
    groundAd2,
    led1,
    led2
};

struct PriceDistribution {
    int64_t coins = 0;
    int from = 0;
    int to = 0;  ///< 0 when the row is for the rank `from` alone.

    std::string ToString() const;

    REFLECT(PriceDistribution, coins, from, to);
};

/// One block of play in a weekly pot.
struct PotCalenders {
    std::string _id, startDateTime, endDateTime;
    int isCompleted = 0;

    REFLECT(PotCalenders, _id, startDateTime, endDateTime, isCompleted);
};

/// Addresses of pictures, each cached under the pot's id followed by the slot's name.
struct SponsershipDetails {
    std::string groundAd1, groundAd2, stumps, adboard1, adboard2, boundaryRope, led1, led2;

    REFLECT(SponsershipDetails, groundAd1, groundAd2, stumps, adboard1, adboard2, boundaryRope,
            led1, led2);
};

/// 1 allows the grade.
struct CardCatagories {
    int ROOKIE = 0, RARE = 0, EPIC = 0, LEGEND = 0;

    /// The allowed `CardLevel` numbers, lowest first.
    std::vector<int> AllowedGrades() const;

    REFLECT(CardCatagories, ROOKIE, RARE, EPIC, LEGEND);
};

struct CardRestrictionLevel {
    int min = 0, max = 0;

    REFLECT(CardRestrictionLevel, min, max);
};

struct PotRestriction {
    CardRestrictionLevel rookie, rare, epic, legend;

    REFLECT(PotRestriction, rookie, rare, epic, legend);
};

/// The places on a paid pot's pass.
struct LootBoxDetails {
    int availableSlot = 0, maxSlot = 0, maxLbLimit = 0;

    REFLECT(LootBoxDetails, availableSlot, maxSlot, maxLbLimit);
};

/// A pot: anything that can be entered and played. The field names are the server's keys, and a
/// flag that is a number is 1 for yes.
struct Tournament {
    std::string _id, name, start_date_time, end_date_time;
    int entry_fees = 0, price_amount = 0;
    std::string rules;
    float AIWin = 0, AIConn = 0;
    std::vector<PriceDistribution> pots_price_range;
    int total_no_of_participant = 0;
    std::string roomImgSpriteName;
    std::string match_time;  ///< "day" or "night".
    int overs = 0;
    std::string stadium, pitch_type;
    int is_upcoming = 0, is_completed = 0, is_ongoing = 0;
    int mmr_points = 0;  ///< The user's rating in this pot.
    int is_coupon = 0, isCouponPaid = 0, is_manual_coupon = 0, is_user_coupon = 0;
    int is_leaderboard_pot = 0, is_ut_pot = 0, is_kitbag_pot = 0;
    int bot_timing = 0;  ///< Seconds of searching before a bot is taken.
    bool is_bot = false;
    int user_attempt = 0;
    bool is_won_leaderboard = false;
    int reattempt_random_min = 0, reattempt_random_max = 0, user_total_points = 0;
    std::string image, backgroundImage, passImage;
    float user_ai_win_percentage = 0, user_ai_con_percentage = 0;
    PlayerOutputMatrix pot_output_matrix_data;
    std::vector<PotCalenders> potCalendars;
    bool is_sponsorship = false;
    std::optional<SponsershipDetails> pot_sponsorship;
    CardCatagories card_categories;
    std::string tournament_type, tournament_category, tournamentGroupType;
    int is_bat = 0, is_bat_mandatory = 0;
    int matchLimit = 0, matchLimitCount = 0, totalMatchConnected = 0;
    bool digital_coin = false;
    PotRestriction potRestriction;
    std::string normalizeBatCategory, normalizeBatType;
    bool is_normalize = false, isShotNormalize = false;
    std::string normalizePlayerCategory, normalizedPlayerLevel, seasonStartDate, seasonEndDate;
    std::string room_code, master_name, master_level;
    int reward = 0;
    std::string roomType;
    bool isRoomEnabled = false;  ///< Open only between the next two times, each day.
    std::string battleStartTime, battleEndTime;
    bool isPaid = false;
    float paidAmount = 0;  ///< The entry fee, or the stake.
    float serviceFee = 0;  ///< Percent of a private room's stakes.
    float rewardAmount = 0;
    int bestOfMatch = 0;
    std::string lootStartTime, lootEndTime;
    LootBoxDetails attributes;
    bool buyCouponPass = false;
    int minUserLevel = 0;
    int kitRoomLevel = 0;  ///< Orders the stadium list.
    PrivateOneVsOneProperties privateRanges;

    GameMode GetGameMode() const;
    RoomType GetOneVsOneRoomType() const;
    /// Plays it at another ground ("Sydney"), under that ground's picture: the server keeps one
    /// for each ground beside the tournament's own, named after it (".../pots/chennai.png").
    void MoveTo(const std::string& ground);
    /// A 1-vs-1 whose room is joined by its code.
    bool IsPrivateDuel() const {
        return GetGameMode() == GameMode::OneVsOne && GetOneVsOneRoomType() == RoomType::Private;
    }
    float GetRewardAmount() const;
    PitchType Get_PitchType() const;

    // Countdowns against the server's clock. One that has run out starts with "-".
    std::string TimeLeftText() const;
    std::string StartTimeText() const;
    double GetStartTimeTotalMinutes() const;
    bool IsTournamentStarted() const;
    bool IsTournamentEnded() const;
    std::string GetPlayPassTimeLeft() const;
    std::string GetPlayPassTimeStartsIn() const;
    bool IsPlayPassStarted() const;
    bool IsPlayPassEnded() const;
    bool IsOneVsOneTournamentStarted() const;
    bool IsOneVsOneTournamentEnded() const;
    std::string OneVsOneTimeLeftText() const;
    std::string OneVsOneStartTimeText() const;
    std::string OneVsOneAddOneDayStartTimeText() const;

    /// "dd/MM/yyyy" on the device's clock; empty for an empty text.
    static std::string StartDateWeekly(std::string_view time);
    static std::string EndDateWeekly(std::string_view time) { return StartDateWeekly(time); }
    /// "HH:mm" on the device's clock.
    static std::string GetStartTimeWeekly(std::string_view time);
    static std::string GetEndTimeWeekly(std::string_view time) { return GetStartTimeWeekly(time); }

    std::string ToString() const;

    REFLECT(Tournament, _id, name, start_date_time, end_date_time, entry_fees, price_amount, rules,
            AIWin, AIConn, pots_price_range, total_no_of_participant, roomImgSpriteName, match_time,
            overs, stadium, pitch_type, is_upcoming, is_completed, is_ongoing, mmr_points,
            is_coupon, isCouponPaid, is_manual_coupon, is_user_coupon, is_leaderboard_pot,
            is_ut_pot, is_kitbag_pot, bot_timing, is_bot, user_attempt, is_won_leaderboard,
            reattempt_random_min, reattempt_random_max, user_total_points, image, backgroundImage,
            passImage, user_ai_win_percentage, user_ai_con_percentage, pot_output_matrix_data,
            potCalendars, is_sponsorship, pot_sponsorship, card_categories, tournament_type,
            tournament_category, tournamentGroupType, is_bat, is_bat_mandatory, matchLimit,
            matchLimitCount, totalMatchConnected, digital_coin, potRestriction,
            normalizeBatCategory, normalizeBatType, is_normalize, isShotNormalize,
            normalizePlayerCategory, normalizedPlayerLevel, seasonStartDate, seasonEndDate,
            room_code, master_name, master_level, reward, roomType, isRoomEnabled, battleStartTime,
            battleEndTime, isPaid, paidAmount, serviceFee, rewardAmount, bestOfMatch, lootStartTime,
            lootEndTime, attributes, buyCouponPass, minUserLevel, kitRoomLevel, privateRanges);
};

}  // namespace game
