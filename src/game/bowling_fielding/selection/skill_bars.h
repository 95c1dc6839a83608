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
    /// The most that the player's skills can be: his card's grade's cap, or for a player of the
    /// team database, who holds no card, the whole of its scale.
    static int CapOf(const MatchPlayer& player);

private:
    static std::string ValueText(float skill, int cap);
    void Show(const std::array<float, 5>& skills, int cap);

    /// Each has an image named "Fill" and a label named "Value" below it.
    std::vector<Ref<Node>> rows;

    REFLECT(SkillBars, rows);
};

}  // namespace game
