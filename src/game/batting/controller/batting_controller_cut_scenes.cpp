/*
 * Passes cut-scene and review calls on to the two batsman figures, which do the acting; no timing
 * or progress is kept here. A scene picks its figures in one of three ways: by fixed slot, where
 * batsman1 is told 1 and batsman2 is told 2; by role, as striker and non-striker; or by player id.
 * Scenes that last come as a begin and an end call, and the end call looks its figure up afresh,
 * so the ids and roles must not change in between.
 */
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"

namespace game {

// Does not check that the non-striker has the id: with a striker 7 and a non-striker 12, id 12
// gives the non-striker, but so does id 99. Callers that must ignore a stranger's id use WithId.
Ref<Batsman> BattingController::StrikerOrElse(int id) const {
    return striker->id == id ? striker : nonStriker;
}

void BattingController::StartDRS() {
    for (const auto& batsman : Both()) batsman->StartDRS();
}

void BattingController::StopDRS() {
    for (const auto& batsman : Both()) batsman->StopDRS();
}

void BattingController::AppealDRS() {
    for (const auto& batsman : Both()) batsman->AppealDRS();
}

void BattingController::CutSceneBatsmenEntryBegin() {
    batsman1->CutSceneBatsmenEntryStart(1);
    batsman2->CutSceneBatsmenEntryStart(2);
}

void BattingController::CutSceneBatsmenEntryEnd() {
    for (const auto& batsman : Both()) batsman->CutSceneBatsmenEntryStop();
}

// One batsman walks off in the given mood while the other is put into an idle pose, so that he
// doesn't carry on with what he was doing.
void BattingController::CutSceneBatsmanExitBegin(int id, BatsmanMood mood) {
    StrikerOrElse(id)->CutSceneBatsmanExitStart(mood);
    PartnerOf(StrikerOrElse(id))->CutSceneIdle();
}

// Ends the retirement exit too, since CutSceneRetireBatsmanExitEnd forwards here.
void BattingController::CutSceneBatsmanExitEnd(int id) {
    StrikerOrElse(id)->CutSceneBatsmanExitStop();
}

void BattingController::CutSceneRetireBatsmanExitBegin(int id) {
    StrikerOrElse(id)->CutSceneRetireBatsmanExitStart();
    PartnerOf(StrikerOrElse(id))->CutSceneIdle();
}

void BattingController::CutSceneBatsmanEnterBegin(int id) {
    StrikerOrElse(id)->CutSceneBatsmanEnterStart();
}

void BattingController::CutSceneRetireBatsmanEnterBegin(int id) {
    StrikerOrElse(id)->CutSceneRetireBatsmanEnterStart();
}

void BattingController::CutSceneNonRetireBatsmanEnterBegin(int id) {
    StrikerOrElse(id)->CutSceneNonRetireBatsmanEnterStart();
}

// Shared by the ordinary entry and the retirement entry, whose end call forwards here.
void BattingController::CutSceneBatsmanEnterEnd(int id) {
    StrikerOrElse(id)->CutSceneBatsmanEnterStop();
}

void BattingController::CutSceneStrikerRelaxingBegin() {
    striker->CutSceneStrikerRelaxingStart();
}

void BattingController::CutSceneStrikerRelaxingEnd() {
    striker->CutSceneStrikerRelaxingStop();
}

void BattingController::CutSceneBatsmenDiscussionBegin() {
    striker->CutSceneBatsmenDiscussionStrikerAnimationStart();
    nonStriker->CutSceneBatsmenDiscussionNonStrikerAnimationStart();
}

void BattingController::CutSceneBatsmenDiscussionEnd() {
    striker->CutSceneBatsmenDiscussionStrikerAnimationStop();
    nonStriker->CutSceneBatsmenDiscussionNonStrikerAnimationStop();
}

void BattingController::CutSceneBatsmenExitNeutralBegin() {
    batsman1->CutSceneBatsmenExitNeutralStart(1);
    batsman2->CutSceneBatsmenExitNeutralStart(2);
}

void BattingController::CutSceneBatsmenExitNeutralEnd() {
    for (const auto& batsman : Both()) batsman->CutSceneBatsmenExitNeutralStop();
}

void BattingController::CutSceneMatchWon(Ref<Node> stump) {
    // Chosen by the team's id, not its country name, and given to both figures so that they
    // celebrate alike.
    const int celebration =
        battingTeam.id == "BAN" ? BATTING_TEAM_NAGIN_CELEBRATION : BATTING_TEAM_COMMON_CELEBRATION;
    batsman1->CutSceneMatchWon(1, stump, celebration);
    batsman2->CutSceneMatchWon(2, stump, celebration);
}

void BattingController::CutSceneMatchLost() {
    batsman1->CutSceneMatchLost(1);
    batsman2->CutSceneMatchLost(2);
}

void BattingController::CutSceneHandShake() {
    batsman1->CutSceneHandShake(1);
    batsman2->CutSceneHandShake(2);
}

void BattingController::CutSceneBatsmanHalfCenturyBegin(int id) {
    if (!WithId(id)) return;
    WithId(id)->CutSceneBatsmanHalfCenturyStart();
    // The partner is hidden for the length of the scene. The end call must come with the same id,
    // or he stays hidden: Begin(7) hides 12, and End(7) brings 12 back.
    PartnerOf(WithId(id))->SetActive(false);
}

void BattingController::CutSceneBatsmanHalfCenturyEnd(int id) {
    if (!WithId(id)) return;
    WithId(id)->CutSceneBatsmanHalfCenturyStop();
    PartnerOf(WithId(id))->SetActive(true);
}

// Unlike the half-century, this leaves the partner as he is, so the end call has nobody to show
// again.
void BattingController::CutSceneBatsmanFullCenturyBegin(int id, int variant) {
    if (const Ref<Batsman> batsman = WithId(id)) batsman->CutSceneStrikerFullCenturyStart(variant);
}

void BattingController::CutSceneBatsmanFullCenturyEnd(int id) {
    if (const Ref<Batsman> batsman = WithId(id)) batsman->CutSceneBatsmanFullCenturyStop();
}

// Goes by the roles held now, so it must come before the dismissed striker's role is given to
// someone else.
void BattingController::CutSceneStrikerOut() {
    striker->CutSceneStrikerOutBegin();
    nonStriker->CutSceneBatsmanGaze();
}

void BattingController::CutSceneStrikerReactingToSledgingBegin() {
    striker->CutSceneStrikerReactingToSledgingBegin();
}

void BattingController::CutSceneStrikerReactingToSledgingEnd() {
    striker->CutSceneStrikerReactingToSledgingEnd();
}

}  // namespace game
