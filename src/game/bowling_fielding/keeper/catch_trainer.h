#pragma once

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/bowling_fielding/keeper/catch_animations_xml.h"

namespace engine {
class Animator;
}

namespace game {

/// An authoring tool, for clips that come from outside the content builder: plays them one after
/// another, notes the hand at each `AnimationClipFrame` event, and saves the table.
class CatchTrainer : public Behaviour {
public:
    struct AnimationDetail {
        std::string animation;
        BallLength ballLength{};

        REFLECT(AnimationDetail, animation, ballLength);
    };

    void AnimationClipFrame(std::string animationName);

protected:
    explicit CatchTrainer(const CatchAnimationsXML& table) : table(table) {}

private:
    void Start() override { PlayNext(); }
    void PlayNext();

    const CatchAnimationsXML& table;
    Ref<Animator> animator;
    Ref<Node> avatar, hand;
    std::vector<AnimationDetail> animationsList;

    CatchAnimationsXML::Rows animationInfo;
    size_t animationsPointer = 0;
    double animationStartTime = 0;

    REFLECT(CatchTrainer, animator, avatar, hand, animationsList, AnimationClipFrame);
};

class KeeperTrainer : public CatchTrainer {
public:
    KeeperTrainer() : CatchTrainer(KeeperCatchAnimationsXML) {}

    REFLECT_DERIVED(KeeperTrainer, CatchTrainer);
};

class FielderTrainer : public CatchTrainer {
public:
    FielderTrainer() : CatchTrainer(FielderStuntAnimationsXML) {}

    REFLECT_DERIVED(FielderTrainer, CatchTrainer);
};

}  // namespace game
