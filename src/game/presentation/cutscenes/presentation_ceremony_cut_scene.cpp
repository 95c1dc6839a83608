/*
 * Runs two timed ceremonies: the player of the match's award, with the cup acts of a final, and
 * the handing over of a cap. Each start stops its own earlier run, notes the match's nodes and
 * fielders through Borrow, then starts a routine that dresses the sides, moves the camera and
 * waits act by act. Both share one loan: Borrow notes the match only when nothing is borrowed, and
 * Finish lets GiveBack undo it only when the other ceremony is not running. The dressing must
 * follow Borrow, or the notes would hold the ceremony's kits.
 */
#include "game/presentation/cutscenes/presentation_ceremony_cut_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/objects.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/batting/ball/ball.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/fielders/fielder.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/foundation/scene_glue/misc_manager.h"
#include "game/foundation/util/utility.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/ceremony_rules.h"
#include "game/presentation/cutscenes/presentation_stage.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(PresentationCeremonyCutScene);

namespace {

using platform::Prefs;

/// What the award waits for once its time is over.
constexpr float kAfterTheAward = 1;
constexpr Quat kNoRotation{1, 0, 0, 0};

}  // namespace

// ---- Starting.

void PresentationCeremonyCutScene::ParkTheBall() {
    // Both starts come here before anything else, so the ball is grounded and the banner hidden
    // even when the ceremony then calls back at once.
    ball->node->SetParent(nullptr);
    ball->node->SetPosition(GroundLocation(ball->Position()));
    MiscManager::HideBannerAd();
}

void PresentationCeremonyCutScene::StartPresentationCeremony(
    const MatchTeam& winningTeam, const MatchPlayer& manOfTheMatch,
    const Score::BatsmanScore& topScorer, bool isTournamentFinal,
    PLAYERS_EXIT_FINISH_CALLBACK callback) {
    ParkTheBall();
    // Checked before the stage is made, so that a career match without its batsman's award
    // leaves nothing behind.
    if (matchManager->matchFormat == GameData::kFormatCareer && !isTournamentFinal &&
        !(winningTeam.id == matchManager->playerTeamId &&
          manOfTheMatch.id == MatchManager::CAREER_BATSMAN_ID)) {
        // Runs the callback before this method returns; a ceremony already under way goes on,
        // since it is stopped only below.
        if (callback) callback();
        return;
    }
    // A ceremony cut short gives the match back before the next one notes it.
    presentationSceneCoroutine.Stop();
    // If the cap ceremony still runs, the loan stays as it is: Borrow below then returns at once,
    // and the notes keep describing the match rather than a half-played ceremony. GiveBack has to
    // come before the new stage is made, because it destroys stageCopy.
    if (!capPresentationSceneCoroutine.IsRunning()) GiveBack();
    DestroyNow(stageCopy);
    stageCopy = Instantiate(prefabPresentationStage, Vec3{}, kNoRotation);
    stageCopy->SetActive(true);
    // The renderers and the skin mesh belong to this copy of the stage, so they are fetched anew
    // before SetCostume and SetFaceTexture use them.
    TakeStageParts(stageCopy);
    Borrow();
    const MatchTeam* losers = LosersOf(manOfTheMatch, winningTeam);
    // No losers means that he played for the winners or was found in neither side; the winners'
    // kit and flag serve for both.
    const MatchTeam& side = losers ? *losers : winningTeam;
    SetCostume(side);
    SetFaceTexture(manOfTheMatch);
    SetPlayerInfo(manOfTheMatch, side, topScorer);
    // The routine holds its own copy of the winners: it goes on after this call returns, and it
    // may replace them with a series' winner.
    presentationSceneCoroutine = StartRoutine(
        PresentationCeremony_SceneCouroutine(std::move(callback), winningTeam, isTournamentFinal));
}

void PresentationCeremonyCutScene::StartCapPresentationCeremony(
    const MatchTeam& myTeam, PLAYERS_EXIT_FINISH_CALLBACK callback) {
    ParkTheBall();
    capPresentationSceneCoroutine.Stop();
    if (!presentationSceneCoroutine.IsRunning()) GiveBack();
    Borrow();
    capPresentationSceneCoroutine =
        StartRoutine(CapPresentationCeremony_SceneCouroutine(std::move(callback), myTeam));
}

void PresentationCeremonyCutScene::TakeStageParts(const Ref<Node>& stageNode) {
    const Ref<PresentationStage> parts = stageNode->Get<PresentationStage>();
    if (!parts) return;
    costumeRenderers = parts->GetAllCostumeRenderers();
    propsRenderers = parts->GetAllPropsRenderers();
    costumeMaterialName = parts->GetCostumeMaterialName();
    propsMaterialName = parts->GetPropsMaterialName();
    skinMesh = parts->GetMomSkinMesh();
    playerCap = parts->GetMomCap();
    playerHat = parts->GetMomHat();
}

// ---- The stage's player.

const MatchTeam* PresentationCeremonyCutScene::LosersOf(const MatchPlayer& player,
                                                        const MatchTeam& winners) const {
    const auto playsFor = [&player](const MatchTeam& team) {
        return std::ranges::any_of(
            *team.players, [&player](const MatchPlayer& one) { return one.id == player.id; });
    };
    // The winners are asked first, so a player id listed in both squads counts as theirs. The
    // pointer returned below is to a controller's own team, not to a copy.
    if (playsFor(winners)) return nullptr;
    for (const MatchTeam* side :
         {&battingController->battingTeam, &bowlingController->bowlingTeam}) {
        if (side->id != winners.id && playsFor(*side)) return side;
    }
    return nullptr;
}

void PresentationCeremonyCutScene::SetCostume(const MatchTeam& side) {
    // SideKit is read after this, so that the stage's player gets the kit of this side and not of
    // the one dressed before.
    DressSide(side);
    Asset<Material> kit = fielderController->SideKit();
    if (!kit) kit = JerseyMaterial("");
    // The picture of the kit that his side's figures wear, on his jersey and on his cap and hat.
    const Asset<Texture> picture = kit->texture;
    const auto dress = [&picture](const std::vector<Ref<Renderer>>& renderers,
                                  std::string_view materialName) {
        for (const Ref<Renderer>& renderer : renderers) {
            if (Material* material = Utility::GetMaterial(*renderer, materialName))
                material->texture = picture;
        }
    };
    dress(costumeRenderers, costumeMaterialName);
    dress(propsRenderers, propsMaterialName);
}

void PresentationCeremonyCutScene::DressSide(const MatchTeam& side) {
    // Notes the new id and compares the old one in a single step. In a final won by A whose player
    // of the match is from A, SetCostume dresses A and the cup act's call ends here; a player from
    // B makes that call dress A afresh.
    if (std::exchange(dressedSide, side.id) == side.id) return;
    fielderController->AssignCostumeToTeam(side);
    // Records without a kit of their own draw one at random at each dressing: the side comes back
    // in the one that it wore first, and that its player of the match wears.
    const auto [first, isFirst] = sideKits.try_emplace(side.id, fielderController->SideKit());
    if (isFirst || !first->second) return;
    for (const Ref<Fielder>& fielder : fielderController->fielders) fielder->Wear(first->second);
}

void PresentationCeremonyCutScene::SetFaceTexture(const MatchPlayer& player) {
    if (!skinMesh) return;
    if (!costumeRenderers.empty()) {
        if (const Asset<Material> face = FaceMaterial(player.faceId, player.teamId))
            skinMesh->SetMaterial(face);
    }
    if (playerHat) playerHat->SetActive(player.isCaptain);
    if (playerCap) playerCap->SetActive(!player.isCaptain);
}

void PresentationCeremonyCutScene::SetPlayerInfo(const MatchPlayer& player, const MatchTeam& side,
                                                 const Score::BatsmanScore& topScorer) {
    txtPlayerName->SetText(player.name);
    txtPlayerScore->SetText(ceremony_rules::ScoreLine(topScorer));
    imgPlayerTeamFlag->SetSprite(side.flag ? side.flag
                                           : XMLGamePlayers::GetTeamFlag(side.teamType, side.id));
}

// ---- What is borrowed and given back.

void PresentationCeremonyCutScene::Borrow() {
    // A start during a running ceremony must not note again: the fielders may already be dressed
    // and moved, and that would become what the match gets back.
    if (borrowed.isTaken) return;
    stage.Begin(*this, *CamManager);
    borrowed.shown.clear();
    // The ceremony's own scene, panel and fireworks are noted with the match's nodes, so the acts
    // can show them and leave their hiding to GiveBack.
    std::vector<Ref<Node>> nodes{CamManager->node,        fielderController->node,
                                 battingController->node, ScenePresentationCeremony,
                                 PanelMoMInfo->node,      fireworks};
    for (const auto* officials : {&Umpires, &Stumps})
        nodes.insert(nodes.end(), officials->begin(), officials->end());
    for (const Ref<Node>& shown : nodes) borrowed.shown.emplace_back(shown, shown->ActiveSelf());

    borrowed.fielders.clear();
    for (const Ref<Fielder>& fielder : fielderController->fielders) {
        FielderAsFound found{fielder,
                             fielder->node->Position(),
                             fielder->node->LocalScale(),
                             fielder->node->Rotation(),
                             fielder->node->name,
                             "",
                             fielder->GetProfile(),
                             {}};
        if (const Ref<Animator> animator = fielder->node->Get<Animator>())
            found.state = animator->CurrentState();
        for (const Ref<Renderer>& renderer :
             fielder->node->GetAllInChildren<Renderer>(Inactive::Include))
            found.materials.emplace_back(renderer, renderer->materials);
        borrowed.fielders.push_back(std::move(found));
    }
    // The match's cameras are off for the ceremony: it has its own.
    CamManager->node->SetActive(false);
    borrowed.isTaken = true;
}

void PresentationCeremonyCutScene::GiveBack() {
    // Clearing the flag in the test makes a second call do nothing, so the starts and Finish may
    // call this without asking whether anything is borrowed.
    if (!std::exchange(borrowed.isTaken, false)) return;
    // Forgotten with the loan: the fielders get their own kits back, and a stale id would make the
    // next DressSide skip a side that no longer wears its kit.
    dressedSide.clear();
    sideKits.clear();
    for (Ref<Node>* set : {&stageCopy, &bikeCopy, &dressingRoomCopy}) {
        DestroyNow(*set);
        *set = nullptr;
    }
    // The sides are shown first: an animator that wakes starts afresh.
    for (const auto& [node, wasShown] : borrowed.shown) {
        if (node) node->SetActive(wasShown);
    }
    borrowed.shown.clear();
    // A pose that noted his place hands it back; then each goes back to where he stood, dressed
    // and posed as he was.
    fielderController->CutSceneFieldersCheeringEnd();
    // A record dresses his whole side as it is given back, and one without a kit of its own in
    // a kit drawn at random: the kits go back only once every record has.
    for (const FielderAsFound& found : borrowed.fielders) {
        if (found.fielder) found.fielder->SetProfileAndCostume(found.profile);
    }
    for (FielderAsFound& found : borrowed.fielders) {
        if (!found.fielder) continue;
        Fielder& fielder = *found.fielder;
        DestroyNow(fielder.HeldCup());
        for (auto& [renderer, materials] : found.materials) {
            if (renderer) renderer->materials = std::move(materials);
        }
        fielder.node->name = found.name;
        fielder.node->SetPosition(found.position);
        fielder.node->SetRotation(found.rotation);
        fielder.node->SetLocalScale(found.scale);
        if (const Ref<Animator> animator = fielder.node->Get<Animator>();
            animator && !found.state.empty())
            animator->Play(found.state);
    }
    borrowed.fielders.clear();
    Cup = nullptr;
    stage.End();
}

void PresentationCeremonyCutScene::Finish(const PLAYERS_EXIT_FINISH_CALLBACK& callback) {
    // A routine's own handle still counts as running while it is in here, so the other one runs
    // only if both do. With the cap ceremony alone, the first test is false and GiveBack runs;
    // with both, the first to end leaves the loan to the second.
    const bool otherRunning =
        presentationSceneCoroutine.IsRunning() && capPresentationSceneCoroutine.IsRunning();
    if (!otherRunning) GiveBack();
    if (callback) callback();
}

// ---- Acts.

void PresentationCeremonyCutScene::PlayCamera(const std::vector<std::string>& moves) {
    if (moves.empty()) return;
    const std::string& move = Random().Pick(moves);
    camAnim->Play(move);
    // The lens stands on its mark at once, not where the last move left it.
    camAnim->Sample(move, 0);
}

void PresentationCeremonyCutScene::ShowBattingSideAndOfficials(bool show) {
    battingController->Enable(show);
    for (const auto* officials : {&Umpires, &Stumps}) {
        for (const Ref<Node>& official : *officials) official->SetActive(show);
    }
}

Ref<Node> PresentationCeremonyCutScene::LoadCup(int matchFormat,
                                                std::string_view careerMatchType) const {
    return LoadPrefab(GameData::DIR_TROPHIES +
                      ceremony_rules::CupName(matchFormat, careerMatchType));
}

void PresentationCeremonyCutScene::SetUpDressingRoom() {
    DestroyNow(dressingRoomCopy);
    dressingRoomCopy = Instantiate(prefabDressingRoom, kDressingRoomPlace, kNoRotation);
    dressingRoomCopy->SetActive(true);
    // The whole path is lower-cased, so a team id such as AUS looks for a name ending in
    // aus_dressingroom.
    if (matDressingRoomTheme)
        matDressingRoomTheme->texture = Asset<Texture>::Find(text::Lower(
            GameData::DIR_DRESSING_ROOM_THEME + matchManager->playerTeamId + "_dressingroom"));
    ShowBattingSideAndOfficials(false);
    PlayCamera(dressingRoomHappyCeleb);
}

Routine PresentationCeremonyCutScene::PresentationCeremony_SceneCouroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback, MatchTeam winningTeam, bool isTournamentFinal) {
    // All three settings are read before the first wait, so the cup and the later acts follow the
    // values at the start even if they are changed meanwhile.
    const std::string teamType = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    const std::string careerMatchType = Prefs::GetString(GameData::S_MYCAREER_MATCHTYPE, "ILF");
    const int storedFormat = Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1);
    const bool liftsThePlayer = ceremony_rules::IsLiftPlayerTeamType(teamType);
    ScenePresentationCeremony->SetActive(true);
    // A presentation at the middle has no batsmen, umpires or stumps standing about it (the cap's
    // neither).
    ShowBattingSideAndOfficials(false);

    float awardTime = MOM_AWARD_SHOW_TIME;
    // Outside a final these sides have their fielders celebrate for 5 seconds; in a final they get
    // the 14 second award like the others, with the fielders off.
    if (!isTournamentFinal && liftsThePlayer) {
        fielderController->Enable(true);
        PlayCamera(liftPlayerCupCelebCamAnimStr);
        // SetCostume may have left the fielders in the losers' kit, when the player of the match
        // came from that side.
        DressSide(winningTeam);
        fielderController->CutSceneFieldersMoMCelebration();
        awardTime = SHORT_AWARD_SHOW_TIME;
    } else {
        fielderController->Enable(false);
        PlayCamera(camAnimStr);
        if (commentryManager) commentryManager->Play(CommentryManager::Comment::Misc_CallMoM);
    }
    PanelMoMInfo->node->SetActive(true);
    PanelMoMInfo->SetAlpha(ceremony_rules::FadedInAlpha(Time::Delta()));
    co_await Seconds(awardTime);
    co_await Seconds(kAfterTheAward);

    // By here the award has taken 14 + 1 = 15 seconds, or 5 + 1 = 6 in the short form, and a match
    // that is no final ends.
    if (!isTournamentFinal) {
        PanelMoMInfo->node->SetActive(false);
        co_return Finish(callback);
    }
    fielderController->Enable(true);
    PanelMoMInfo->node->SetActive(false);

    if (matchManager->matchFormat == ceremony_rules::kFormatOdiSeries) {
        // In a series the cup goes to the side that won it, which may have lost this last match;
        // if SeriesWinner gives none, the ceremony ends after the award. An id that is not the
        // batting side's is taken to be the bowling side's.
        const std::optional<std::string> seriesWinner = ceremony_rules::SeriesWinner(
            Prefs::GetInt("PREFS_ODIS_PW", 0), Prefs::GetInt("PREFS_ODIS_OW", 0),
            winningTeam.id == matchManager->playerTeamId, matchManager->playerTeamId,
            matchManager->oppoTeamId);
        if (!seriesWinner) co_return Finish(callback);
        winningTeam = *seriesWinner == battingController->battingTeam.id
                          ? battingController->battingTeam
                          : bowlingController->bowlingTeam;
    }

    float cupTime = CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME;
    if (liftsThePlayer) {
        PlayCamera(liftPlayerCupCelebCamAnimStr);
    } else {
        fireworks->SetActive(true);
        PlayCamera(cubCelebAnimStr);
        cupTime = CUP_CELEBRATION_SHOW_TIME;
    }
    DressSide(winningTeam);
    Cup = LoadCup(storedFormat, careerMatchType);
    fielderController->CutSceneFieldersCupCelebration(Cup);
    co_await Seconds(cupTime);

    // The ride and the dressing room are asked for separately, by stored format and career match
    // type, so either can be left out. With both, the longest run is 14 + 1 + 15 + 4 + 5 = 39
    // seconds.
    if (ceremony_rules::HasBikeRide(storedFormat, careerMatchType)) {
        DestroyNow(bikeCopy);
        bikeCopy = Instantiate(bikePrefab, Vec3{}, kNoRotation);
        bikeCopy->SetActive(true);
        if (const Ref<Animator> animator = bikeCopy->GetInChildren<Animator>())
            animator->Play(bikeAnimationStr);
        ShowBattingSideAndOfficials(false);
        PlayCamera(bikeCeleb);
        fielderController->CutSceneBikeRideCeleb();
        co_await Seconds(BIKE_CELEB_SHOW_TIME);
    }

    if (ceremony_rules::HasDressingRoom(storedFormat, careerMatchType)) {
        fireworks->SetActive(false);
        // MyTeam is dressed whoever won: the test below picks celebration or sadness by whether
        // the winners are the player's team. In a series, winningTeam is the series' winner by
        // now.
        DressSide(xmlGamePlayers->MyTeam);
        SetUpDressingRoom();
        winningTeam.id == matchManager->playerTeamId
            ? fielderController->CutSceneFieldersDressingRoomCelebration(Cup)
            : fielderController->CutSceneFieldersDressingRoomSad(Cup);
        co_await Seconds(DRESSING_ROOM_HAPPY_SHOW_TIME);
    }
    Finish(callback);
}

Routine PresentationCeremonyCutScene::CapPresentationCeremony_SceneCouroutine(
    PLAYERS_EXIT_FINISH_CALLBACK callback, MatchTeam myTeam) {
    ScenePresentationCeremony->SetActive(true);
    ShowBattingSideAndOfficials(false);
    fielderController->Enable(true);
    PanelMoMInfo->node->SetActive(false);
    DressSide(myTeam);
    fielderController->CutSceneFieldersCapPresentation();
    PlayCamera(capPresentationCeleb);
    co_await Seconds(DEBUT_CAP_PRESENTATION_SHOW_TIME);
    // Set here as well as by GiveBack, because Finish leaves the loan alone while the other
    // ceremony runs. If it does not run, the noted values follow at once.
    CamManager->node->SetActive(true);
    ScenePresentationCeremony->SetActive(false);
    Finish(callback);
}

}  // namespace game
