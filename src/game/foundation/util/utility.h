#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Renderer;
struct Material;
}  // namespace engine

namespace game {

struct MatchPlayer;

/// Small helpers of the match code: delays, chance, directions and bowling kinds.
class Utility {
public:
    using INVOKE_FUNCTION = std::function<void()>;

    /// After scaled seconds, unless the behaviour's node is deactivated or destroyed first; so the
    /// function may capture that behaviour's `this`.
    static RoutineHandle InvokeLater(const Ref<Behaviour>& behaviour, INVOKE_FUNCTION function,
                                     float delay);

    /// `max` is excluded for whole numbers and included for reals.
    static int Random(int min, int max) { return engine::Random().Range(min, max); }
    static float Random(float min, float max) { return engine::Random().Range(min, max); }
    /// One chance in `max`, for a `value` from 0 to `max` - 1.
    static bool Probablity(int value, int max) { return Random(0, max) == value; }

    static bool IsSameLayer(int layer, int layerMask);
    /// "1st" to "10th"; otherwise empty.
    static std::string NumberToName(int number);

    /// Degrees between where the node faces and the target.
    static float Angle(Vec3 target, NodeOf object);
    static bool IsFront(Vec3 target, NodeOf object);
    static bool IsFront(Vec3 forward, Vec3 targetDirection);
    static bool IsForward(NodeOf object, NodeOf target);
    /// Positive when the target is to the right.
    static float AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up);
    static Vec3 ProjectPointOnPlane(Vec3 planeOrigin, Vec3 planeNormal, Vec3 point);
    /// The renderer's own copy of its material of that name; null when it has none.
    static Material* GetMaterial(Renderer& renderer, std::string_view materialName);

    /// His strongest kind: "slow", "spin", "swing", "medium" or "fast".
    static std::string getBowlerSkill(const MatchPlayer& bowler);
    /// The bowler's share, 0 to 1, of both players' skill in that kind.
    static float getComparisionValueBetweenBatsmenAndBowler(const MatchPlayer& bowler,
                                                            const MatchPlayer& batsman);
    /// "LEG SPIN" for "legspin".
    static std::string RephraseBowlingType(std::string_view bowlingType);
};

}  // namespace game
