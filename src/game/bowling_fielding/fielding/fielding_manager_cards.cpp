/*
 * Runs the fielding cards: which catches a side holds, which of them the current shot allows, and
 * how a catch is shown and used up. SetFieldingNft and SetMyFieldingNft fill the id lists in
 * DataBankManager from the card keys, and the CheckFor methods match the opponent's list against
 * the stick's angle and the fielders on the field. A catch at the rope is acted out by
 * DelayBoundaryCatchCamera and entered by RecordFusorCatch. Against the bot, FakeBotNftFielding
 * spends one of the user's cards and shows the catch in the inset after a delay. The last methods
 * dress the fielders, the props and the inset.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/batting/ball/ball.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/bot/intelligent_scorer.h"
#include "game/batting/controller/batting_controller.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/bowling_fielding/fielders/jerseys.h"
#include "game/bowling_fielding/fielding/ball_meeting.h"
#include "game/bowling_fielding/fielding/fielding_manager.h"
#include "game/bowling_fielding/fielding/premium_boundary_catcher_props.h"
#include "game/bowling_fielding/fielding/single_fielding_profile_controller.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/bowling_fielding/ground.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utils.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/presentation/cameras/close_ups/premium_fielder_camera_controller.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

namespace {

using Names = std::vector<std::string>;

/// The game slows down while the inset is up.
constexpr float kDisplayTimeScale = 0.8f;
// The catch is settled at once through isBotNftCatch; only its display waits this many seconds.
constexpr float kBotDisplayDelay = 1.5f;

/// A card's key is "<bowlers>_<catch>_<positions>". A normalised pot is played without cards.
Names CatchIdsOf(const Names& keys) {
    // Returned empty for a normalised pot, which wipes the list kept from the previous over.
    // Otherwise a key such as "A_Fruity Dive_B" gives "FruityDive", and a key without an
    // underscore is skipped. Repeated cards stay repeated, one entry for each use.
    Names ids;
    if (DataBankManager::Instance()->Pot().is_normalize) return ids;
    for (const std::string& key : keys) {
        const Names parts = text::Split(key, "_");
        if (parts.size() > 1) ids.push_back(Utils::RemoveSpaces(parts[1]));
    }
    return ids;
}

/// Takes out one copy. Returns whether there was one.
bool UseUp(Names& ids, std::string_view id) {
    // IsSameCatchId accepts the spelling of either enumeration. Only the first match goes, so a
    // list of A, A, B becomes A, B.
    const auto found =
        std::ranges::find_if(ids, [&](const std::string& held) { return IsSameCatchId(held, id); });
    if (found == ids.end()) return false;
    ids.erase(found);
    return true;
}

void Dress(const std::vector<Ref<PremiumBoundaryCatcherProps>>& props,
           const Asset<Material>& material) {
    for (const auto& prop : props) jerseys::Apply(prop->costumes, material);
}

}  // namespace

void FieldingManager::SetFieldingNft() {
    DataBankManager& store = *DataBankManager::Instance();
    store.currOppoFielderNft = CatchIdsOf(store.FusorFieldingNft_Ids);
}

// Splits the user's cards in two. An id listed in boundaryCatchids moves to the boundary list, so
// that copy cannot also be drawn as a catch in the field. It is stored in the spelling of
// boundaryCatchids, which CatchBotAtTheRope later compares exactly with the props.
void FieldingManager::SetMyFieldingNft(const Names& keys) {
    DataBankManager& store = *DataBankManager::Instance();
    store.currMyFielderNft = CatchIdsOf(keys);
    store.currMyBoundaryNft.clear();
    for (const std::string& id : boundaryCatchids) {
        if (UseUp(store.currMyFielderNft, id)) store.currMyBoundaryNft.push_back(id);
    }
}

Ref<VEK_FielderController> FieldingManager::FielderAt(FieldingPositions position) const {
    return FirstFielder(
        [&](const VEK_FielderController& fielder) { return fielder.currEnumPosition == position; });
}

bool FieldingManager::IsCatchOpen(FieldingPositions position, float minAngle,
                                  float maxAngle) const {
    const float stick = battingJoystickPad->currJoystickAngle;
    // The ranges are written for a right-hander and mirrored for a left-hander. With a range of 30
    // to 60, a left-hander's stick at 320 counts as 40 and is open.
    const float angle =
        matchManager->battingController->GetBatsman(1)->isLeftHand ? 360 - stick : stick;
    // The lower limit is excluded and the upper one included, so ranges that touch at 60 never
    // both accept 60.
    return minAngle < angle && angle <= maxAngle && FielderAt(position);
}

// Points into fusorCatchPropertyList, so the result is good only until that list changes. It is
// null for an id without an entry, which callers have to check.
const FieldingManager::FusorCatchProperty* FieldingManager::FindCatch(
    std::string_view catchId) const {
    const auto found = std::ranges::find_if(
        fusorCatchPropertyList,
        [&](const FusorCatchProperty& card) { return IsSameCatchId(card.CatchId, catchId); });
    return found == fusorCatchPropertyList.end() ? nullptr : &*found;
}

// Gives the ids as the card properties spell them, not as the hand does. A catch held twice
// appears twice.
Names FieldingManager::CheckForFusorFielderCatch() const {
    Names open;
    for (const std::string& id : DataBankManager::Instance()->currOppoFielderNft) {
        const FusorCatchProperty* card = FindCatch(id);
        if (card && IsCatchOpen(card->fielderPosition, card->minAngle, card->maxAngle))
            open.push_back(card->CatchId);
    }
    return open;
}

FieldingManager::Props FieldingManager::CheckForFusorBoundaryCatch() const {
    Props open;
    for (const std::string& id : DataBankManager::Instance()->currOppoFielderNft) {
        for (const auto& prop : premiumBoundaryPropsList) {
            // Compared letter for letter, so a prop's CatchId has to be spelled like the card
            // key's middle part without its spaces.
            if (prop->CatchId == id &&
                IsCatchOpen(prop->fieldingPosition, prop->minAngle, prop->maxAngle))
                open.push_back(prop);
        }
    }
    return open;
}

// Null both for an unknown id and when nobody stands at the card's position.
Ref<VEK_FielderController> FieldingManager::GetFusorCatchFielder(std::string_view catchId) const {
    const FusorCatchProperty* card = FindCatch(catchId);
    return card ? FielderAt(card->fielderPosition) : nullptr;
}

// Called by name through Invoke, so a new name is also needed in SetToFusorBoundaryCatch and in
// the REFLECT list. SetOffAllFusorBoundaryFielder may clear the prop during the delay, in which
// case nothing happens.
void FieldingManager::DelayBoundaryCatchCamera() {
    if (!fusorDoublePlayerCatch) return;
    PremiumBoundaryCatcherProps& prop = *fusorDoublePlayerCatch;
    cricketBall->Stop();
    StopAllFielder();
    StopFielding();
    // The prop stands in for whoever has run there.
    GetNearestFielder(prop.CatchLastPoint->Position())->SetActive(false);
    // Has to come before the catcher's current state is read below, because that state supplies
    // the time of the ball-to-hand event.
    prop.Play();
    ShowCatchName(0, true, prop.img);
    if (prop.isTwoPlayerCatch && prop.cameraController) prop.cameraController->StartCameraEffect();

    // The ball leaves its path, and drops into the catcher's hand when his clip is ready for it.
    const Animator& catcher = *prop.node->GetInChildren<Animator>();
    // A clip without the event gives 0, which leaves the ball no travel time.
    const float seconds = catcher.EventTime(catcher.CurrentState(), kBallToHandEvent).value_or(0);
    tween::Move(cricketBall, prop.CatchLastPoint->Position(), seconds).Ease(Ease::Linear);
    // A dropped catch is still acted out, but neither uses up the card nor reaches the opponent.
    if (isFusorBoundaryCatch && !isCatchDrop) RecordFusorCatch(thisBallBoundaryCatchId, "");
}

// currBallFusorAnimation must hold the card's id, as it names both the log entry and the card to
// remove. With 7 balls complete and FruityDive the entry reads "6-FruityDive". The catch data is
// filled in before UpdateCatchToOpp is called.
void FieldingManager::RecordFusorCatch(int catchId, std::string fieldPosition) {
    MultiplayerGameManager& online = *matchManager->mpGameManager;
    online.fieldingNftList.push_back(fmt::format(
        "{}-{}", matchManager->scoreController->BallsComplete() - 1, currBallFusorAnimation));
    UseUp(DataBankManager::Instance()->currOppoFielderNft, currBallFusorAnimation);
    online.catchData.isCatched = true;
    online.catchData.CatchId = catchId;
    online.catchData.fieldPosition = std::move(fieldPosition);
    online.UpdateCatchToOpp();
}

// The number is a FielderAnimation value, not a CatchType: 34 gives FruityDive, which is 9 in the
// other enumeration. If no card has that name, the picture shown before stays.
void FieldingManager::ShowName(ui::Image& image, int catchValue) const {
    if (const FusorCatchProperty* card =
            FindCatch(enums::Name(static_cast<FielderAnimation>(catchValue))))
        image.SetSprite(card->img);
}

void FieldingManager::ShowCatchName(int value, bool isBoundaryCatch, Asset<Sprite> sprite) {
    if (isBoundaryCatch) {
        OppoUsedFieldingNftName->SetSprite(std::move(sprite));
    } else {
        ShowName(*OppoUsedFieldingNftName, value);
    }
    OppoUsedFieldingNftName->SetActive(true);
}

// The order matters: the camera's place is worked out in the fielder's own space, so he must be
// moved and turned first. The slower time lasts until OffDisplay. The catchId serves both as the
// card's name and as the animator's parameter, so it has to be a FielderAnimation value.
void FieldingManager::ShowOppoFielderCatch(Vec3 point, int catchId) {
    Time::SetScale(kDisplayTimeScale);
    go_OppoFielder->SetPosition(point);
    ground::Face(*go_OppoFielder, batsman->Position());
    // Beside and ahead of him, so that a dive in any direction stays in view.
    constexpr Vec3 kCameraOffset{45, 16, 95};
    OppoFielderCamera->SetPosition(go_OppoFielder->TransformPoint(kCameraOffset));
    AimOppoFielderCamera();
    ShowName(*FieldingNftName, catchId);
    for (const Ref<Node>& part : {go_OppoFielder, OppoFielderCamera, OppoFielderDisplay})
        part->SetActive(true);
    go_OppoFielder->Get<Animator>()->SetInteger(kFielderAnimationParameter, catchId);
}

// An id that no prop carries changes nothing, not even the time scale. OffBoundaryDisplay undoes
// the rest.
void FieldingManager::ShowOppoFielderBoundaryCatch(int catchId) {
    for (const auto& prop : OppopremiumBoundaryPropsList) {
        if (prop->displayCatchId != catchId) continue;
        Time::SetScale(kDisplayTimeScale);
        OppoFielderDisplay->SetActive(true);
        prop->Play();
        FieldingNftName->SetSprite(prop->img);
    }
}

void FieldingManager::OffDisplay() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    for (const Ref<Node>& part : {go_OppoFielder, OppoFielderCamera, OppoFielderDisplay})
        part->SetActive(false);
}

void FieldingManager::OffBoundaryDisplay() {
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    OppoFielderDisplay->SetActive(false);
    for (const auto& prop : OppopremiumBoundaryPropsList) prop->SetActive(false);
}

void FieldingManager::SetOffAllFusorBoundaryFielder() {
    for (const auto& prop : premiumBoundaryPropsList) {
        // A ball still attached to the prop would be switched off along with it, so it is detached
        // first.
        if (cricketBall->node->IsInside(*prop->node)) cricketBall->node->SetParent(nullptr);
        prop->SetActive(false);
    }
    for (const auto& prop : OppopremiumBoundaryPropsList) prop->SetActive(false);
    for (const auto& fielder : allFielders) {
        // Brings back the fielder whom DelayBoundaryCatchCamera hid behind the prop.
        if (!fielder->isBowler) fielder->SetActive(true);
    }
    fusorDoublePlayerCatch = nullptr;
}

// Applies only in the score mode format, with a card in hand and a bot that has wickets left. At a
// percentage of 30, a draw of 45 ends it and a draw of 30 goes on. Boundary cards are spent before
// the others.
void FieldingManager::FakeBotNftFielding(int percentage) {
    const DataBankManager& store = *DataBankManager::Instance();
    if (GameData::MatchFormat() != GameData::kFormatScoreMode) return;
    if (store.currMyFielderNft.empty() && store.currMyBoundaryNft.empty()) return;
    const Ref<IntelligentScorer> bot = matchManager->GetIntelligentScorer();
    if (bot->wicketCount >= bot->maxWicketCount || Random().Range(0, 100) > percentage) return;
    store.currMyBoundaryNft.empty() ? CatchBotInTheField() : CatchBotAtTheRope();
}

void FieldingManager::CatchBotAtTheRope() {
    Names& ids = DataBankManager::Instance()->currMyBoundaryNft;
    // Taken as a copy, because UseUp erases the entry it was picked from. The list must not be
    // empty, which FakeBotNftFielding has checked.
    const std::string id = Random().Pick(ids);
    UseUp(ids, id);
    const auto prop = std::ranges::find_if(premiumBoundaryPropsList,
                                           [&](const auto& entry) { return entry->CatchId == id; });
    if (prop == premiumBoundaryPropsList.end()) return log::Warning("No catch is called {}", id);
    // The id is looked up among the props on the field but shown by the inset's props, which works
    // because both lists share their ids.
    boundBotId = (*prop)->displayCatchId;
    isBotNftCatch = true;
    Invoke("DelayBoundaryBotDisplay", kBotDisplayDelay);
}

void FieldingManager::CatchBotInTheField() {
    Names& ids = DataBankManager::Instance()->currMyFielderNft;
    const std::string id = Random().Pick(ids);
    UseUp(ids, id);
    // An unknown id falls back to the catch at the rope, whose animation is None. One check below
    // thus rejects both cases, though the card is already spent by then.
    const FielderAnimation animation =
        AnimationOf(CatchTypeOfId(id).value_or(CatchType::FuserBoundaryCatches));
    if (animation == FielderAnimation::None) return log::Warning("No catch is called {}", id);
    // Without a matching property, botPosition keeps its earlier value and the catch is shown
    // there.
    if (const FusorCatchProperty* card = FindCatch(id))
        botPosition = nftFieldingProfile->GetFielderPositionByEnum(card->fielderPosition);
    botId = static_cast<int>(animation);
    isBotNftCatch = true;
    Invoke("DelayForBotDisplay", kBotDisplayDelay);
}

void FieldingManager::MarkOnMiniMap(std::string_view catchId, FieldingPositions position) {
    const Ref<VEK_FielderController> fielder = FielderAt(position);
    // A copy, so UseUp serves here only as a test and the opponent keeps the card.
    Names held = DataBankManager::Instance()->currOppoFielderNft;
    if (fielder && UseUp(held, catchId)) fielder->MarkOnMiniMap(true);
}

void FieldingManager::SetFieldersMiniMapColor() {
    for (const FusorCatchProperty& card : fusorCatchPropertyList)
        MarkOnMiniMap(card.CatchId, card.fielderPosition);
}

void FieldingManager::SetBoundaryFieldersMiniMapColor() {
    for (const auto& prop : premiumBoundaryPropsList)
        MarkOnMiniMap(prop->CatchId, prop->fieldingPosition);
}

// The marking methods only switch marks on, so this is what removes those of earlier cards.
void FieldingManager::SetAllMinimapToDefault() {
    for (const auto& fielder : allFielders) fielder->MarkOnMiniMap(false);
}

void FieldingManager::SetJerseyForFielders(const Asset<Material>& material) {
    for (const auto& fielder : allFielders) fielder->SetJersey(material);
    SetFusorFielderJersey(material);
}

void FieldingManager::SetJersey(const Asset<Material>& material) {
    jerseys::Apply(costumeRenderer, material);
}

// Covers both sets in the inset: the single fielder and the props for catches at the rope.
void FieldingManager::SetOpponentFielderjersey(const std::string& jersey) {
    SetJersey(JerseyMaterial(jersey));
    Dress(OppopremiumBoundaryPropsList, JerseyMaterial(jersey));
}

void FieldingManager::SetFusorFielderJersey(const Asset<Material>& material) {
    Dress(premiumBoundaryPropsList, material);
}

void FieldingManager::SetAllFusorFielderJersey(const Asset<Texture>& texture) {
    SetFusorFielderJersey(Retextured(premiumMaterial, texture));
}

// Changes the inset's props only; SetPremiumOppoJersey does the same for the inset's single
// fielder.
void FieldingManager::SetFusorOppoFielderJersey(const Asset<Texture>& texture) {
    Dress(OppopremiumBoundaryPropsList, Retextured(premiumMaterial, texture));
}

void FieldingManager::SetPremiumOppoJersey(const Asset<Texture>& texture) {
    SetJersey(Retextured(premiumMaterial, texture));
}

void FieldingManager::SetPremiumBoundaryFielderJersey(const std::string& path) {
    SetAllFusorFielderJersey(Asset<Texture>::Find(path));
}

}  // namespace game
