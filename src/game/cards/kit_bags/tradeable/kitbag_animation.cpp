/*
 * Plays the opening of a tradeable bag: the intro, one reveal per card, and the final row of all
 * cards. Each stage has its own tween sequence, which is killed and rebuilt when the stage starts
 * anew. Revealed cards gather in `all_CardsUi`, from which the final row is laid out and which
 * `Destroy_UI` empties. The controller's `canOpenSlotNow` is set at the end of the intro, of each
 * reveal and of the final row, so these completions decide when the player may go on.
 */
#include "game/cards/kit_bags/tradeable/kitbag_animation.h"

#include "engine/tween/ease.h"
#include "engine/ui/layout.h"
#include "game/cards/kit_bags/kitbag_layouts.h"
#include "game/cards/kit_bags/tradeable/kitbag_controller.h"
#include "game/cards/records/card_levels.h"

namespace game {

REGISTER(KitbagAnimation);

namespace {

// A time scale: at 3, a one-second reveal takes a third of a second.
constexpr float kHurry = 3;

/// Stretches a node for 0.15 seconds, and lets it spring back.
void AddGulp(tween::Sequence& sequence, float at, NodeOf node, float height) {
    // With `at` 0.5 the node is stretched by 0.65 and back to its size by 0.8.
    sequence.Insert(at, tween::Scale(node, {1.1f, height, 1}, 0.15f).Ease(Ease::Linear))
        .Insert(at + 0.15f, tween::Scale(node, 1.0f, 0.15f).Ease(Ease::Linear));
}

void Restart(tween::Sequence& sequence, const Ref<Object>& owner) {
    // Without this the old sequence would go on moving the same nodes against the new one.
    sequence.Kill();
    sequence = tween::NewSequence(owner);
}

}  // namespace

int ShowAllLeftInset(int cards) {
    constexpr int kFewCards = 3, kWidest = 450, kStep = 50;
    // Each card beyond three takes 50 off the inset, down to 200: three cards give 450, five give
    // 350, and eight or more give 200.
    return std::clamp(kWidest - std::clamp(cards - kFewCards, 0, 100) * kStep, 200, 500);
}

void KitbagAnimation::Start_Kitbag_Animation(const std::string& art) {
    log::Info("Kitbag Opening Animation started");
    const KitbagLook look = kitbagLayouts->Tradeable(art);
    // This kills the sequences and destroys earlier cards, so it has to come before the new intro
    // is built.
    ResetStage(look);
    Restart(m_Sequence_Intro, this);
    const auto materialise = [this](float fade) { dot_img_Kitbagname->SetFade(fade); };
    // The name's fade runs from 1, where `ResetStage` put it, to 0 and ends at 1.2 seconds, just
    // as the name begins to shrink and rise.
    m_Sequence_Intro.Insert(0, tween::Fade(img_BlackBg, 1, 0.2f))
        .Insert(0.2f, tween::Number(this, 1, 0, 1, materialise).Ease(Ease::Linear))
        .InsertCallback(0.25f, [this] { PlayEffect(source_KitbagName); })
        .InsertCallback(1.2f, [this] { PlayEffect(source_Woosh); })
        .Insert(1.2f, tween::Scale(dot_img_Kitbagname, 1.0f, 0.35f))
        .Insert(1.2f, tween::AnchorMoveY(dot_img_Kitbagname->GetRect(), 100, 0.35f))
        .Insert(1.2f, tween::Fade(dot_img_Bg, 1, 0.35f));
    AddLights(m_Sequence_Intro);
    AddDrop(m_Sequence_Intro, look);
    m_Sequence_Intro.OnComplete([this] { Idle(); });
}

void KitbagAnimation::ResetStage(const KitbagLook& look) {
    Destroy_UI();
    // The endless tweens from `Idle` belong to no sequence, so `Destroy_UI` doesn't stop them;
    // they are killed by their targets before positions and scales are reset.
    for (const Ref<Object>& moving : std::initializer_list<Ref<Object>>{
             img_hand, dot_img_backLines->node, dot_img_kitbag->node, dot_img_Kitbagname})
        tween::Kill(moving);
    for (const Ref<Node>& hidden : {ps_Stars, img_hand->node, allCardsRow, infoPanel->node})
        hidden->SetActive(false);
    for (const auto& image : {img_BlackBg, dot_img_Bg, dot_img_kitbag, img_Kitbag_Shadow})
        image->SetAlpha(0);
    for (const auto& group : {lightBlocks, backLight, dot_img_cardLeft}) group->SetAlpha(0);
    for (const Ref<ui::Image>& light : img_BG_lights) {
        light->SetActive(false);
        light->SetColor(look.glow);
    }
    img_hand->SetAnchoredPosition({});
    dot_img_backLines->SetColor(look.glow);
    dot_img_backLines->node->SetLocalScale(Vec3(1));
    dot_img_kitbag->SetSprite(look.Closed());
    dot_img_kitbag->node->SetLocalScale(Vec3(1));
    dot_img_Kitbagname->SetSprite(look.Label());
    dot_img_Kitbagname->SetAlpha(1);
    dot_img_Kitbagname->SetFade(1);
    // Starts at double size, from which the intro shrinks it to 1.
    dot_img_Kitbagname->node->SetLocalScale(Vec3(2));
    dot_img_Kitbagname->GetRect()->SetAnchoredPosition({});
}

void KitbagAnimation::AddLights(tween::Sequence& intro) {
    constexpr std::array kPans{-1.0f, 1.0f, 0.0f};
    intro.Insert(1.2f, tween::Fade(lightBlocks, 1, 0.35f));
    for (size_t pair = 0; pair < kPans.size(); ++pair) {
        // Pair 0 is lights 0 and 1 at 1.5 seconds with the sound on the left, pair 1 is lights 2
        // and 3 at 2.0 on the right, and pair 2 is lights 4 and 5 at 2.5 in the middle.
        // `img_BG_lights` must therefore hold at least six. The index and pan are captured by
        // value, as the callbacks run after the loop has ended.
        intro.InsertCallback(1.5f + 0.5f * pair, [this, pair, pan = kPans[pair]] {
            img_BG_lights[2 * pair]->SetActive(true);
            img_BG_lights[2 * pair + 1]->SetActive(true);
            source_LightSfx->pan = pan;
            PlayEffect(source_LightSfx);
        });
    }
}

void KitbagAnimation::AddDrop(tween::Sequence& intro, const KitbagLook& look) {
    // The times join up: the bag rises from 2.5 to 2.85 and falls until 3.2, when it shakes and
    // its sprite changes to the open one. The shadow shrinks while the bag is up and grows back as
    // it falls.
    constexpr float kRisesAt = 2.5f, kFallsAt = 2.85f, kLandsAt = 3.2f, kSeconds = 0.35f;
    const Ref<ui::Rect> bag = dot_img_kitbag->GetRect();
    intro.Insert(kRisesAt, tween::Fade(dot_img_kitbag, 1, kSeconds))
        .Insert(kRisesAt, tween::Fade(img_Kitbag_Shadow, 1, kSeconds))
        .Insert(kRisesAt, tween::AnchorMoveY(bag, 250, kSeconds))
        .Insert(kRisesAt, tween::Scale(bag, 1.2f, kSeconds))
        .Insert(kRisesAt, tween::Scale(img_Kitbag_Shadow, 0.5f, kSeconds))
        .Insert(kFallsAt, tween::Scale(bag, 1.0f, kSeconds).Ease(Ease::Linear))
        .Insert(kFallsAt, tween::AnchorMoveY(bag, 50, kSeconds).Ease(Ease::Linear))
        .Insert(kFallsAt, tween::Scale(img_Kitbag_Shadow, 1.0f, kSeconds))
        .InsertCallback(kLandsAt,
                        [this, opened = look.Opened()] {
                            tween::ShakePosition(dot_img_kitbag, 0.5f, {10, 10, 0}, 5);
                            // The sprite was captured by value, because `look` is a reference to a
                            // local of `Start_Kitbag_Animation` that is gone by now.
                            dot_img_kitbag->SetSprite(opened);
                            PlayEffect(source_Kitbag_Drop);
                        })
        .Insert(kLandsAt, tween::Fade(backLight, 1, 0.25f))
        .Insert(kLandsAt, tween::Fade(dot_img_cardLeft, 1, 0.25f));
}

void KitbagAnimation::Idle() {
    constexpr float kLinesTurn = 22, kLinesTurnSeconds = 2;
    // Each loop adds its turn to the last one, 22 degrees, then 44, then 66, so the lines keep
    // turning instead of jumping back.
    tween::LocalRotate(dot_img_backLines, {0, 0, kLinesTurn}, kLinesTurnSeconds, tween::Turn::Full)
        .Relative()
        .Ease(Ease::Linear)
        .Loops(tween::kForever, tween::Loop::Incremental);
    tween::Scale(dot_img_backLines, 0.8f, 1).Loops(tween::kForever, tween::Loop::Yoyo);
    ps_Stars->SetActive(true);
    img_hand->SetActive(true);
    tween::AnchorMoveX(img_hand, 70, 1)
        .Ease(Ease::InSine)
        .Loops(tween::kForever, tween::Loop::Yoyo);
    StartRoutine(Flicker());
    // The first card can be asked for only from here on, once the intro is complete.
    m_kitbagController->canOpenSlotNow = true;
    m_kitbagController->Show_SlotCount();
}

Routine KitbagAnimation::Flicker() {
    constexpr int kFlickers = 12;
    PlayEffect(source_LightFlickering);
    // Counts from 12 down to 0, which makes 13 steps of a twelfth of a second. The last one sets
    // full alpha, so no light is left dim.
    for (int left = kFlickers; left >= 0; --left) {
        for (const Ref<ui::Image>& light : img_BG_lights)
            light->SetAlpha(left == 0 ? 1 : Random().Range(0.4f, 1.0f));
        co_await Seconds(1.0f / kFlickers);
    }
    source_LightFlickering->Stop();
}

void KitbagAnimation::Show_SingleCard_Animation(NodeOf card) {
    tween::Fade(dot_img_Kitbagname, 0, 1);
    // Only the newest card stays visible; the earlier ones are kept hidden for the final row.
    if (!all_CardsUi.empty()) all_CardsUi.back()->SetActive(false);
    all_CardsUi.push_back(card);

    const Ref<ui::Rect> rect = ui::Rect::Of(card);
    // Centred under its old parent first, then moved with its world position kept, so the card
    // starts at the height of the place it came from. Its x is then set to 0, and the tween below
    // brings y to 0 as well.
    rect->SetAnchoredPosition({});
    card->SetParent(spot_SingleCard_FinaleLocation, Keep::World);
    rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    card->SetLocalScale(Vec3(0.4f));

    Restart(m_playercardSequence, this);
    // The bag gulps from 0 to 0.3 seconds, the card grows from 0.35 to 0.65, when the count is
    // refreshed, and the cards-left image gulps from 0.5 to 0.8. The next card is allowed when the
    // rise ends at 1 second.
    AddGulp(m_playercardSequence, 0, dot_img_kitbag, 1.25f);
    AddGulp(m_playercardSequence, 0.5f, dot_img_cardLeft, 1.3f);
    m_playercardSequence.Insert(0, tween::AnchorMoveY(rect, 0, 1))
        .Insert(0.35f, tween::Scale(card, 1.0f, 0.3f))
        .InsertCallback(0.65f, [this] { m_kitbagController->Show_SlotCount(); })
        .OnComplete([this] { m_kitbagController->canOpenSlotNow = true; });
}

void KitbagAnimation::ShowInfo(NodeOf card, const std::string& heading, const std::string& kind,
                               const std::string& detail) {
    constexpr float kSlidesAt = 1, kSeconds = 0.5f;
    dot_txt_name->SetText(heading);
    dot_txt_Rarity->SetText(kind);
    dot_txt_Speciality->SetText(detail);
    infoPanel->SetActive(true);
    infoPanel->SetAlpha(0);
    infoPanel->GetRect()->SetAnchoredPosition({});
    // A sequence of its own, so it runs beside the reveal. Its first second is empty and lets the
    // card finish rising before card and panel slide apart.
    Restart(m_Sequence_Playercard_Data, this);
    m_Sequence_Playercard_Data
        .Insert(kSlidesAt, tween::AnchorMoveX(ui::Rect::Of(card), -100, kSeconds))
        .Insert(kSlidesAt, tween::AnchorMoveX(infoPanel->GetRect(), 230, kSeconds))
        .Insert(kSlidesAt, tween::Fade(infoPanel, 1, kSeconds));
}

void KitbagAnimation::Set_SingleCoinCard_data(int quantity, NodeOf card) {
    PlayEffect(source_CoinsCard);
    ShowInfo(card, std::to_string(quantity), "Coins", {});
}

void KitbagAnimation::Set_SingleCashCard_data(int quantity, NodeOf card) {
    PlayEffect(source_CashCard);
    ShowInfo(card, std::to_string(quantity), "Cash", {});
}

void KitbagAnimation::Set_Single_playerCard(NodeOf card, const std::string& name,
                                            const std::string& rarity,
                                            const std::string& speciality) {
    ShowInfo(card, name, rarity, speciality);
}

void KitbagAnimation::Set_Single_BatCard(NodeOf card, const std::string& name,
                                         const std::string& type, const std::string& rarity) {
    // The rarity goes on the second line and the type on the third, the reverse of this function's
    // parameter order.
    ShowInfo(card, name, rarity, type);
}

void KitbagAnimation::Show_ALLcards() {
    // A reveal still running would go on moving a card that now belongs to the row, and its
    // completion would set `canOpenSlotNow` too early.
    m_playercardSequence.Kill();
    m_Sequence_Playercard_Data.Kill();
    tween::Kill(img_hand);
    for (const Ref<Node>& hidden : {img_hand->node, infoPanel->node, dot_img_cardLeft->node})
        hidden->SetActive(false);
    allCardsRow->SetActive(true);
    ui::Row& row = *contantParent->Get<ui::Row>();
    row.align = ui::Align{{0, 0.5f}};
    row.padding.low.x = ShowAllLeftInset(static_cast<int>(all_CardsUi.size()));

    Restart(m_Sequence_Showall, this);
    m_Sequence_Showall.AppendInterval(0.25f);
    for (int position = 0; const Ref<Node>& card : all_CardsUi) {
        card->SetParent(contantParent, Keep::Local);
        card->SetLocalScale(Vec3(0));
        card->SetActive(true);
        // Appended pauses add up, so the gaps widen: the first cards appear at 0.25, 0.35, 0.55
        // and 0.85 seconds.
        m_Sequence_Showall.AppendInterval(0.1f * position++).AppendCallback([card] {
            card->SetLocalScale(Vec3(0.35f));
            // Each pop is a separate sequence owned by its card, so `SpeedUp_ShowAll` shortens the
            // gaps between cards but not the pops.
            tween::NewSequence(card)
                .Append(tween::Scale(card, 1.0f, 0.35f))
                .Append(tween::Scale(card, 1.1f, 0.25f).Loops(2, tween::Loop::Yoyo));
        });
    }
    // The last card's pop takes 0.85 seconds, 0.35 to grow and two swings of 0.25, so at normal
    // speed it is over before this second ends.
    m_Sequence_Showall.AppendInterval(1).OnComplete(
        [this] { m_kitbagController->canOpenSlotNow = true; });
}

void KitbagAnimation::Destroy_UI() {
    for (tween::Sequence* sequence : {&m_Sequence_Intro, &m_playercardSequence,
                                      &m_Sequence_Playercard_Data, &m_Sequence_Showall})
        sequence->Kill();
    for (const Ref<Node>& card : all_CardsUi) Destroy(card);
    all_CardsUi.clear();
}

void KitbagAnimation::SpeedUp_PlayercardAnimation() {
    // The reveal and its info panel run side by side, so both are hurried to keep them in step.
    // Only the current card is affected, as the next one starts on new sequences.
    m_playercardSequence.TimeScale(kHurry);
    m_Sequence_Playercard_Data.TimeScale(kHurry);
}

void KitbagAnimation::SpeedUp_ShowAll() {
    m_Sequence_Showall.TimeScale(kHurry);
}

void KitbagAnimation::Play_PlayerCard_SFX(CardLevel grade) {
    // A grade without levels uses the first clip, so its value is never taken as an index.
    source_CardGrade->SetClip(
        gradeClips[card_levels::HasLevels(grade) ? static_cast<size_t>(grade) : 0]);
    PlayEffect(source_CardGrade);
}

void KitbagAnimation::Play_BatCard_SFX(BatRarity rarity) {
    // By `BatRarity`; the crypto bats that follow sound like a rookie.
    constexpr std::array kGrades{CardLevel::Rare, CardLevel::Epic, CardLevel::Epic,
                                 CardLevel::Legendary};
    const auto index = static_cast<size_t>(rarity);
    // The bounds test covers rarities past the table: index 3 plays the legendary clip, while 4
    // and above fall back to the common grade.
    Play_PlayerCard_SFX(index < kGrades.size() ? kGrades[index] : CardLevel::Common);
}

}  // namespace game
