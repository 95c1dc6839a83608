/*
 * Holds the two batsman figures and connects them to selection, score, AI and match director.
 * Awake picks the figure for batsman1; the selector's choice then comes back through
 * BatsmenSelected or NewBatsmanSelected, which dress the figures and inform the AI controller and
 * the match manager. Which figure is at which end is read from the isNonStriker mark, while
 * striker and nonStriker hold the current references. Much of the rest passes questions on to the
 * score, bowling and strike controllers.
 */
#include "game/batting/controller/batting_controller.h"

#include "engine/core/text.h"
#include "game/batting/ai/ai_batsman.h"
#include "game/batting/ai/ai_batting_controller.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/batsman/crease_detector.h"
#include "game/batting/controller/batsman_selector.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/batting/input/swipe_controller.h"
#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielding/vek_fielder_controller.h"
#include "game/cards/appearance/team_kit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/indicators/confidence_meter.h"
#include "game/match/indicators/confidence_meter_ui.h"
#include "game/match/indicators/shot_indicator.h"
#include "game/match/stumps/stump_controller.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

// In a World Cup the current batsman decides; elsewhere the first card of the user's team does. An
// empty team or a missing card gives the male figure.
bool IsUserBatterFemale() {
    if (IsWorldCupMode())
        return text::EqualsIgnoringCase(MatchVault::Current().GetCurrentBatsmanData().playerGender,
                                        "female");
    const std::vector<UserPlayerCard> cards = DataBankManager::Instance()->Get_MyTeam_UPCList();
    return !cards.empty() && cards.front().playerCard &&
           cards.front().playerCard->char_type == CharType::Female;
}

}  // namespace

REGISTER(BattingController);

void BattingController::Awake() {
    instance = this;
    for (auto* set : {&defaultProperty, &testproperty}) {
        // Only empty sets are filled from the drop shot set, so configured ones are kept.
        if (set->empty()) *set = dropShotProperty;
    }
    ChooseNonStrikerPlace(bowlingSide);
    // Sets batsman1 before the code that goes through it, here and in Start.
    SetBatterCharacter();
    if (IsOnlineMode()) LoadSpecialShots();
}

void BattingController::Start() {
    // Relies on Awake having filled the special shot lists.
    if (IsOnlineMode()) batsman1->SetSpecialShotCount();
    for (const auto& batsman : Both()) batsman->UpdateSide(bowlingSide);
}

void BattingController::Update() {
    // Input counts only between the batsman being ready and the ball being faced.
    if (swipeController && batsmanReady && !ballFaced) swipeController->CheckInput();
}

void BattingController::SetBatterCharacter() {
    const bool female = IsUserBatterFemale();
    const Ref<Batsman> chosen = female ? _femaleStrikerBatter : _maleStrikerBatter;
    // Both references are compared with the old batsman1, so this has to precede its reassignment.
    // Otherwise they would go on pointing at the figure that is switched off below.
    if (striker == batsman1) striker = chosen;
    if (nonStriker == batsman1) nonStriker = chosen;
    batsman1 = chosen;
    _maleStrikerBatter->SetActive(!female);
    _femaleStrikerBatter->SetActive(female);
    // Inactive fielders are included, or one enabled later would still hold the former figure.
    for (const auto& fielder : FindAllByType<VEK_FielderController>(Inactive::Include))
        fielder->SetBatsman(chosen->node);
}

void BattingController::LoadSpecialShots() {
    DataBankManager& store = *DataBankManager::Instance();
    // Cleared before the mode is checked, so a mode without shot cards does not inherit the lists
    // of an earlier match.
    store.BattingAnimationsNFT_IDS.clear();
    store.FusorFieldingNft_Ids.clear();
    store.currOppoFielderNft.clear();
    // Shot cards count only where the server has checked the team for this match.
    const GameMode gameMode = store.GetCurrentGameMode();
    if (gameMode != GameMode::VRD && gameMode != GameMode::OneVsOne) return;
    // A pot with normalised shots gives every shot and does not go on to the special animations.
    if (store.Pot().isShotNormalize) return store.AddAllShots();
    store.AddSpecialAnimations();
}

void BattingController::ChooseTeam(TeamRole role) {
    team = role;
    aiBattingController->ChooseTeam(role);
    // Both figures for batsman1 get the role, including the hidden one, so it does not matter
    // which is in use.
    for (const auto& batsman : {_maleStrikerBatter, _femaleStrikerBatter, batsman2})
        batsman->ChooseTeam(role);
}

void BattingController::FetchPlayers(Ref<XMLGamePlayers> gamePlayers, TeamRole playerTeam) {
    // The role is the user's: if he bowls, the opponents bat.
    battingTeam = playerTeam == TeamRole::Bowling ? gamePlayers->OpponentTeam : gamePlayers->MyTeam;
    players = battingTeam.players;
}

void BattingController::StartInnings() {
    aiBattingController->StartInnings();
}

void BattingController::SelectBatsman(bool enableSelection, bool enableManualSelection) {
    // The selector is filled before it is shown, because Show may confirm at once and call back
    // into BatsmenSelected or NewBatsmanSelected before this method returns.
    batsmanSelector->Reset();
    if (IsOnlineMode())
        batsmanSelector->InitializeBatsmenSelectionScreen(scoreController->GetTeam(battingTeam.id),
                                                          enableManualSelection, enableSelection);
    batsmanSelector->Show(true);
}

Ref<Batsman> BattingController::MarkedNonStriker() const {
    // When batsman1 is not marked, batsman2 is taken without looking at his mark, so there is
    // always exactly one non-striker.
    return batsman1->isNonStriker ? batsman1 : batsman2;
}

void BattingController::BatsmenSelected(const MatchPlayer& strikerProfile,
                                        const MatchPlayer& nonStrikerProfile) {
    // The striker is found as the partner of the marked figure, not through the striker member.
    PartnerOf(MarkedNonStriker())->SetProfile(strikerProfile);
    // A side of the team database is its own players at both ends from the first ball, where the
    // cards' man at the other end only wears the team's jersey until the ball is played.
    if (TeamKit::IsCostume(nonStrikerProfile.jersey))
        MarkedNonStriker()->SetProfile(nonStrikerProfile);
    // The team's costume goes on after any profile, whether or not the man at this end received
    // one.
    MarkedNonStriker()->SetCostume(team);
    aiBattingController->BatsmenSelected(batsman1->aiBatsman, batsman2->aiBatsman);
    matchManager->BatsmenSelected(strikerProfile, nonStrikerProfile, controlType);
    if (matchManager->matchFormat != GameData::kFormatCareer) return;
    // From here on career only: the user plays one batsman and the AI runs the other.
    SetMode(Mode::AIPartner);
    ConfigureAIPartner(MatchManager::CAREER_BATSMAN_ID);
}

void BattingController::NewBatsmanSelected(const MatchPlayer& batsman) {
    const Score::BattingCards& cards = scoreController->GetTeam(battingTeam.id).batsmenScore;
    for (const auto& figure : Both()) {
        // The figure to replace is found by the dismissed man's score card, so the dismissal has
        // to be recorded first. If neither is out, nothing happens.
        if (!cards.at(figure->id).isOut) continue;
        const Ref<Batsman> partner = PartnerOf(figure);
        figure->SetProfile(batsman);
        matchManager->NewBatsmanSelected(batsman, partner->GetProfile(), controlType);
        // Returning here ends the search, so one call replaces one batsman and his partner keeps
        // his profile.
        return aiBattingController->NewBatsmanSelected(figure->aiBatsman, partner->aiBatsman);
    }
}

void BattingController::AssignFaceToOpeningBatsmen(const MatchPlayer& strikerProfile,
                                                   const MatchPlayer& nonStrikerProfile) {
    MarkedNonStriker()->SetProfile(nonStrikerProfile);
    PartnerOf(MarkedNonStriker())->SetProfile(strikerProfile);
}

void BattingController::UpdateBatsmenScore() {
    // Takes both men from the score, with profiles normalised, and dresses the figures by their
    // present marks.
    AssignFaceToOpeningBatsmen(scoreController->Striker().Normalize(),
                               scoreController->NonStriker().Normalize());
    // Assigned directly and not through SetStriker and SetNonStriker, so the match manager is not
    // notified and the hit triggers are not mirrored.
    nonStriker = MarkedNonStriker();
    striker = PartnerOf(nonStriker);
    aiBattingController->BatsmenSelected(batsman1->aiBatsman, batsman2->aiBatsman);
}

void BattingController::SetStriker(Ref<Batsman> batsman) {
    striker = batsman;
    // The triggers are mirrored across x for a left-hander, so one layout serves both hands.
    if (hitTriggersHolder) hitTriggersHolder->SetLocalScale({batsman->isLeftHand ? -1 : 1, 1, 1});
    if (IsOnlineMode()) matchManager->SetStriker(batsman->id);
}

void BattingController::SetNonStriker(Ref<Batsman> batsman) {
    nonStriker = batsman;
    if (IsOnlineMode()) matchManager->SetNonStriker(batsman->id);
}

void BattingController::SetStrikerAndNonStriker() {
    for (const auto& batsman : Both()) batsman->Ready();
}

void BattingController::SetBattingPower(const MatchPlayer& bowler) {
    for (const auto& batsman : Both()) batsman->SetBatsmenPowerBasedOnBowlerPower(bowler);
}

void BattingController::SetMode(Mode value) {
    mode = value;
    // Entering this mode refreshes the AI's predictions; other modes leave them as they are.
    if (mode == Mode::AIPartner) aiBattingController->UpdatePredictionResults();
}

void BattingController::SetControlType(ControlType value) {
    controlType = value;
    SetAIBatsmenCapabilities(value == ControlType::Auto);
    // Writes the flag on both figures. Manual also switches off a partner set up by
    // ConfigureAIPartner, so that has to be called after this.
    for (const auto& batsman : Both())
        batsman->aiBatsman->enableAutoPlay = value == ControlType::Auto;
}

void BattingController::SetAIBatsmenCapabilities(bool isAI) {
    // Under AI control the two run at different speeds, 43 and 48, and dive at 60; otherwise both
    // have 45 and 55.
    batsman1->SetRunningAndDiveSpeed(isAI ? 43 : 45, isAI ? 60 : 55);
    batsman2->SetRunningAndDiveSpeed(isAI ? 48 : 45, isAI ? 60 : 55);
}

void BattingController::ConfigureAIPartner(int userBatsmanId) {
    playerControlledBatsmanId = userBatsmanId;
    // Only the partner's flag is raised; the user's own is not touched. An id that is not at the
    // crease is stored, but no figure changes.
    if (const Ref<Batsman> user = WithId(userBatsmanId))
        PartnerOf(user)->aiBatsman->enableAutoPlay = true;
}

void BattingController::ShowMarkers() {
    using enum Batsman::BatsmanMarkerType;
    // Markers tell the user's batsman from the AI's, so they are set only when he controls one of
    // the pair.
    if (controlType != ControlType::Manual || mode != Mode::AIPartner) return;
    for (const auto& batsman : Both())
        batsman->SetBatsmanMarker(batsman->id == playerControlledBatsmanId ? GREEN : RED);
}

void BattingController::BatsmanMoving(const Batsman& batsman) {
    // Moves the triggers to whichever batsman is passed in; there is no check that he is the
    // striker.
    if (hitTriggersHolder) hitTriggersHolder->SetPosition(batsman.node->Position());
}

void BattingController::SetShadows() {
    for (const auto& batsman : Both()) batsman->DecideOnFakeShadow();
}

void BattingController::PlayStrikerIdleAnim() {
    striker->PlayStrikerIdleAnim();
}

Ref<Batsman> BattingController::GetBatsman(StumpLocation end) const {
    // Anything but batsman1's target yields batsman2, so the answer is right only while the two
    // run to different ends.
    return batsman1->targetStump == end ? batsman1 : batsman2;
}

Ref<Batsman> BattingController::WithId(int id) const {
    // Null for an id that is not at the crease, so callers have to test the result.
    return batsman1->id == id ? batsman1 : batsman2->id == id ? batsman2 : nullptr;
}

int BattingController::GetBattingOrder(int batsmanId) const {
    const auto found = std::ranges::find(*players, batsmanId, &MatchPlayer::id);
    // Counts from 1 and is capped at the size of the side. Among 11 players the third gives 3,
    // while an unknown id gives 12 capped to 11, the same as the last man.
    return static_cast<int>(std::min(found - players->begin() + 1, std::ssize(*players)));
}

Ref<BallPath> BattingController::GetCurrentBallPath() const {
    return strikeController->currentBallpath;
}

int BattingController::GetCurrentOutcome() const {
    return strikeController->currentOutcome;
}

Vec3 BattingController::GetPitchTargetPos() const {
    return bowlingController->GetPitchPointLocation();
}

bool BattingController::IsSpinBowling() const {
    return fielderController->isSpinBowling;
}

int BattingController::GetBouncersCount() const {
    return bowlingController->bouncerCount;
}

bool BattingController::IsMultiplayerMode() const {
    return matchManager->IsMultiplayerMode();
}

bool BattingController::IsFirstBall() const {
    return scoreController->BallsComplete() == 0;
}

bool BattingController::IsChasing() const {
    // The side batting second is the one chasing, whichever player it belongs to.
    return matchManager->innings == Innings::Second;
}

float BattingController::GetCurrentRunRate() const {
    return scoreController->CurrentRunRate();
}

int BattingController::GetBallsRemaning() const {
    return scoreController->BallsRemaining();
}

int BattingController::GetBatsmanRuns(int id) const {
    return scoreController->GetBatsmanScore(id).runs;
}

bool BattingController::IsCurrentBatsmanQuotaOver(int id, int runs) const {
    return aiBattingController->IsCurrentBatsmanQuotaOver(id, runs);
}

int BattingController::GetCurrentBatsmanQuotaRuns(int id) const {
    return aiBattingController->GetCurrentBatsmanQuotaRuns(id);
}

void BattingController::ImproveStrikerConfidence() {
    // The meter is optional; without it the call does nothing.
    if (confidenceMeter) confidenceMeter->IncrementBatsmanConfidence();
}

float BattingController::GetCurBatsmanConfidence() const {
    // Without the meter's display the confidence reads 0, which callers cannot tell from a real 0.
    return confidenceMeterUI ? confidenceMeterUI->GetStrikerConfidence() : 0;
}

}  // namespace game
