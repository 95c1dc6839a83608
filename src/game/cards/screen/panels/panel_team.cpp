/*
 * Shows the bat and the players of the current team and keeps the total strength, the play button
 * and the card selection in step with them. Show_Team empties every place first, then seats the
 * cards that exist and sums the strength from the widgets left active. Taps go either to the
 * swapping system or to the shared selection, in which one card at a time has its buttons open.
 */
#include "game/cards/screen/panels/panel_team.h"

#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "game/cards/card_tutorial_cues.h"
#include "game/cards/records/card_levels.h"
#include "game/cards/screen/card_screen_manager.h"
#include "game/cards/screen/card_screen_ui_controller.h"
#include "game/cards/screen/team_layout.h"
#include "game/cards/widgets/bat_card_ui_controller.h"
#include "game/cards/widgets/card_widget.h"
#include "game/cards/widgets/player_card_face.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/util/reference_manager.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/panel_manager.h"
#include "game/home/navigation/popup_manager.h"
#include "game/session/services/analytics_event.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(Panel_Team);

namespace {

bool ShowsFreeTeam() {
    return CardScreen_UIController::instance->selectedFillter.TeamIsFree();
}

// The random end angle keeps the cards from swinging alike. Both loops run until tween::Kill is
// called on the node.
void Wobble(const Ref<Node>& card) {
    card->SetLocalEulerAngles({0, 0, -1});
    tween::LocalRotate(card, {0, 0, Random().Range(0.5f, 1.0f)}, 0.15f)
        .Loops(tween::kForever, tween::Loop::Yoyo);
    tween::Scale(card, 1.05f, 0.35f).Loops(tween::kForever, tween::Loop::Yoyo);
}

}  // namespace

void Panel_Team::Awake() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    // The ceiling is a team of Legend cards at top level in all places: a multiplier of 2 and a
    // top level of 10 would give 2 * 4 * 10 = 80.
    const float best =
        store->Get_TeamStregthMultiplayer().Legend * TeamLayout::kPlaces * card_levels::kTopLevel;
    txt_TeamStregth_Max->SetText("/" + text::Number(best));
    store->OnCardUpgrade_Successfull.Add(this, &Panel_Team::OnUpgradeSuccesfull);
}

void Panel_Team::Reste_CardUi() {
    for (const auto& widget : playerCards) widget->SetActive(false);
    for (const auto& placeholder : go_AddPlayer) placeholder->SetActive(true);
    playerCard_Bat->SetActive(false);
    go_AddBat->SetActive(true);
    // Dropping the selection keeps the next tap from closing buttons on a card of the earlier
    // team.
    selectedCard = nullptr;
    txt_TeamStregth->SetText("0");
    go_NVRD_TeamRefrences->SetActive(ShowsFreeTeam());
    go_VRD_TeamRefrences->SetActive(!ShowsFreeTeam());
    Set_NextButtonInteractable(false);
}

void Panel_Team::Show_Team(const BatCardData& bat, const std::vector<UserPlayerCard>& team) {
    Reste_CardUi();
    if (!bat.orva_id.empty()) {
        go_AddBat->SetActive(false);
        Seat(*playerCard_Bat, 0, [this] { OnClick_BatCard(); });
        playerCard_Bat->SetUp(bat);
        playerCard_Bat->Set_NFTSprite();
    }
    for (int place = 0; place < std::ssize(team); ++place) {
        // A card without a master is an empty place, as Arrange_Team leaves at the front when
        // there is no batsman; its placeholder stays visible.
        if (!team[place].playerCard) continue;
        go_AddPlayer.at(place)->SetActive(false);
        Seat(*playerCards.at(place), place, [this, place] { OnClickCard_Cricketer(place); });
        // The checked `at` calls above have already thrown if the place is out of range.
        playerCards[place]->SetUpCard(team[place]);
    }
    // This has to follow the seating, because only active widgets are counted.
    ShowStrength();
    txt_2XPower->SetText(text::Number(DataBankManager::Instance()->Get_NVRD_2xPowerLeft(), "00"));
    // Playing needs a batsman and at least one more entry: a batsman with one bowler passes, three
    // bowlers behind an empty front do not.
    Set_NextButtonInteractable(team.size() > 1 && team.front().playerCard);

    if (CardTutorialCues::Due() != CardTutorialCues::Lesson::Team) return;
    std::vector<Ref<Node>> faces;
    for (const auto& widget : playerCards) faces.push_back(widget->face->node);
    CardTutorialCues::MyTeamSelection.Raise(faces, btn_Next->node);
}

void Panel_Team::Seat(CardWidget& widget, int place, std::function<void()> onTap) {
    widget.SetActive(true);
    widget.Set_MainScreen_Manager(mCardScreenManager);
    widget.Set_CardUiIndex(place);
    widget.Set_Tap(std::move(onTap));
    widget.Set_TeamUi(true);
    widget.Set_TeamLabel(false);
    // This must come after Set_TeamUi, which hides the remove button.
    widget.Set_RemoveButton(true);
}

void Panel_Team::ShowStrength() {
    float strength = 0;
    for (const auto& widget : playerCards) {
        // A hidden widget may still hold a card of an earlier team.
        if (!widget->node->ActiveSelf()) continue;
        const UserPlayerCard& card = widget->Get_Card();
        // A multiplier of 1.5 at level 4 adds 6.
        strength +=
            DataBankManager::Instance()->Get_Teamstrength_Multiplier(card.playerCard->card_grade) *
            card.properties.currentLevel;
    }
    txt_TeamStregth->SetText(text::Number(strength, "N1"));
}

void Panel_Team::Set_NextButtonInteractable(bool isActive) {
    btn_Next->SetInteractable(isActive);
    playShine->play = isActive;
}

void Panel_Team::Set_BowlerSelectAnimation(bool isActive) {
    // Place 0 is the batsman, who does not take part.
    for (size_t place = 1; place < playerCards.size(); ++place) {
        const Ref<Node> bowler = playerCards[place]->node;
        // The old loops are stopped before the pose is reset, or they would go on changing it;
        // this also keeps repeated calls from stacking loops.
        tween::Kill(bowler);
        bowler->SetLocalRotation({});
        bowler->SetLocalScale(Vec3(1));
        if (isActive) Wobble(bowler);
    }
    playerCards.front()->Set_TapInteractable(!isActive);
    playerCard_Bat->Set_TapInteractable(!isActive);
}

void Panel_Team::OnClickCard_Cricketer(int index) {
    // During a swap the tap names the place to swap and leaves the selection alone.
    if (mCardScreenManager->Check_IsSwapingActivated())
        return mCardScreenManager->Start_SwappingSystem(std::nullopt, true, false, index);
    CardWidget::Select(selectedCard, playerCards.at(index));
}

void Panel_Team::OnClick_BatCard() {
    CardWidget::Select(selectedCard, playerCard_Bat);
}

void Panel_Team::OnUpgradeSuccesfull(const std::shared_ptr<UserPlayerCard>& upgraded) {
    for (const auto& widget : playerCards) widget->FollowUpgrade(*upgraded);
    // The sum reads the cards held by the widgets, so they have to hear of the upgrade first.
    ShowStrength();
}

void Panel_Team::OnClick_Play() {
    if (!menu::Opens(AnalyticsEvent::MyTeamPlayClicked)) return;
    if (!ShowsFreeTeam()) return menu::LeaveFor(scene_names::kTournaments);
    PanelManager::Instance()->SwitchPanel(ReferenceManager::Get<PopupManager>()->panel_GameModes,
                                          true);
}

}  // namespace game
