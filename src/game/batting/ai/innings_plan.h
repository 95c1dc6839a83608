/*
 * Plans a simulated innings ball by ball. DealQuotas turns the runs to be made into a closing
 * total for each candidate; PlayOut then walks through the drawn balls, credits the striker and
 * calls Dismiss once that total is reached. StillToGo limits the candidates and is looked at again
 * after each ball. Quotas have to be dealt before PlayOut, which reads them but never sets one.
 */
#pragma once

#include "game/batting/ai/auto_score.h"
#include "game/foundation/util/find.h"

namespace game {

/// Of the two kinds of player that a simulated innings tells apart.
inline bool IsSimulatedBatsman(const MatchPlayer& player) {
    // A skill of exactly 50 counts as a bowler.
    return player.battingSkill > 50;
}

/// An innings while it is being planned: who is to bat, and the total at which each gets out.
struct InningsPlan {
    using Players = std::vector<MatchPlayer>;

    PredictionResult result;
    std::vector<int> notOut;
    // The first two are player ids, not places in a list; a nonStriker of -1 means that nobody is
    // at the other end.
    int striker = 0, nonStriker = 0, fallen = 0;
    /// Those who are to bat, and the total at which each gets out.
    OrderedMap<int, int> quotas;

    int StillToGo() const {
        return std::min(result.totalWickets + 1, AutoScore::MAX_WICKETS + 1) - fallen;
    }

    Players ChooseCandidates(const Players& side) const {
        const int places = StillToGo();
        // Two places are kept for the pair at the crease, so that players listed before them
        // cannot crowd them out: of 5 places, others get at most 3.
        int others = places - 2;
        Players chosen;
        for (const MatchPlayer& player : side) {
            const bool atCrease = player.id == striker || player.id == nonStriker;
            if (std::ssize(chosen) >= places || FindBy(chosen, &MatchPlayer::id, player.id))
                continue;
            if (atCrease || (Holds(notOut, player.id) && others-- > 0)) chosen.push_back(player);
        }
        return chosen;
    }

    /// The batsmen share runs by their skill, and the bowlers what is left.
    void DealQuotas(const Players& candidates, int runs, const Score::BattingCards& cards) {
        float skill = 0;
        for (const MatchPlayer& player : candidates) skill += player.battingSkill;
        int batsmen = 0, byBatsmen = 0;
        for (const MatchPlayer& player : candidates) {
            if (!IsSimulatedBatsman(player)) continue;
            ++batsmen;
            // Skills of 75, 75 and 50 with 80 runs give each batsman 30, which leaves 20 for the
            // bowler.
            byBatsmen += math::FloorToInt(player.battingSkill / skill * static_cast<float>(runs));
        }
        byBatsmen = std::min(byBatsmen, runs);
        const auto split = [](int total, int count) {
            std::vector<int> shares =
                AutoScore::FragmentValues(total, count, Random().Range(4, 10));
            Random().Shuffle(shares);
            return shares;
        };
        std::vector<int> forBatsmen = split(byBatsmen, batsmen);
        std::vector<int> forBowlers =
            split(runs - byBatsmen, static_cast<int>(candidates.size()) - batsmen);
        for (const MatchPlayer& player : candidates) {
            std::vector<int>& shares = IsSimulatedBatsman(player) ? forBatsmen : forBowlers;
            // PlayOut compares the quota with a batsman's whole score, so the runs already on the
            // card are added to the share.
            quotas[player.id] =
                shares.back() + (cards.contains(player.id) ? cards.at(player.id).runs : 0);
            shares.pop_back();
        }
    }

    void Dismiss() {
        // After the last wicket the striker stays in place, and PlayOut returns at the next ball.
        if (++fallen >= AutoScore::MAX_WICKETS) return;
        quotas.erase(striker);
        std::erase(notOut, striker);
        // The next one in comes in the order of notOut and must have a quota, unless at most one
        // quota is left.
        const auto isFree = [this](int id) {
            return id != nonStriker && (quotas.size() <= 1 || quotas.contains(id));
        };
        const auto next = std::ranges::find_if(notOut, isFree);
        striker = next == notOut.end() ? nonStriker : *next;
    }

    void PlayOut(const std::vector<int>& balls, int score, int ballNumber) {
        for (const int drawn : balls) {
            if (++ballNumber > result.totalBalls || score > result.targetScore ||
                fallen >= AutoScore::MAX_WICKETS)
                return;
            // The score cannot pass the target: at 148 of 150 a drawn 6 counts as 2, and the balls
            // after it bring 0.
            const int runs = std::min(drawn, result.targetScore - score);
            score += runs;
            PredictionResult::Runs& record = result.runs[striker];
            record.totalRuns += runs;
            ++record.totalBalls;
            record.runsList.push_back(runs);

            const bool reachedQuota =
                quotas.contains(striker) && record.totalRuns >= quotas.at(striker);
            if (reachedQuota || result.totalBalls - ballNumber < StillToGo()) Dismiss();
            if (nonStriker != -1) std::swap(striker, nonStriker);
        }
    }
};

}  // namespace game
