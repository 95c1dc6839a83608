#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/batting/ball/ball_path_enums.h"
#include "game/batting/batting_enums.h"
#include "game/batting/outcome/player_output_matrix.h"
#include "game/batting/outcome/strike_result.h"

/// From the odds of a stroke to the kind of path that acts it out.
namespace game::stroke_rules {

enum class BowlerKind { Fast, Medium, Spin };
using MaybeKind = std::optional<BowlerKind>;

/// By a card's bowling type.
MaybeKind KindOf(std::string_view bowlingType);
/// The World Cup also spells them "medium", "off spin" and "leg spin".
MaybeKind WorldCupKindOf(std::string_view bowlingType);

/// The most fours, or sixes, that a batsman may hit in a match.
struct Cap {
    int total = 0, againstKind = 0;
};
struct Caps {
    Cap fours, sixes;
};
/// All 0 for a grade that has no column. The extras are a premium player's.
Caps CapsFor(const PlayerOutputMatrix& model, int grade, MaybeKind kind, int extraFours = 0,
             int extraSixes = 0);

/// The fours, or sixes, hit so far.
struct Tally {
    int total = 0;
    std::array<int, 3> against{};

    bool IsBelow(Cap cap, MaybeKind kind) const;
    void Count(MaybeKind kind);
};

/// The index of the timing row, best first.
int RowOf(ActionTime actionTime);
/// `draw` is 0 to 99; -1 is out.
int RunAt(const FinalValueMatrix& row, int draw);
/// The types of which one is drawn. A boundary that is not allowed is run for.
std::vector<BallpathType> CandidatesFor(int run, bool isLoft, bool mayHitFour, bool mayHitSix);
StrikeResult ResultOf(BallpathType type);

/// What the timing bar says about a stroke: the word names the press's grade, as the marker shows
/// it, and the direction rates what the stroke made of it.
struct Verdict {
    ActionTime grade{};
    std::optional<ShotDirectionStatus> direction;

    bool operator==(const Verdict&) const = default;
};
Verdict VerdictOn(StrikeResult result, ActionTime timing, bool fourWasCutOff, bool catchIsDropped);
/// The word that the result alone earns: a boundary is perfect, two runs okay, and so on.
Verdict VerdictByResult(StrikeResult result, ActionTime timing, bool fourWasCutOff,
                        bool catchIsDropped);

}  // namespace game::stroke_rules
