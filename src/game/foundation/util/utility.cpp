/*
 * Gathers stateless helpers for match code: delayed calls, layer tests, directions and the
 * comparison of a bowler with a batsman. The comparison first picks the bowler's strongest kind of
 * bowling, then sets his skill in it against the batsman's skill at facing that same kind.
 */
#include "game/foundation/util/utility.h"

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/foundation/players/match_player.h"

namespace game {
namespace {

// Pairs a bowling skill with the batting skill that answers it, as member pointers, so one row
// serves for both players.
struct BowlingKind {
    const char* name;
    float MatchPlayer::* bowling;
    float MatchPlayer::* batting;
};

/// A tie goes to the earlier one.
constexpr BowlingKind kBowlingKinds[] = {
    {"slow", &MatchPlayer::bow_Slow, &MatchPlayer::bat_Slow},
    {"spin", &MatchPlayer::bow_Spin, &MatchPlayer::bat_Spin},
    {"swing", &MatchPlayer::bow_Swing, &MatchPlayer::bat_Swing},
    {"medium", &MatchPlayer::bow_Medium, &MatchPlayer::bat_Medium},
    {"fast", &MatchPlayer::bow_Fast, &MatchPlayer::bat_Fast},
};

/// Null when a skill is not a number.
const BowlingKind* StrongestKind(const MatchPlayer& bowler) {
    const auto skill = [&](const BowlingKind& kind) { return bowler.*kind.bowling; };
    // NaN compares false with everything, so the search for the largest skill could not be relied
    // on with one present.
    if (std::ranges::any_of(kBowlingKinds,
                            [&](const auto& kind) { return std::isnan(skill(kind)); }))
        return nullptr;
    // Returns the first of equal maxima, which makes the table's order decide ties. The pointer is
    // into that constant table and stays valid.
    return std::ranges::max_element(kBowlingKinds, {}, skill);
}

// The function is taken by value, so the routine owns it for the whole wait.
Routine CallAfter(Utility::INVOKE_FUNCTION function, float delay) {
    co_await Seconds(delay);
    if (function) function();
}

}  // namespace

RoutineHandle Utility::InvokeLater(const Ref<Behaviour>& behaviour, INVOKE_FUNCTION function,
                                   float delay) {
    if (!behaviour) return {};
    return behaviour->StartRoutine(CallAfter(std::move(function), delay));
}

bool Utility::IsSameLayer(int layer, int layerMask) {
    // The & 31 keeps the shift within an int's width, so layer 33 tests the same bit as layer 1.
    // Layer 3 with mask 8 gives 8, which is true.
    return (layerMask & (1 << (layer & 31))) > 0;
}

std::string Utility::NumberToName(int number) {
    constexpr std::array kNames{"1st", "2nd", "3rd", "4th", "5th",
                                "6th", "7th", "8th", "9th", "10th"};
    return number >= 1 && number <= std::ssize(kNames) ? kNames[number - 1] : "";
}

float Utility::Angle(Vec3 target, NodeOf object) {
    return math::Angle(object->Forward(), target - object->Position());
}

bool Utility::IsFront(Vec3 target, NodeOf object) {
    return IsFront(object->Forward(), target - object->Position());
}

// Only the sign counts, so neither vector needs unit length. A target exactly to the side, or at
// the same position, is not in front.
bool Utility::IsFront(Vec3 forward, Vec3 targetDirection) {
    return math::Dot(forward, targetDirection) > 0;
}

bool Utility::IsForward(NodeOf object, NodeOf target) {
    return IsFront(target->Position(), object);
}

// Gives a signed value, not an angle, and it grows with the vectors' lengths. Forward (0,0,1),
// direction (1,0,0) and up (0,1,0) give 1.
float Utility::AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up) {
    return math::Dot(math::Cross(forward, targetDirection), up);
}

// Takes away the part of the offset that lies along the normal: with the origin at zero and normal
// (0,1,0), point (3,5,2) becomes (3,0,2).
Vec3 Utility::ProjectPointOnPlane(Vec3 planeOrigin, Vec3 planeNormal, Vec3 point) {
    return point - math::Project(point - planeOrigin, planeNormal);
}

Material* Utility::GetMaterial(Renderer& renderer, std::string_view materialName) {
    for (int slot = 0; slot < std::ssize(renderer.materials); ++slot) {
        // Asks for the renderer's own copy only once the name matches, so the other slots are left
        // alone; the first match wins.
        if (renderer.materials[slot].Name() == materialName) return &renderer.OwnMaterial(slot);
    }
    return nullptr;
}

std::string Utility::getBowlerSkill(const MatchPlayer& bowler) {
    const BowlingKind* kind = StrongestKind(bowler);
    // Empty when one of his bowling skills is NaN.
    return kind ? kind->name : "";
}

float Utility::getComparisionValueBetweenBatsmenAndBowler(const MatchPlayer& bowler,
                                                          const MatchPlayer& batsman) {
    const BowlingKind* kind = StrongestKind(bowler);
    if (!kind) return 0;
    const float both = bowler.*kind->bowling + batsman.*kind->batting;
    // A bowler with 80 against a batsman with 40 gets 80 / 120, about 0.67. Two zeros give 0
    // instead of a division by zero.
    const float share = both == 0 ? 0 : bowler.*kind->bowling / both;
    // Catches a batting skill that is NaN, which StrongestKind does not check.
    return std::isfinite(share) ? share : 0;
}

std::string Utility::RephraseBowlingType(std::string_view bowlingType) {
    static const OrderedMap<std::string, std::string> kNames{
        {"fast", "FAST"}, {"medfast", "MEDIUM"}, {"legspin", "LEG SPIN"}, {"offspin", "OFF SPIN"}};
    // Lower case first, so "LegSpin" is found too; an unknown type becomes "BOWLER".
    const std::string* name = kNames.Find(text::Lower(bowlingType));
    return name ? *name : "BOWLER";
}

}  // namespace game
