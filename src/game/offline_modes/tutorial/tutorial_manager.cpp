#include "game/offline_modes/tutorial/tutorial_manager.h"

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/runtime/elements.h"

namespace game {
namespace {

/// The pictures are taken again this often, so that they follow a target that moves or counts down.
constexpr float kRefreshSeconds = 0.05f;

/// A copy that kept its controls and behaviours would play shots, spend gems and start timers.
void StripToPicture(Node& clone) {
    for (const Ref<Component>& part : clone.GetAllInChildren<Component>(Inactive::Include)) {
        const bool draws =
            part.As<ui::Rect>() ||
            (part.As<ui::Widget>() && !part.As<ui::Control>() && !part.As<ui::Canvas>());
        if (!draws) DestroyNow(part);
    }
}

void PlaceOver(const Ref<Node>& copy, const Ref<Node>& target) {
    const Ref<ui::Rect> rect = ui::Rect::Of(copy), original = ui::Rect::Of(target);
    rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect->SetPivot(original->Pivot());
    rect->SetSize(original->Size());
    copy->SetWorldScale(target->WorldScale());
    copy->SetPosition(target->Position());
}

}  // namespace

REGISTER(TutorialManager);

void TutorialManager::Show(Page page, std::function<void()> next) {
    Hold();
    blocker->SetAlpha(maxFadeVal);
    action = std::move(next);
    overlayButton->SetActive(page.advance == Advance::TapAnywhere);
    Character->ShowTutorial(page.dialog, page.advance == Advance::TapAnywhere,
                            page.targets.empty() ? nullptr : page.targets.front());
    PlaceSkip(page.dialog);
    if (!page.targets.empty()) StartRoutine(Highlight(std::move(page)));
}

void TutorialManager::Hold() {
    Close();
    blocker->SetActive(true);
    blocker->SetAlpha(0);
    skipButton->SetActive(true);
}

void TutorialManager::Close() {
    StopAllRoutines();
    action = nullptr;
    ClonePictures({});
    Character->HideTutorial();
    Arrow->UpdateArrowPointer(ArrowType::None, nullptr);
    for (const Ref<Node>& part : {blocker->node, overlayButton, targetButton, skipButton})
        part->SetActive(false);
}

// With the coach's box at the foot, beside a bottom row of buttons, the tiles above that row reach
// to the edge: the skip button waits in the bottom corner away from the coach. Otherwise it waits
// at the one of its places that covers least (`LateUpdate`).
void TutorialManager::PlaceSkip(const CharacterTutorial::Dialog& dialog) {
    skipAt = nullptr;
    if (dialog.text.empty() || dialog.height != CharacterTutorial::Height::Foot) return;
    ui::Rect& rect = *ui::Rect::Of(skipButton);
    const bool onRight = dialog.side == CharacterTutorial::CharacterSide::Left;
    const Vec2 corner(onRight ? 1 : 0, 0);
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition({onRight ? -skipAtFootInset.x : skipAtFootInset.x, skipAtFootInset.y});
    skipAt = skipButton;
}

float TutorialManager::CoverAt(const Ref<Node>& place) const {
    const ui::Box box = ui::Rect::Of(place)->ScreenBox();
    const auto area = [&box](const ui::Box& other) {
        const ui::Box both = box.Intersection(other);
        return both.IsEmpty() ? 0.0f : both.Size().x * both.Size().y;
    };
    float covered = coachBox->ActiveInHierarchy() ? area(ui::Rect::Of(coachBox)->ScreenBox()) : 0;
    // Under the hand it would seem to be what the hand points at.
    if (const ui::Box hand = Arrow->Reach(); !hand.IsEmpty()) covered += area(hand);
    for (const Ref<Node>& picture : TutorialSpawnParent->Children())
        covered += area(ui::Rect::Of(picture)->ScreenBox());
    std::vector<ui::Element> elements = ui::CollectElements();
    std::erase_if(elements, [this](const ui::Element& element) {
        return element.widget->node->IsInside(*node);
    });
    // What lies under a panel that hides the whole screen is not seen.
    const size_t shown = ui::FindCover(elements).value_or(0);
    for (const ui::Element& element : std::span(elements).subspan(shown)) {
        const bool isControl = element.TakesTouches() && element.widget->node->Get<ui::Control>();
        if (isControl || dynamic_cast<const ui::Label*>(element.graphic))
            covered += area(element.VisibleBox());
    }
    return covered;
}

// Once a frame, since the page's screen may slide in or change its shape under it.
void TutorialManager::LateUpdate() {
    if (!skipButton->ActiveSelf() || skipAt == skipButton || skipPlaces.empty()) return;
    if (skipAt && CoverAt(skipAt) == 0) return;
    Ref<Node> least;
    float leastCover = 0;
    for (const Ref<Node>& place : skipPlaces) {
        const float cover = CoverAt(place);
        if (!least || cover < leastCover) std::tie(least, leastCover) = std::pair{place, cover};
        if (cover == 0) break;
    }
    if (least == skipAt) return;
    skipAt = least;
    const ui::Rect& place = *ui::Rect::Of(skipAt);
    ui::Rect& rect = *ui::Rect::Of(skipButton);
    rect.SetAnchors(place.AnchorMin(), place.AnchorMax());
    rect.SetPivot(place.Pivot());
    rect.SetAnchoredPosition(place.AnchoredPosition());
}

bool TutorialManager::IsTutorialRunning() const {
    return blocker->node->ActiveSelf();
}

Routine TutorialManager::Highlight(Page page) {
    co_await Seconds(page.delay);
    while (true) {
        std::vector<Ref<Node>> shown = page.targets;
        std::erase_if(
            shown, [](const Ref<Node>& target) { return !target || !target->ActiveInHierarchy(); });
        ClonePictures(shown);
        const Ref<Node> first = shown.empty() ? nullptr : shown.front();
        const bool aside = page.pointAt && page.pointAt->ActiveInHierarchy();
        Arrow->UpdateArrowPointer(page.arrow, aside ? page.pointAt : first);
        if (page.advance == Advance::TapTarget) Cover(first);
        co_await RealSeconds(kRefreshSeconds);
    }
}

void TutorialManager::ClonePictures(const std::vector<Ref<Node>>& targets) {
    for (const Ref<Node>& old : TutorialSpawnParent->Children()) DestroyNow(old);
    // Hidden meanwhile, so that nothing in a copy wakes before it is stripped.
    TutorialSpawnParent->SetActive(false);
    for (const Ref<Node>& target : targets) {
        const Ref<Node> clone = Instantiate(target, TutorialSpawnParent);
        StripToPicture(*clone);
        PlaceOver(clone, target);
    }
    TutorialSpawnParent->SetActive(true);
}

void TutorialManager::Cover(const Ref<Node>& target) {
    targetButton->SetActive(static_cast<bool>(target));
    if (target) PlaceOver(targetButton, target);
}

void TutorialManager::Proceed() {
    const std::function<void()> next = std::move(action);
    Close();
    if (next) next();
}

}  // namespace game
