/*
 * Drives an umpire's costume, signals and runs to a watching place. Signals and runs are routines,
 * and currentState keeps a run from starting during either of them. Ready cancels both and
 * restores the pose saved by Start, so Start has to come first. The batsmen's running is kept as a
 * flag, which the run reads when it ends to choose the closing animation.
 */
#include "game/match/review/umpire.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/overlays/visual_animations.h"

namespace game {

REGISTER(Umpire);

void Umpire::Start() {
    initPosition = node->Position();
    initRotation = node->Rotation();
    SetUmpireTexture();
}

std::string Umpire::CostumeName() const {
    static const std::map<int, std::string> kByFormat{{GameData::kFormatTestSeries, "test"},
                                                      {3, "mpl"},
                                                      {4, "csl"},
                                                      {5, "icl"},
                                                      {6, "sbl"},
                                                      {17, "hpl"}};
    const int format = GameData::MatchFormat();
    if (kByFormat.contains(format)) return kByFormat.at(format);
    // Only a career takes its costume from the player's team type; other formats without an entry
    // have no name of their own.
    if (format != GameData::kFormatCareer) return "";
    const std::string teamType = text::Lower(MatchManager::GetPlayerTeamType());
    return teamType == "state" ? "test" : teamType;
}

void Umpire::SetUmpireTexture() {
    // The one-day costumes stand in for any that the format does not have.
    const std::string name = CostumeName();
    // The one-day costume comes as a numbered pair, so the plain name goes to the choice below as
    // well.
    const bool exists = name != "odi" && Asset<Texture>::Find(GameData::DIR_UMPIRE_COSTUMES + name);
    Wear(exists ? name : isLegUmpire ? "odi_2" : "odi_1");
}

void Umpire::SwapUmpires() {
    Wear(worn.ends_with("_2") ? "odi_1" : "odi_2");
}

void Umpire::Wear(std::string name) {
    // Remembered because SwapUmpires decides from the name which of the pair comes next.
    worn = std::move(name);
    for (const Ref<Renderer>& renderer : costume)
        renderer->OwnMaterial().texture =
            Asset<Texture>::Find(GameData::DIR_UMPIRE_COSTUMES + worn);
}

void Umpire::SetLegUmpire(bool isLeftHandBatsman) {
    // Negating x mirrors the place for a left-hander: x of 30 becomes -30. The saved pose is
    // unchanged, so a later Ready undoes this.
    node->SetPosition(rightHandBatsmanWatchPoint * Vec3(isLeftHandBatsman ? -1 : 1, 1, 1));
    node->LookAt(GroundLocation(creasePosition));
}

void Umpire::Ready() {
    // Without this, a run or signal under way would go on moving him after the reset.
    StopAllRoutines();
    currentState = State::Ready;
    umpireAtWatchPoint = batsmanRunning = false;
    node->SetPosition(initPosition);
    node->SetRotation(initRotation);
    animator->Play(idleAnimationStr);
}

void Umpire::ShowSignal(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals) {
    // Signals that are cut off here do not reach their callback. A run is cut off too, and
    // umpireAtWatchPoint then stays false.
    StopAllRoutines();
    currentState = State::ShowSignal;
    animator->Play(idleAnimationStr);
    node->LookAt(GroundLocation(Vec3(0)));
    StartRoutine(GiveSignals(std::move(callback), delay, std::move(signals)));
}

// The parameters are taken by value because the routine outlives the call that starts it. With a
// delay of 1 and gestures of 2 and 3 seconds, the callback runs after 6; with no signals it runs
// after the delay alone.
Routine Umpire::GiveSignals(UMPIRECALLBACK callback, float delay, std::vector<Signal> signals) {
    using Picture = VisualAnimations::Result;
    static const std::map<Signal, Picture> kPictures{{Signal::Out, Picture::Out},
                                                     {Signal::Boundary, Picture::Boundary},
                                                     {Signal::Sixer, Picture::Sixer}};
    co_await Seconds(delay);
    for (const Signal signal : signals) {
        // Gestures are indexed by Signal, so their order must follow the enum; a missing entry
        // throws.
        const Gesture& gesture = gestures.at(static_cast<size_t>(signal));
        animator->Play(gesture.state);
        if (visualAnimations && kPictures.contains(signal))
            visualAnimations->ShowResult(kPictures.at(signal));
        co_await Seconds(gesture.seconds);
    }
    if (visualAnimations) visualAnimations->Hide();
    // Set before the callback, so that whatever it calls finds the umpire free.
    currentState = State::Ready;
    if (callback) callback();
}

void Umpire::BowlingSideChanged(BowlingSide side) {
    // Both watch points are multiplied by this, so -1 mirrors them across the pitch.
    watchSide.x = side == BowlingSide::Left ? -1 : 1;
}

void Umpire::BatsmanRunning() {
    // Recorded even when no run starts, since a run already under way reads it on arrival.
    batsmanRunning = true;
    if (currentState == State::Ready && !umpireAtWatchPoint) StartRoutine(RunToWatchPoint());
}

void Umpire::BatsmanReachedCrease() {
    batsmanRunning = false;
    // If he is still on his way, the end of the run picks the relaxed animation instead.
    if (umpireAtWatchPoint) animator->Play(umpireRelaxAnimationStr);
}

Routine Umpire::RunToWatchPoint() {
    currentState = State::RunToWatchPoint;
    animator->Play(runForwardAnimationStr);
    // He runs forward facing the first point, then backs to the second with his eyes on the
    // crease.
    co_await MoveToLocation(watchPoint1 * watchSide, runForwardSpeed, watchPoint1 * watchSide);
    animator->Play(runBackwardAnimationStr);
    co_await MoveToLocation(watchPoint2 * watchSide, runBackwardSpeed, creasePosition);
    currentState = State::Ready;
    // Stays true until Ready, so further runs by the batsmen do not send him off again.
    umpireAtWatchPoint = true;
    animator->Play(batsmanRunning ? umpireWatchAnimationStr : umpireRelaxAnimationStr);
}

Routine Umpire::MoveToLocation(Vec3 location, float speed, Vec3 facing) {
    // Stopping within 1 unit also keeps the heading valid when he faces the point he is running
    // to, as the direction cannot shrink to zero length.
    while (math::Distance(node->Position(), GroundLocation(location)) > 1) {
        const Quat heading = math::LookRotation(GroundLocation(facing) - node->Position());
        // He turns by a share of the remaining angle each frame while moving at a steady speed, so
        // he can set off before he has fully turned.
        node->SetRotation(math::Slerp(node->Rotation(), heading, Time::Delta() * turnSpeed));
        node->SetPosition(
            math::MoveTowards(node->Position(), GroundLocation(location), Time::Delta() * speed));
        co_await NextFrame();
    }
}

}  // namespace game
