/*
 * Picks the segment for a spin. WeightedPick turns a roll into a segment by weight, and Choose
 * either passes that pick through or replaces it by fixed odds, depending on stored settings.
 * Choose reads the spin count without raising it; the wheel's handler does that when a spin
 * completes.
 */
#include "game/legacy/spin_wheel/spin_odds.h"

#include <numeric>

#include "engine/core/text.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

int SpinOdds::WeightedPick(const std::vector<int>& chances, int roll) {
    const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
    if (sum <= 0) return 0;
    // In floating point, so that the shares add up to the whole 1000 and no roll falls through.
    double running = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        // Weights 1 and 3 give shares of 250 and 750: roll 249 picks segment 0, roll 250 picks
        // segment 1.
        running += chances[i] * 1000.0 / sum;
        if (running > roll) return static_cast<int>(i);
    }
    return static_cast<int>(chances.size()) - 1;
}

int SpinOdds::Choose(int weighted, engine::RandomGenerator& random) {
    const auto roll = [&] { return random.Range(0, 100); };
    const auto record = [](int segment, bool append) {
        const std::string before = Prefs::GetString(kRecordKey);
        Prefs::SetString(kRecordKey,
                         append ? before + "/" + std::to_string(segment) : std::to_string(segment));
        return segment;
    };
    // Until this flag is stored, the spin count is not consulted.
    if (Prefs::GetString(kSpinEnabledKey) != "true") {
        Prefs::SetString(kSpinEnabledKey, "true");
        return record(roll() >= 60 ? 4 : 0, false);
    }
    switch (Prefs::GetInt(kSpinCountKey)) {
        case 0: {
            const int u = roll();
            // The first pick of a period overwrites the record, so that older picks cannot sway
            // the third spin.
            return record(u <= 59 ? 1 : u <= 89 ? 5 : 11, false);
        }
        case 1: {
            const int u = roll();
            return record(u <= 69 ? 9 : u <= 94 ? 0 : 4, true);
        }
        case 2: {
            const int u = roll();
            int segment = u <= 89 ? 0 : u <= 98 ? 4 : 10;
            // Without the two earlier picks, as after a new period, the plain odds stand.
            const std::vector<std::string> earlier =
                engine::text::Split(Prefs::GetString(kRecordKey), "/");
            if (earlier.size() >= 2) {
                const std::string &a = earlier[0], &b = earlier[1];
                // The earlier picks can force a second draw. After "1/9", a roll of 30 gives
                // segment 0, which is drawn again: a second roll of 50 then gives 4.
                if (a == "0" && b == "4" && segment == 10) {
                    segment = roll() <= 49 ? 4 : 0;
                } else if (((a != "0" && b == "9") || (a == "0" && b == "0")) && segment == 0) {
                    segment = roll() <= 89 ? 4 : 10;
                }
            }
            return record(segment, true);
        }
        // From the fourth spin on, the weighted pick stands and the record is left alone.
        default: return weighted;
    }
}

}  // namespace game
