/*
 * Poses the fielding side for staged scenes and reviews by telling each fielder which numbered
 * place to take. Many scenes walk the roster in order and derive the place from the index; the
 * ceremonies reserve certain places and number the rest as they come. Captains and award winners
 * are found through their profiles, so these must be set before a scene begins, and so must the
 * bowler and the keeper, who are used directly. The Begin methods store nothing about who got
 * what, so the End methods address a whole group or look the player up again.
 */
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/match/director/match_manager.h"

namespace game {

// The fielding side in the staged scenes and the reviews: who takes which slot.

namespace {

constexpr int kCaptainSlot = 1, kFirstOtherSlot = 2;
/// The slots of the cheering scenes that always go to the bowler and the keeper.
constexpr int kBowlersCheer = 5, kKeepersCheer = 11;
/// Places in the roster whose fielders give their slots to the bowler and the keeper.
constexpr size_t kBowlersStandIn = 4, kKeepersStandIn = 10;

// Slots count from one: index 0 takes slot 1 and index 10 takes slot 11.
int SlotOf(size_t index) {
    return static_cast<int>(index) + 1;
}

}  // namespace

// ---- Reviews.

void FielderController::StartDRS() {
    // A third player joins only when neither the bowler nor the keeper is captain.
    // GetDRSCaptainOrFielder then finds the captain elsewhere in the roster or, if there is none,
    // the last fielder who is not the bowler.
    const bool captainActs = bowler->GetProfile().isCaptain || keeper->GetProfile().isCaptain;
    bowler->StartDRS();
    keeper->StartDRS();
    if (!captainActs) GetDRSCaptainOrFielder()->StartDRS();
}

void FielderController::StopDRS() {
    bowler->StopDRS();
    GetDRSCaptainOrFielder()->StopDRS();
    keeper->StopDRS();
}

void FielderController::AppealDRS() {
    // One player alone appeals, and the keeper's captaincy is tested before the bowler's.
    if (keeper->GetProfile().isCaptain) return keeper->AppealDRS();
    if (bowler->GetProfile().isCaptain) return bowler->AppealDRS();
    GetDRSCaptainOrFielder()->AppealDRS();
}

void FielderController::StopKeeperDRSAndResetKeeper() {
    (keeper->GetProfile().isCaptain ? GetDRSCaptainOrFielder() : keeper)->StopDRS();
}

void FielderController::StopBowlerDRSAndResetKeeper() {
    (bowler->GetProfile().isCaptain ? GetDRSCaptainOrFielder() : bowler)->StopDRS();
}

// ---- Everyone alike.

void FielderController::CutSceneFieldersEntryBegin() {
    for (size_t index = 0; index < fielders.size(); ++index)
        fielders[index]->CutSceneFielderEntryStart(SlotOf(index));
}

void FielderController::CutSceneFieldersEntryEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFielderEntryStop();
}

void FielderController::CutSceneFieldersRelaxingBegin() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFielderWarmUpStart();
}

void FielderController::CutSceneFieldersRelaxingEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFielderWarmUpStop();
}

void FielderController::CutSceneBatsmanRelaxingBegin() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneBatsmanRelaxingStart();
}

void FielderController::CutSceneBatsmanRelaxingEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneBatsmanRelaxingStop();
}

void FielderController::CutSceneFieldersCheeringEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFielderCheeringStop();
}

void FielderController::CutSceneFieldersGaurdOfHonorEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFielderGuardOfHonorStop();
}

void FielderController::CutSceneFieldersExitNeutralBegin() {
    for (size_t index = 0; index < fielders.size(); ++index)
        fielders[index]->CutSceneFieldersExitNeutralStart(SlotOf(index));
}

void FielderController::CutSceneFieldersExitNeutralEnd() {
    for (const Ref<Fielder>& fielder : fielders) fielder->CutSceneFieldersExitNeutralStop();
}

void FielderController::CutSceneMatchLost() {
    for (size_t index = 0; index < fielders.size(); ++index)
        fielders[index]->CutSceneMatchLost(SlotOf(index));
}

void FielderController::CutSceneHandShake() {
    for (size_t index = 0; index < fielders.size(); ++index)
        fielders[index]->CutSceneHandShake(SlotOf(index));
}

// ---- Slots by rule.

void FielderController::CutSceneFieldersReactingToSledging() {
    // These two get the bare index, 0 and 1, rather than a slot from SlotOf. The bound keeps a
    // roster of fewer than two in range.
    for (size_t index = 0; index < std::min<size_t>(2, fielders.size()); ++index)
        fielders[index]->CutSceneFielderSledging(static_cast<int>(index));
}

void FielderController::CutSceneFieldersReactingToSledgingEnd() {
    for (size_t index = 0; index < std::min<size_t>(2, fielders.size()); ++index)
        fielders[index]->CutSceneFielderSledgingEnd();
}

// Gives the captain slot 1 and the cup, and numbers the others from 2 in roster order. With the
// captain at index 3, indexes 0 to 2 take slots 2 to 4 and index 4 takes slot 5. Without a captain
// slot 1 stays empty and nobody is offered the cup.
void FielderController::HandOutCeremonySlots(
    const std::function<void(Fielder&, int slot, bool withCup)>& pose) {
    int next = kFirstOtherSlot;
    for (const Ref<Fielder>& fielder : fielders) {
        const MatchPlayer profile = fielder->GetProfile();
        if (profile.isCaptain) {
            // A keeper who is not the captain leaves his accessories on here.
            if (profile.isWicketKeeper) fielder->RemoveWicketKeeperAccessories();
            pose(*fielder, kCaptainSlot, true);
        } else {
            pose(*fielder, next++, false);
        }
    }
}

void FielderController::CutSceneFieldersCupCelebration(Ref<Node> cup) {
    HandOutCeremonySlots([&](Fielder& fielder, int slot, bool withCup) {
        fielder.CutSceneFieldersCupCelebration(slot, withCup ? cup : nullptr);
    });
}

void FielderController::CutSceneFieldersDressingRoomCelebration(Ref<Node> cup) {
    HandOutCeremonySlots([&](Fielder& fielder, int slot, bool withCup) {
        fielder.CutSceneDressingRoomCupCelebration(slot, withCup ? cup : nullptr);
    });
}

void FielderController::CutSceneFieldersDressingRoomSad(Ref<Node> cup) {
    HandOutCeremonySlots([&](Fielder& fielder, int slot, bool withCup) {
        fielder.CutSceneDressingRoomSad(slot, withCup ? cup : nullptr);
    });
}

void FielderController::CutSceneFieldersGaurdOfHonor() {
    HandOutCeremonySlots(
        [](Fielder& fielder, int slot, bool) { fielder.CutSceneRetireBatsmanGaurdOfHonor(slot); });
}

bool FielderController::IsPlayerOfTheMatch(const Fielder& fielder) const {
    return fielder.GetProfile().id == MatchManager::CAREER_BATSMAN_ID;
}

// Slot 1 belongs to the fielder with the career batsman's id here, not to the captain, and the
// accessories come off a keeper whichever slot he takes.
void FielderController::CutSceneFieldersMoMCelebration() {
    int next = kFirstOtherSlot;
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->GetProfile().isWicketKeeper) fielder->RemoveWicketKeeperAccessories();
        fielder->CutSceneFieldersMoMCelebration(IsPlayerOfTheMatch(*fielder) ? kCaptainSlot
                                                                             : next++);
    }
}

void FielderController::CutSceneFieldersCapPresentation() {
    constexpr int kReceiver = 1, kPresenter = 2, kFirstWatcher = 3;
    int next = kFirstWatcher;
    for (const Ref<Fielder>& fielder : fielders) {
        const MatchPlayer profile = fielder->GetProfile();
        // Captaincy wins: a captain whose id also matches stays the presenter in slot 2, and slot
        // 1 is then left empty. The others count on from 3.
        const bool captain = profile.isCaptain, receiver = !captain && IsPlayerOfTheMatch(*fielder);
        if ((captain || receiver) && profile.isWicketKeeper)
            fielder->RemoveWicketKeeperAccessories();
        fielder->CutSceneFieldersCapPresentation(captain    ? kPresenter
                                                 : receiver ? kReceiver
                                                            : next++);
        captain ? fielder->WearHat() : fielder->WearCap();
    }
}

// With the bowler at index 2 and the keeper at index 7, the bowler takes slot 5 and the keeper
// slot 11. The fielder at index 4 moves to slot 3 and the one at index 10 to slot 8, while the
// rest stand at their index plus one.
void FielderController::CutSceneFieldersCheeringBegin() {
    // Everyone but the bowler and the keeper takes his own slot, except the two who stand where
    // they belong: those swap with them.
    std::optional<size_t> bowlerAt, keeperAt;
    Ref<Fielder> bowlersStandIn, keepersStandIn;
    for (size_t index = 0; index < fielders.size(); ++index) {
        const Ref<Fielder>& fielder = fielders[index];
        if (fielder == bowler) {
            bowlerAt = index;
        } else if (fielder == keeper) {
            keeperAt = index;
        } else if (index == kBowlersStandIn) {
            bowlersStandIn = fielder;
        } else if (index == kKeepersStandIn) {
            keepersStandIn = fielder;
        } else {
            fielder->CutSceneFielderCheeringStart(SlotOf(index));
        }
    }
    // This waits for the end of the loop because the bowler or the keeper may come later in the
    // roster than the fielder who gives up his slot.
    if (bowlersStandIn) bowlersStandIn->CutSceneFielderCheeringStart(SlotOf(bowlerAt.value_or(4)));
    if (keepersStandIn) keepersStandIn->CutSceneFielderCheeringStart(SlotOf(keeperAt.value_or(10)));
    bowler->CutSceneFielderCheeringStart(kBowlersCheer);
    keeper->CutSceneFielderCheeringStart(kKeepersCheer);
}

// The first two eligible fielders escort with numbers 1 and 2, and later ones cheer from their own
// slots. With the bowler at index 0 and the keeper at 1, indexes 2 and 3 escort and 5 to 9 cheer
// in slots 6 to 10. The bowler, the keeper and whoever stands at indexes 4 and 10 get no call.
void FielderController::CutSceneFieldersRetireBatsmanExit() {
    int escorts = 0;
    for (size_t index = 0; index < fielders.size(); ++index) {
        const Ref<Fielder>& fielder = fielders[index];
        if (fielder == bowler || fielder == keeper || index == kBowlersStandIn ||
            index == kKeepersStandIn)
            continue;
        constexpr int kEscorts = 2;
        if (escorts < kEscorts) {
            fielder->CutSceneRetireBatsmanExit(++escorts);
        } else {
            fielder->CutSceneFielderCheeringStart(SlotOf(index));
        }
    }
}

// The captain takes place 1 wherever he stands in the roster, and the first two others take 2 and
// 3. With the captain at index 5, indexes 0 and 1 ride along and index 2 cheers from slot 3.
void FielderController::CutSceneBikeRideCeleb() {
    constexpr int kRider = 1, kLastPassenger = 3;
    int next = kRider + 1;
    for (size_t index = 0; index < fielders.size(); ++index) {
        const Ref<Fielder>& fielder = fielders[index];
        if (fielder->GetProfile().isCaptain) {
            fielder->CutSceneBikeRideCeleb(kRider);
        } else if (next <= kLastPassenger) {
            fielder->CutSceneBikeRideCeleb(next++);
        } else {
            fielder->CutSceneFielderCheeringStart(SlotOf(index));
        }
    }
}

void FielderController::CutSceneMatchWon(Ref<Node> stump) {
    const int kind = matchManager->bowlingController->bowlingTeam.id == "BAN"
                         ? BOWLING_TEAM_NAGIN_CELEBRATION
                         : BOWLING_TEAM_COMMON_CELEBRATION;
    for (size_t index = 0; index < fielders.size(); ++index) {
        const Ref<Fielder>& fielder = fielders[index];
        // The keeper goes through the overload that takes the stump and gets no slot, so the
        // number his index would give stays unused: slot 7 for index 6.
        fielder == keeper ? fielder->CutSceneMatchWon(stump, kind)
                          : fielder->CutSceneMatchWon(SlotOf(index), kind);
    }
}

// Pairs the bowler with the captain, or with the first other fielder when the bowler is captain
// himself or nobody is. If no partner turns up, both output references keep what the caller put in
// them.
void FielderController::CutSceneCaptainBowlerDiscussionBegin(Ref<Node> captainPosition,
                                                             Ref<Node> bowlerPosition,
                                                             Ref<IPlayer>& captainOut,
                                                             Ref<IPlayer>& bowlerOut) {
    const int bowlersId = bowler->GetProfile().id;
    Ref<Fielder> captain, substitute;
    for (const Ref<Fielder>& fielder : fielders) {
        const MatchPlayer profile = fielder->GetProfile();
        if (!captain && profile.isCaptain) {
            captain = fielder;
        } else if (!substitute && !profile.isCaptain && profile.id != bowlersId) {
            // A substitute is gathered in the same pass because only afterwards is it known
            // whether the captain is the bowler himself.
            substitute = fielder;
        }
        if (captain && substitute) break;
    }
    if (!captain || captain->GetProfile().id == bowlersId) captain = substitute;
    if (!captain) return;
    // One number goes to both animations, so the two players act the same pair. The max keeps the
    // range from being empty when the count is zero.
    const int pair = Random().Range(0, std::max(1, captain->CaptainDiscussionCount()));
    captain->CaptainBowlerDiscussionCaptainAnimationStart(captainPosition, pair);
    bowler->CaptainBowlerDiscussionBowlerAnimationStart(bowlerPosition, pair);
    captainOut = captain;
    bowlerOut = bowler;
}

// Expects the two players that Begin handed out. Each cast is tested, so a player who is not a
// Fielder is passed over.
void FielderController::CutSceneCaptainBowlerDiscussionEnd(Ref<IPlayer> captain,
                                                           Ref<IPlayer> bowlerIn) {
    if (const auto fielder = captain.As<Fielder>())
        fielder->CaptainBowlerDiscussionCaptainAnimationStop();
    if (const auto fielder = bowlerIn.As<Fielder>())
        fielder->CaptainBowlerDiscussionBowlerAnimationStop();
}

// Returns null when no profile carries the flag, and the captain's NotHappy methods pass that on
// to their caller.
Ref<Fielder> FielderController::FirstCaptain() const {
    for (const Ref<Fielder>& fielder : fielders) {
        if (fielder->GetProfile().isCaptain) return fielder;
    }
    return nullptr;
}

Ref<IPlayer> FielderController::CutSceneCaptainNotHappyBegin() {
    const Ref<Fielder> captain = FirstCaptain();
    if (captain) captain->CutSceneFielderNotHappyStart();
    return captain;
}

// The captain is looked up afresh, so the flag must stay with the same fielder since Begin for the
// right one to be stopped.
Ref<IPlayer> FielderController::CutSceneCaptainNotHappyEnd() {
    const Ref<Fielder> captain = FirstCaptain();
    if (captain) captain->CutSceneFielderNotHappyStop();
    return captain;
}

Ref<IPlayer> FielderController::CutSceneBowlerNotHappyBegin() {
    bowler->CutSceneFielderNotHappyStart();
    return bowler;
}

Ref<IPlayer> FielderController::CutSceneBowlerNotHappyEnd() {
    bowler->CutSceneFielderNotHappyStop();
    return bowler;
}

Ref<IPlayer> FielderController::CutSceneBowlerFieldSetupBegin(Ref<Node> bowlerPlace) {
    bowler->CutSceneBowlerFieldSetupStart(bowlerPlace);
    return bowler;
}

Ref<IPlayer> FielderController::CutSceneBowlerFieldSetupEnd() {
    bowler->CutSceneBowlerFieldSetupStop();
    return bowler;
}

void FielderController::CutSceneHatrickWicketsBegin(Ref<Node> bowlerPlace) {
    for (const Ref<Fielder>& fielder : fielders) {
        fielder == bowler ? fielder->CutSceneHatrickWicketsStart(bowlerPlace)
                          : fielder->CutSceneFielderHappy();
    }
}

// Only the bowler is stopped; the happy reaction of the others gets no matching call here.
void FielderController::CutSceneHatrickWicketsEnd() {
    bowler->CutSceneHatrickWicketsStop();
}

void FielderController::CutSceneKeeperUltraEdge(bool isLeftHand, bool isSpin) {
    keeper->CutSceneWicketKeeping(isLeftHand, isSpin);
}

}  // namespace game
