/*
 * Builds the tweens that move, turn, scale, shake and punch a node. A public function picks a
 * `Channel`, the getter and setter of one of the node's vectors, and passes it to `Whole` for all
 * three numbers or to `OneAxis` for one. Turns, swings and paths also begin with `Whole`, then
 * change fields of the `ValueTween` it returns; this works because a tween reads its start only
 * when it first runs, in a later tween phase. `Shake` and `Punch` differ in the offsets they give
 * to `Swing`.
 */
#include "engine/core/random.h"
#include "engine/tween/playable.h"

namespace engine::tween {
namespace {

/// One of a node's vectors.
struct Channel {
    Vec3 (Node::*get)() const;
    void (Node::*set)(Vec3);
};

constexpr Channel kPosition{&Node::Position, &Node::SetPosition};
constexpr Channel kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel kAngles{&Node::EulerAngles, &Node::SetEulerAngles};
constexpr Channel kLocalAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};

// Returns the `ValueTween` itself, not a handle, so that callers can still set its curve, ease or
// kind of turn. `node` must be set, since it is dereferenced here. The lambdas hold a plain
// pointer and rely on being called only while the node lives.
std::shared_ptr<ValueTween> Whole(const Ref<Node>& node, Channel channel, Vec3 to, float seconds) {
    Node* moved = &*node;
    return Launch(
        node, [=] { return detail::Pack((moved->*channel.get)()); },
        [=](Vec4 value) { (moved->*channel.set)(Vec3(value)); }, detail::Pack(to), seconds);
}

// Rereads the vector at each step and writes it back with one number changed, so `LocalMoveX` and
// `LocalMoveY` can run on one node together.
Tween OneAxis(const Ref<Node>& node, Channel channel, int axis, float to, float seconds) {
    return Axis(node, channel.get, channel.set, axis, to, seconds);
}

Tween Turning(const Ref<Node>& node, Channel channel, Vec3 degrees, float seconds, Turn turn) {
    const auto tween = Whole(node, channel, degrees, seconds);
    tween->shortestTurn = turn == Turn::Shortest;
    return Tween(tween);
}

/// Swings from the start through each offset and back.
Tween Swing(const Ref<Node>& node, Channel channel, std::vector<Vec3> offsets, float seconds) {
    // With zeros at both ends, n offsets make n + 1 legs, and the last leg lands on the start
    // value.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    // The empty end value plays no part: the curve gets only the start and the progress.
    const auto tween = Whole(node, channel, {}, seconds);
    // Each leg is eased by itself in the curve; another ease on top would make the swings uneven
    // in time.
    tween->ease = Ease::Linear;
    tween->curve = [offsets = std::move(offsets)](Vec4 start, float progress) {
        const int legs = static_cast<int>(offsets.size()) - 1;
        // Two offsets make three legs: progress 0.5 gives 1.5, which is leg 1 at its half.
        // Progress 1 gives 3, which the clamp turns into leg 2 at its end, instead of reading past
        // the last offset.
        const int leg = math::Clamp(math::FloorToInt(progress * legs), 0, legs - 1);
        return start + Vec4(math::Lerp(offsets[leg], offsets[leg + 1],
                                       Evaluate(Ease::InOutSine, progress * legs - leg)),
                            0);
    };
    return Tween(tween);
}

int Swings(float seconds, int vibrato) {
    // Half a second at 10 gives 5. The minimum of 2 leaves `Punch`, which takes one less, with an
    // offset.
    return std::max(2, math::TruncateToInt(seconds * vibrato));
}

Tween Shake(const Ref<Node>& node, Channel channel, float seconds, Vec3 strength, int vibrato) {
    RandomGenerator random(Random().Next());
    std::vector<Vec3> offsets;
    for (int i = 0, count = Swings(seconds, vibrato); i < count; ++i) {
        // Normalising keeps only a random direction, so `strength` sets the reach on each axis.
        // The last factor lets it die down: five offsets get 1, 0.8, 0.6, 0.4 and 0.2.
        offsets.push_back(math::Normalized(random.InsideUnitSphere()) * strength *
                          (1 - static_cast<float>(i) / count));
    }
    return Swing(node, channel, std::move(offsets), seconds);
}

Tween Punch(const Ref<Node>& node, Channel channel, Vec3 punch, float seconds, int vibrato,
            float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0, count = Swings(seconds, vibrato) - 1; i < count; ++i) {
        // Half a second at 10 makes four offsets: with an elasticity of 1, the punch times 1,
        // -0.75, 0.5 and -0.25. With 0 it does not swing past the start to the other side.
        offsets.push_back(punch * (i % 2 ? -elasticity : 1) * (1 - static_cast<float>(i) / count));
    }
    return Swing(node, channel, std::move(offsets), seconds);
}

/// A Catmull-Rom spline through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kPieces = 12;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> fine;
    for (int leg = 0; leg < last; ++leg) {
        // The curve runs from `b` to `c`; `a` and `d` shape its ends. Where the line has no such
        // neighbour, its end point is used twice.
        const Vec3 a = points[std::max(leg - 1, 0)], b = points[leg], c = points[leg + 1],
                   d = points[std::min(leg + 2, last)];
        // A leg adds its start but not its end, which the next leg adds: three points give 2 * 12
        // + 1 = 25. A single point comes back alone.
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            fine.push_back(
                b + 0.5f * t *
                        (c - a +
                         t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    fine.push_back(points.back());
    return fine;
}

// Measures by length, so equal steps of `fraction` cover equal distances however the points are
// spaced. The line needs at least one point.
Vec3 PointAlong(const std::vector<Vec3>& line, float fraction) {
    float left = 0;
    for (size_t i = 1; i < line.size(); ++i)
        left += math::Distance(line[i - 1], line[i]) * fraction;
    // From 1 on, the last point is returned exactly, whatever rounding did to the sum.
    for (size_t i = 1; i < line.size() && fraction < 1; ++i) {
        const float length = math::Distance(line[i - 1], line[i]);
        // For lengths 3 and 1 and a fraction of 0.875, `left` is 3.5: the first piece is used up
        // and 0.5 falls halfway along the second. Being strict, the test passes over pieces of no
        // length and avoids dividing by zero.
        if (left < length) return math::Lerp(line[i - 1], line[i], left / length);
        left -= length;
    }
    return line.back();
}

}  // namespace

Tween Move(NodeOf node, Vec3 to, float seconds) {
    return Tween(Whole(node, kPosition, to, seconds));
}
Tween LocalMove(NodeOf node, Vec3 to, float seconds) {
    return Tween(Whole(node, kLocalPosition, to, seconds));
}
Tween LocalMoveX(NodeOf node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, 0, to, seconds);
}
Tween LocalMoveY(NodeOf node, float to, float seconds) {
    return OneAxis(node, kLocalPosition, 1, to, seconds);
}
Tween Scale(NodeOf node, Vec3 to, float seconds) {
    return Tween(Whole(node, kScale, to, seconds));
}
Tween Scale(NodeOf node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}
Tween ScaleX(NodeOf node, float to, float seconds) {
    return OneAxis(node, kScale, 0, to, seconds);
}
Tween ScaleY(NodeOf node, float to, float seconds) {
    return OneAxis(node, kScale, 1, to, seconds);
}
Tween Rotate(NodeOf node, Vec3 degrees, float seconds, Turn turn) {
    return Turning(node, kAngles, degrees, seconds, turn);
}
Tween LocalRotate(NodeOf node, Vec3 degrees, float seconds, Turn turn) {
    return Turning(node, kLocalAngles, degrees, seconds, turn);
}

Tween Path(NodeOf node, std::vector<Vec3> points, float seconds, PathShape shape) {
    const auto tween = Whole(node, kPosition, {}, seconds);
    tween->curve = [points = std::move(points), shape, line = std::vector<Vec3>()](
                       Vec4 start, float progress) mutable {
        // The start is first known here, so the line is built at the first call and kept in the
        // `mutable` lambda for later ones.
        if (line.empty()) {
            line = points;
            // A first point equal to the start would only add a piece of no length. An empty list
            // still gets its one point.
            if (line.empty() || line.front() != Vec3(start)) line.insert(line.begin(), Vec3(start));
            if (shape == PathShape::Smooth) line = Smoothed(line);
        }
        return detail::Pack(PointAlong(line, progress));
    };
    return Tween(tween);
}

Tween ShakePosition(NodeOf node, float seconds, Vec3 strength, int vibrato) {
    return Shake(node, kLocalPosition, seconds, strength, vibrato);
}
Tween ShakeRotation(NodeOf node, float seconds, Vec3 strength, int vibrato) {
    return Shake(node, kLocalAngles, seconds, strength, vibrato);
}
Tween ShakeScale(NodeOf node, float seconds, Vec3 strength, int vibrato) {
    return Shake(node, kScale, seconds, strength, vibrato);
}
Tween PunchRotation(NodeOf node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kLocalAngles, punch, seconds, vibrato, elasticity);
}
Tween PunchScale(NodeOf node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}

}  // namespace engine::tween
