/*
 * Declares the league credits show, its slots and its timings. The caller sets the total, the slot
 * contents and, if needed, the screen width, and then starts the play. The fields named Speed are
 * durations in seconds, so a larger value makes a step slower.
 */
#pragma once

#include <array>

#include "game/home/rewards/level_up/underlined_heading.h"

namespace engine::ui {
class Label;
class Sparks;
}  // namespace engine::ui

namespace game {

/// Tallies league credits: a badge lands, the slots open one by one, and the total counts up.
class LeagueCredits : public Behaviour {
public:
    /// One row: two titles, each with its value.
    struct Slot {
        Ref<Node> root;
        // Starts at x = -500 and slides to slotFlashTargetPosition.
        Ref<ui::Rect> reflection;
        /// First value, first title, second title, second value.
        std::vector<Ref<ui::Label>> texts;
        staging::Graphics images;
        float fadeTextAnimSpeed = 0.3f;

        REFLECT(Slot, root, reflection, texts, images, fadeTextAnimSpeed);
    };
    using Pair = std::array<std::string, 2>;

    // Read on every frame of the count, so it should be set before the play.
    float totalCredits = 0;

    void LeagueCreditsPlayAnimation();
    void SetUpOneSlot(int slot, const Pair& values, const Pair& titles);
    void SetUpScreenWidth(float width) { screenWidth = width; }

private:
    void Update() override;
    void ResetLeagueCreditsAnimation();
    Routine LandBadge();
    Routine SparkleBadge();
    Routine OpenSlots();
    Routine SoundSlots();
    Routine ShowTexts();

    std::vector<Slot> slots;
    UnderlinedHeading heading;
    staging::Graphics resultHeader_Text, totalGroup;
    Ref<ui::Label> totalCredits_Text;
    Ref<ui::Graphic> splash_Image, badge_Image, badgeBGAnimation_Image;
    // Markers whose local positions serve as targets, except glareOnBadge_Rect, which itself
    // moves. A marker gives the right spot only if its parent's space matches that of the moved
    // node.
    Ref<Node> slotFlashTargetPosition, badgeReferencePoint, glareOnBadge_Rect,
        referenceGlareOnBadge_Rect;
    Ref<ui::Sparks> wood_Particles;
    float slotFadeAnimSpeed = 0.3f, slotReflectionAnimSpeed = 0.12f, textFadeInDuration = 5;
    // Scales the off-screen distances: at 3000 the splash goes from -30000 to 12000, and the
    // plaque starts at -6000.
    float screenWidth = 3000;
    float splashImageFadeInSpeed = 0.2f, splashTravelSpeed = 1.5f, badgeDelayTime = 0.5f;
    float badge_FadeInSpeed = 0.4f, badge_ScaleInSpeed = 0.5f, badge_TravelSpeed = 0.6f;

    // State of the running count, cleared by each reset.
    float currentCredits = 0, timeDurationForCounting = 0;
    bool increaseCreditsAnim = false;

    REFLECT(LeagueCredits, totalCredits, slots, heading, resultHeader_Text, totalGroup,
            totalCredits_Text, splash_Image, badge_Image, badgeBGAnimation_Image,
            slotFlashTargetPosition, badgeReferencePoint, glareOnBadge_Rect,
            referenceGlareOnBadge_Rect, wood_Particles, slotFadeAnimSpeed, slotReflectionAnimSpeed,
            textFadeInDuration, screenWidth, splashImageFadeInSpeed, splashTravelSpeed,
            badgeDelayTime, badge_FadeInSpeed, badge_ScaleInSpeed, badge_TravelSpeed,
            LeagueCreditsPlayAnimation, SetUpScreenWidth);
};

}  // namespace game
