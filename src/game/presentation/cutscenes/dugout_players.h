#pragma once

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/prelude.h"

namespace game {

class Batsman;
class BattingController;
class ScoreController;

/// The batting side's bench: those next in, the rest of the team, and how they take the play.
class DugoutPlayers : public Behaviour {
public:
    enum class Reaction { NA, Watch, Discussion, Boundary, HalfCentury, WicketReady, Win };

    /// Shown, it is dressed for the innings as it stands.
    void ShowDugout(bool enable, const ScoreController& score, const BattingController& batting);
    void PlayAnim(Reaction reaction);

private:
    struct ReactionStates {
        Reaction reaction{};
        std::vector<std::string> states;
        REFLECT(ReactionStates, reaction, states);
    };

    /// As the side's batsman at the crease is dressed.
    void DressAs(const Batsman& batsman);
    void SetFaceTextures(const ScoreController& score, const BattingController& batting);

    /// One for each seat; the first material is the face.
    std::vector<Ref<Renderer>> batsmanSkinRenderers, bowlerSkinRenderers;
    std::vector<Ref<Renderer>> costumeRenderers, propsRenderers;
    std::string costumeMaterialName;
    /// Each material of the props ("Helmet", "Pads", "Gloves") takes the picture of the batsman's
    /// part of that name.
    std::vector<std::string> propsMaterialNames;
    std::vector<Ref<Animator>> anim;
    std::vector<ReactionStates> reactions;

    REFLECT(DugoutPlayers, batsmanSkinRenderers, bowlerSkinRenderers, costumeRenderers,
            propsRenderers, costumeMaterialName, propsMaterialNames, anim, reactions);
};

}  // namespace game
