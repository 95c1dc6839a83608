#pragma once

#include <array>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

struct MatchPlayer;

/// A player's five skills: fast, medium, slow, spin and swing.
class SkillBars : public Behaviour {
public:
    void ShowBowling(const MatchPlayer& player);
    void ShowBatting(const MatchPlayer& player);
    /// The skill, rounded, out of the most that a card of that grade can have.
    static std::string SkillText(float skill, int gradeVal);

private:
    void Show(const std::array<float, 5>& skills, int gradeVal);

    /// Each has an image named "Fill" and a label named "Value" below it.
    std::vector<Ref<Node>> rows;

    REFLECT(SkillBars, rows);
};

}  // namespace game
