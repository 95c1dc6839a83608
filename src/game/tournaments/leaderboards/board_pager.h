#pragma once

namespace game {

/// Decides when a scrolled leaderboard asks for its next page, one request at a time.
class BoardPager {
public:
    static constexpr int kPageLimit = 25;
    /// A user at these ranks is in sight without a row on top.
    static constexpr int kTopRanks = 10;

    /// The page last asked for, from 1.
    int PageNumber() const { return pageNumber; }

    /// Goes on to the next page if the list, scrolled that many units down, is due for it.
    bool Advance(float scrolled) {
        if (!mayHaveMore || scrolled <= (pageNumber - 1) * kScrollHeight + kScrollLimit)
            return false;
        mayHaveMore = false;
        ++pageNumber;
        return true;
    }

    /// A short or missing page is the last: after a gap, the ranks would be wrong.
    void OnPage(int rows) { mayHaveMore = rows >= kPageLimit; }

private:
    static constexpr float kScrollLimit = 750, kScrollHeight = 1400;

    int pageNumber = 1;
    bool mayHaveMore = false;
};

}  // namespace game
