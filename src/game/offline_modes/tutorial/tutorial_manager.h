#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/offline_modes/tutorial/character_tutorial.h"
#include "game/offline_modes/tutorial/tutorial_arrow_handler.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
}

namespace game {

/// The tutorial's overlay: it dims and blocks the screen, shows the coach, and lifts pictures of
/// the things that he talks about above the dark. It knows nothing of the lessons.
class TutorialManager : public Behaviour {
public:
    static inline Ref<TutorialManager> Instance;

    /// What ends a page.
    enum class Advance { TapAnywhere, TapTarget };

    struct Page {
        CharacterTutorial::Dialog dialog;
        /// Missing and hidden ones are left out.
        std::vector<Ref<Node>> targets;
        /// At the first target.
        ArrowType arrow = ArrowType::None;
        Advance advance = Advance::TapAnywhere;
        /// Scaled seconds before the targets show, while their screen slides in.
        float delay = 0;
        /// Where the arrow points, if not at the first target: a part of it whose neighbours
        /// leave room for the hand.
        Ref<Node> pointAt;
    };

    /// Replaces whatever is showing. At the tap that ends the page the overlay closes, and then
    /// `next` runs.
    void Show(Page page, std::function<void()> next);
    /// Takes every touch, unseen, until the next page or `Close`.
    void Hold();
    void Close();
    bool IsTutorialRunning() const;

private:
    void Awake() override { BecomePersistentInstance(Instance, this); }
    void LateUpdate() override;
    /// How much the skip button, put at `place`, would cover of the coach's box, of the hand's
    /// bounce, of what the page lifts, and of the controls and words that are drawn below the
    /// tutorial: the area of the overlaps, in square pixels.
    float CoverAt(const Ref<Node>& place) const;
    Routine Highlight(Page page);
    void ClonePictures(const std::vector<Ref<Node>>& targets);
    void Cover(const Ref<Node>& target);
    void Proceed();
    void PlaceSkip(const CharacterTutorial::Dialog& dialog);

    Ref<ui::Image> blocker;
    /// Both proceed: one fills the screen, the other lies over the first target.
    Ref<Node> overlayButton, targetButton;
    Ref<Node> skipButton, TutorialSpawnParent;
    Ref<CharacterTutorial> Character;
    Ref<TutorialArrowHandler> Arrow;
    float maxFadeVal = 0.75f;
    /// From the skip button's corner of the screen, when the coach's box stands at the foot.
    Vec2 skipAtFootInset{24, 24};
    std::function<void()> action;
    /// Where the skip button may wait: the one that covers least of what the screen shows, the
    /// first of those that cover nothing; each an empty rectangle of its size.
    std::vector<Ref<Node>> skipPlaces;
    Ref<Node> coachBox;
    /// Where it waits now; none while it stands at the foot.
    Ref<Node> skipAt;

    REFLECT(TutorialManager, blocker, overlayButton, targetButton, skipButton, TutorialSpawnParent,
            Character, Arrow, maxFadeVal, skipAtFootInset, skipPlaces, coachBox, Proceed);
};

}  // namespace game
