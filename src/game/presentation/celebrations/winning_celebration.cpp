/*
 * Stages a timed winning scene and then puts the match's screen back. OnShowWinning dresses the
 * figures, remembers and hides the match's panels, sets the banner, lets Begin start one figure
 * and its camera move, and leaves the ending to the Celebrate routine. ShowingOf turns the
 * celebration's number into the settings that these steps share. Clothing is laid on in layers,
 * the account's own items first and the striker's materials over them, so the order of the
 * dressing calls matters.
 */
#include "game/presentation/celebrations/winning_celebration.h"

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/multiplayer/strategies/i_tournament_type.h"
#include "game/presentation/cutscenes/ceremony_rules.h"
#include "game/presentation/overlays/run_effects_anim.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

using Who = WinningCelebration::Showing::Who;

/// A picture that is missing leaves the kit as it is.
void Retexture(const std::vector<Ref<Renderer>>& renderers, const std::string& path) {
    const auto texture = Asset<Texture>::Find(path);
    if (!texture) return;
    for (const Ref<Renderer>& renderer : renderers) {
        // Only the first material slot is changed, and a renderer without materials is passed
        // over.
        if (!renderer->materials.empty()) renderer->OwnMaterial(0).texture = texture;
    }
}

}  // namespace

REGISTER(WinningCelebration);

WinningCelebration::Showing WinningCelebration::ShowingOf(int winningAnimationID) {
    switch (winningAnimationID) {
        case 0:
            return {"YOU ARE QUALIFIED FOR SEMI-FINALS !", Who::Batsmen, "Normal", 1, false, 6.5f};
        case 1: return {"YOU ARE QUALIFIED FOR FINALS !", Who::Batsmen, "Semi", 2, false, 7.5f};
        case 2: return {"YOU ARE A CHAMPION !", Who::Bowler, "Cup", 3, true, 10, true};
        // Another number gives no figure, text or camera move, but the routine still waits 5
        // seconds and then calls back.
        default: return {.seconds = 5};
    }
}

void WinningCelebration::ShowOnly(const std::vector<Ref<Node>>& choices, int index) {
    // An index outside the list matches nothing and hides every choice, which is how -1 comes to
    // mean no hair or no beard.
    for (int i = 0; i < std::ssize(choices); ++i) choices[i]->SetActive(i == index);
}

void WinningCelebration::DressBowlerAsTheMatchDid() {
    if (!bowlingController || !bowlingController->bowler) return;
    const Ref<Node> match = bowlingController->bowler->node;
    const Ref<Node> from = match->FindDescendant("HeadHolder"),
                    to = obj_Bowler->node->FindDescendant("HeadHolder");
    // If both were the same node, the loop below would destroy the very parts that the next one
    // copies. When a holder is missing, the figure keeps the head it has.
    if (!from || !to || from == to) return;
    for (const Ref<Node>& part : to->Children()) DestroyNow(part);
    // Each copy is given its source's name, so that a lookup by name finds it as it would find the
    // original.
    for (const Ref<Node>& part : from->Children()) Instantiate(part, to)->name = part->name;
    const std::vector<Ref<Renderer>> skin = Outfit(match).Parts("Skin");
    if (!skin.empty() && skin.front()->SharedMaterial())
        Outfit(obj_Bowler->node).SetMaterial("Skin", skin.front()->SharedMaterial());
}

void WinningCelebration::DressInTheStrikersKit() {
    if (!battingController || !battingController->striker) return;
    // The account's jersey is not always his side's kit: a side of the team database, or cards
    // of another colour, bat in their own. The champion who lifts the cup is of the same side.
    const Outfit match(battingController->striker->node);
    for (const Ref<Animator>& figure : {obj_Batsmen, obj_Bowler}) {
        for (const char* part : {"Costume", "Pads", "Helmet"}) {
            const std::vector<Ref<Renderer>> worn = match.Parts(part);
            // A part that the striker does not wear, or that has no material, keeps the look given
            // to it before.
            if (!worn.empty() && worn.front()->SharedMaterial())
                Outfit(figure->node).SetMaterial(part, worn.front()->SharedMaterial());
        }
    }
}

void WinningCelebration::SetSelectedObjectsForUICharacter() {
    DressBowlerAsTheMatchDid();
    const DataBankManager& store = *DataBankManager::Instance();
    Retexture(UIBatMat, "NewBats/" + store.GetMyBatId());

    const std::string jersey = store.GetMyJerseyId();
    const int helmet = GameData::getHelmetID(store.GetMyHelmatId());
    ShowOnly(UI_Helmets, helmet < std::ssize(UI_Helmets) ? helmet : 0);
    // A jersey without a helmet colour keeps the helmet's own, and the rest is still dressed.
    if (const Color* colour = GameData::FYRLIVE_HELMETCOLORCODE.Find(jersey);
        colour && helmet < std::ssize(UI_Helmets)) {
        for (const Ref<Renderer>& renderer : UI_Helmets[helmet]->GetAllInChildren<Renderer>()) {
            if (!renderer->materials.empty()) renderer->OwnMaterial(0).color = *colour;
        }
    }
    const std::string kit = fmt::format("LiveJerseys/{}/", jersey);
    Retexture(UIJerseyMat, kit + GameData::COSTUME_R);
    Retexture(UIPadMat, kit + GameData::COSTUME_LEGPAD);

    // The captain of the side that the current mode plays with.
    const std::optional<PlayerCard> captain = store.GetInterfaceTournamentType().GetMyCaptain();
    // Without a captain both indices are -1, so the lists of hair and beards are hidden whole on
    // both figures.
    const int hair = captain ? GameData::getHairStyleID(captain->hairstyle_id) : -1;
    const int beard = captain ? GameData::getFaceStyleID(captain->facehair_id) : -1;
    for (const auto* styles : {&UI_HairStyle, &UI_HairStyle_Bowler}) ShowOnly(*styles, hair);
    for (const auto* styles : {&UI_beardStyle, &UI_beardStyle_Bowler}) ShowOnly(*styles, beard);
    // Comes last, so that the striker's materials go over the account's textures set above. Where
    // there is no striker, those textures are what is seen.
    DressInTheStrikersKit();
}

void WinningCelebration::OnShowWinning(int winningAnimationID, CUP_CELEBRATION_COMPLETE callBack) {
    node->SetActive(true);
    SetSelectedObjectsForUICharacter();
    // Has to be read before the loop below hides both panels. Read afterwards, both would be
    // false, and Celebrate would leave them hidden when it puts them back.
    matchInterfaceShown = {obj_MPUI->ActiveSelf(), obj_GamePlayEmoji->ActiveSelf()};
    // Both figures are hidden here, and Begin shows just the one that the showing names, so a
    // figure from an earlier showing does not linger.
    for (const Ref<Node>& hidden :
         {obj_Batsmen->node, obj_Bowler->node, obj_MPUI, obj_GamePlayEmoji})
        hidden->SetActive(false);
    txt_NextRound->node->SetActive(true);
    obj_Canvas->SetActive(true);
    // The winning ball's runs give way to the celebration's own banner.
    if (RunEffectsAnim::Instance) RunEffectsAnim::Instance->HideRunsBurst();

    Showing showing = ShowingOf(winningAnimationID);
    if (!showing.text.empty()) txt_NextRound->SetText(showing.text);
    // Outside the two tournament modes the banner is blanked whatever the number, while the
    // figure, the camera move and the wait go on as usual.
    const bool isTournament =
        GameData::matchMode == GameData::FYRLive_MatchMode::TournamentPlayer ||
        GameData::matchMode == GameData::FYRLive_MatchMode::TournamentLocal;
    if (!isTournament) txt_NextRound->SetText("");
    // Its plate goes with it: an empty banner would look like a fault.
    txt_NextRound->node->SetActive(!txt_NextRound->Text().empty());
    // Must stay ahead of the next line, which moves the showing into the routine and would leave
    // Begin with emptied strings.
    Begin(showing);
    StartRoutine(Celebrate(std::move(showing), std::move(callBack)));
}

void WinningCelebration::Begin(const Showing& showing) {
    // This return also guards the array below. A showing without a figure has camera number 0,
    // which would index one place before the start; the moves are numbered from 1, so 3 picks the
    // element at index 2.
    if (showing.who == Who::None) return;
    const std::string* cameraMoves[] = {&CameraAniamtion_1, &CameraAniamtion_2, &CameraAniamtion_3};
    const Ref<Animator> who = showing.who == Who::Batsmen ? obj_Batsmen : obj_Bowler;
    who->node->SetActive(true);
    if (showing.fireworks) objFireworks->SetActive(true);
    who->SetTrigger(showing.trigger);
    if (showing.liftsCup) PutCupInHand(*who);
    const std::string& move = *cameraMoves[showing.cameraAnimation - 1];
    cameraAnim->Play(move);
    // The first frame drawn is already the move's: the lens does not start from its rest.
    cameraAnim->Sample(move, 0);
}

// An earlier cup is removed first, so the hand does not end up with two. If the hand or the prefab
// is not found, heldCup stays null and the celebration runs on without a cup. The prefab's name
// comes from the stored match format and career match type, with 1 and "ILF" standing in when
// nothing is stored.
void WinningCelebration::PutCupInHand(const Animator& figure) {
    DestroyNow(heldCup);
    heldCup = nullptr;
    const Ref<Node> hand = figure.node->FindDescendant("RightGrip");
    const Ref<Node> cup = LoadPrefab(
        GameData::DIR_TROPHIES +
        ceremony_rules::CupName(platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1),
                                platform::Prefs::GetString(GameData::S_MYCAREER_MATCHTYPE, "ILF")));
    if (!hand || !cup) return;
    heldCup = Instantiate(cup, hand, Keep::Local);
    // No offset and the identity rotation: the cup sits exactly at the grip.
    heldCup->SetLocalPose({}, {1, 0, 0, 0});
    heldCup->SetActive(true);
}

// Both parameters are taken by value because the routine outlives the call that starts it.
// References would point to objects that are gone once the wait is over.
Routine WinningCelebration::Celebrate(Showing showing, CUP_CELEBRATION_COMPLETE callBack) {
    co_await Seconds(showing.seconds);
    objFireworks->SetActive(false);
    DestroyNow(heldCup);
    heldCup = nullptr;
    // The match's panels come back, or they would stay away for the rest of it.
    obj_MPUI->SetActive(matchInterfaceShown[0]);
    obj_GamePlayEmoji->SetActive(matchInterfaceShown[1]);
    // By now the cup is gone and the panels are back, so the callback finds the match's screen
    // restored. This node is switched off only afterwards, so the callback must not start another
    // showing: it would be hidden at once.
    if (callBack) callBack();
    node->SetActive(false);
}

}  // namespace game
