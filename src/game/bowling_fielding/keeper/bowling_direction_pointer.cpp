/*
 * Finds the catch point that suits a delivery's pitch, length and wanted line. `GetCatchPoint`
 * gathers the points made for that length, sorted by how far right of the ball's line they lie.
 * `AssignSlots` deals them into five slots from left to right, and `ChooseByKey` takes the wanted
 * slot or the nearest thing to it that is filled.
 */
#include "game/bowling_fielding/keeper/bowling_direction_pointer.h"

#include <algorithm>
#include <map>

#include "game/bowling_fielding/bowling/ball_length_indicator.h"
#include "game/bowling_fielding/keeper/catch_point.h"
#include "game/foundation/util/utility.h"

namespace game {

REGISTER(BowlingDirectionPointer);

std::map<BowlingDirection, size_t> BowlingDirectionPointer::AssignSlots(std::span<const float> keys,
                                                                        const SlotVisitor& visit) {
    using enum BowlingDirection;
    constexpr size_t kSlotsLeftOfLine = 3;
    std::map<BowlingDirection, size_t> slots;
    // Starts at most three candidates before the first key above zero. Keys -5, -4, -3, -2, 1, 2
    // skip -5, then fill `Left_2`, `Left_1`, `Straight`, `Right_1` and `Right_2` in turn.
    const size_t firstRight = std::ranges::upper_bound(keys, 0.0f) - keys.begin();
    for (size_t i = firstRight - std::min(firstRight, kSlotsLeftOfLine);
         i < keys.size() && !slots.contains(Right_2); ++i) {
        std::optional<BowlingDirection> taken;
        for (const BowlingDirection slot : {Left_2, Left_1, Straight, Right_1, Right_2}) {
            // `Straight` accepts either side; the comparison needs the left slots to come before
            // it in the enum.
            const bool fits = slot == Straight || (slot < Straight ? keys[i] < 0 : keys[i] > 0);
            if (fits && slots.try_emplace(slot, i).second) {
                taken = slot;
                break;
            }
        }
        if (visit) visit(i, taken);
    }
    return slots;
}

std::optional<size_t> BowlingDirectionPointer::ChooseByKey(std::span<const float> keys,
                                                           BowlingDirection direction) {
    using enum BowlingDirection;
    const std::map<BowlingDirection, size_t> slots = AssignSlots(keys);
    // The wanted slot comes first, then the fallbacks from the middle outwards; only an empty
    // `keys` yields nothing.
    for (const BowlingDirection slot : {direction, Straight, Left_1, Right_1, Left_2, Right_2}) {
        if (const auto found = slots.find(slot); found != slots.end()) return found->second;
    }
    return std::nullopt;
}

Ref<CatchPoint> BowlingDirectionPointer::GetCatchPoint(Vec3 pitch, BallLength length,
                                                       BowlingDirection direction) const {
    // The map keeps keys ascending, as `AssignSlots` requires. Of two points with an equal key,
    // the first found stays.
    std::map<float, Ref<CatchPoint>> candidates;
    for (const Ref<Node>& holder : pointsHolder) {
        for (const Ref<Node>& child : holder->Children()) {
            const Ref<CatchPoint> point = child->Get<CatchPoint>();
            if (!point || point->info != BallLengthIndicator::Text(length)) continue;
            candidates.emplace(Utility::AngleDir(pitch - ballReleasePoint,
                                                 child->Position() - ballReleasePoint, kUp),
                               point);
        }
    }
    std::vector<float> keys;
    for (const auto& candidate : candidates) keys.push_back(candidate.first);
    const std::optional<size_t> chosen = ChooseByKey(keys, direction);
    return chosen ? candidates[keys[*chosen]] : nullptr;
}

}  // namespace game
