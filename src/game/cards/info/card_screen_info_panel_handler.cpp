/*
 * Fills the card popup and carries an upgrade from the button press to its result. The Show
 * methods store the card in m_UserPlayerCard and hand it to the card widget before ShowSkills
 * runs, because ShowSkills reads the stored card and takes the name from the widget.
 * OnClick_Upgrade makes the popup busy and passes the card to DataBankManager. The outcome arrives
 * through the two events joined in Awake, and both handlers end the busy state. A success also
 * replaces the stored card and shows it again from the animation's callback.
 */
#include "game/cards/info/card_screen_info_panel_handler.h"

#include "engine/core/text.h"
#include "game/cards/info/card_info_animation.h"
#include "game/cards/records/card.h"
#include "game/cards/records/card_levels.h"
#include "game/cards/widgets/player_card_ui_controller.h"
#include "game/home/navigation/menu_actions.h"
#include "game/home/navigation/panel_manager.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/store/data_bank_manager.h"

namespace game {

REGISTER(CardScreen_InfoPanel_Handler);

namespace {

constexpr float kFullBar = 100;
// Sprite numbers that Set_NextUpgrade writes into the price text, in front of the amount.
constexpr int kTokenIcon = 0, kCoinIcon = 2;

std::string BowlingStyle(const PlayerCard& card) {
    // Batting skill marks a batter, who gets an empty line here. CardSkills picks the role by the
    // same test, so the two must agree.
    if (card.battingskill > 0) return {};
    return (text::EqualsIgnoringCase(card.bowlingstyle, "RIGHT") ? "RIGHT ARM " : "LEFT ARM ") +
           card.bowlingtype;
}

/// Why there is no upgrade button.
std::string UpgradeHint(const UserPlayerCard& card) {
    if (card.isRental) return "A rented card can't be upgraded";
    if (card.properties.currentLevel >= card_levels::kTopLevel)
        return "This card is at its highest level";
    // With 10 copies needed and 7 owned, the hint asks for 3 more. With enough copies it is empty,
    // as the button is then on show.
    const int missing = card.upgradable_cards.total_needed - card.upgradable_cards.user_owned;
    return missing > 0 ? fmt::format("Collect {} more from kit bags to upgrade", missing) : "";
}

}  // namespace

void CardScreen_InfoPanel_Handler::Awake() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    store->OnCardUpgrade_Successfull.Add(this,
                                         &CardScreen_InfoPanel_Handler::OnUpgrade_Successfull);
    store->OnCardUpgrade_Failed.Add(this, &CardScreen_InfoPanel_Handler::OnCardUpgrade_Failed);
}

void CardScreen_InfoPanel_Handler::Show_Data(const UserPlayerCard& card, bool canAnimate) {
    m_UserPlayerCard = card;
    const PlayerCard& master = card.playerCard.value();
    if (master.card_grade == CardLevel::Basic) {
        playercardUiController->Set_LockedCard(master);
    } else {
        playercardUiController->SetUpCard(card);
    }
    Set_NextUpgrade();
    ShowSkills(CardSkills::OfOwned(card));
    if (canAnimate) m_CardInfo_Animation->StartAniamtion();
}

void CardScreen_InfoPanel_Handler::Show_DataLockedCard(const PlayerCard& card) {
    Show_FreeCard(card);
    if (card.card_grade != CardLevel::Basic) playercardUiController->Set_LockedCard(card);
    // Has to follow Show_FreeCard, which blanks the hint.
    txt_Hint->SetText("Find this card in a kit bag to unlock it");
}

void CardScreen_InfoPanel_Handler::Show_FreeCard(const PlayerCard& card) {
    // Starts from an empty record so that nothing of the last owned card, such as its level or id,
    // stays behind. ShowSkills still needs playerCard, so that alone is filled in.
    m_UserPlayerCard = {};
    m_UserPlayerCard.playerCard = card;
    btn_Upgrade->SetActive(false);
    txt_Hint->SetText({});
    playercardUiController->Set_FreeCard(card);
    ShowSkills(CardSkills::OfLocked(card));
    m_CardInfo_Animation->StartAniamtion();
}

void CardScreen_InfoPanel_Handler::Set_NextUpgrade() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const PlayerCard& master = *m_UserPlayerCard.playerCard;
    const int level = m_UserPlayerCard.properties.currentLevel;
    // The copies rule is shared with CardSkills::OfOwned, so the button and the gains on the skill
    // rows depend on the same test. Rental is checked separately, since that rule does not cover
    // it.
    btn_Upgrade->SetActive(CardSkills::HasCopiesForNextLevel(m_UserPlayerCard) &&
                           !m_UserPlayerCard.isRental);
    txt_Hint->SetText(UpgradeHint(m_UserPlayerCard));
    // The vrd flag picks both the price table and the icon: a coin price of 500 is written after
    // sprite 2, a UT price after sprite 0.
    const int price = master.vrd ? store->Get_UpgradeRequired_UT(master.card_grade, level)
                                 : store->Get_UpgradeRequired_Coins(master.card_grade, level);
    txt_UpgradeCoins->SetText(
        fmt::format("<sprite={}> {}", master.vrd ? kTokenIcon : kCoinIcon, price));
}

void CardScreen_InfoPanel_Handler::ShowSkills(const CardSkills& skills) {
    constexpr float kCountAt = 0.5f, kCountSeconds = 0.5f;
    txt_Name->SetText(playercardUiController->Get_PlayerName());
    txt_BowlerStyle->SetText(BowlingStyle(*m_UserPlayerCard.playerCard));
    // A sequence still running for the previous card would go on writing its numbers into these
    // same labels and bars.
    counting.Kill();
    counting = tween::NewSequence(this);
    for (int axis = 0; axis < CardSkills::kAxes; ++axis) {
        const SkillRow& row = skillRows[axis];
        // next is 0 when no upgrade is possible, which makes the gain negative and leaves its
        // label blank. With current 40, next 43 and max 80 the row reads "+3" and "/80", the next
        // bar stands at 0.43 and the main bar grows to 0.40.
        const int value = skills.current[axis], gain = skills.next[axis] - value;
        row.max->SetText(skills.max[axis] == 0 ? "" : fmt::format("/{:02}", skills.max[axis]));
        row.gain->SetText(gain > 0 && !m_UserPlayerCard.isRental ? fmt::format("+{}", gain) : "");
        row.nextBar->SetFillAmount(skills.next[axis] / kFullBar);
        row.bar->SetFillAmount(0);
        row.value->SetText({});
        // A skill of 0 keeps the blank label and empty bar set just above, and needs no tween.
        if (value == 0) continue;
        // Holds its own Ref to the label, because the tween calls it long after this loop has
        // ended.
        const auto write = [label = row.value](float count) {
            label->SetText(std::to_string(math::RoundToInt(count)));
        };
        counting.Insert(kCountAt, tween::Number(this, 0, value, kCountSeconds, write))
            .Insert(kCountAt, tween::Fill(row.bar, value / kFullBar, kCountSeconds));
    }
}

void CardScreen_InfoPanel_Handler::SetUi_Upgrade(bool busy) {
    Set_CloseButton(!busy);
    btn_Upgrade->SetInteractable(!busy);
    lbl_Upgrade->SetActive(!busy);
    go_CircleAnim_UpgradeCard->SetActive(busy);
}

void CardScreen_InfoPanel_Handler::OnClick_Upgrade() {
    // Cards shown through Show_FreeCard have no owned record, so there is nothing to upgrade.
    if (m_UserPlayerCard.orva_id.empty()) return;
    // Goes before the store call, so that a result handler's SetUi_Upgrade(false) has the last
    // word however soon it comes.
    SetUi_Upgrade(true);
    ORVA_SoundManager::Play_CardUpgrade();
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (m_UserPlayerCard.playerCard->vrd) return store->UpgradeplayerCard_VRD(m_UserPlayerCard);
    store->UpgradeplayerCard_NVRD(std::make_shared<UserPlayerCard>(m_UserPlayerCard));
}

void CardScreen_InfoPanel_Handler::OnUpgrade_Successfull(
    const std::shared_ptr<UserPlayerCard>& upgraded) {
    log::Info("Starting upgrading animation :{}", upgraded->orva_Name);
    // Stored at once, not in the callback: the button works again from the next line on, and a
    // press must send the upgraded record.
    m_UserPlayerCard = *upgraded;
    SetUi_Upgrade(false);
    // The callback runs later, so it carries its own copy of the card, and WhileAlive ties it to
    // this popup's lifetime. It passes false to Show_Data so that the opening animation does not
    // play on top of the upgrade one.
    m_CardInfo_Animation->Start_UpgradeAnimation(
        upgraded->playerCard.value().card_grade, upgraded->properties.currentLevel,
        WhileAlive(this, [this, card = *upgraded] { Show_Data(card, false); }));
}

void CardScreen_InfoPanel_Handler::OnCardUpgrade_Failed(const std::string& reason) {
    SetUi_Upgrade(false);
    menu::ShowNotice(reason, "Upgrade Failed");
}

void CardScreen_InfoPanel_Handler::OnClick_Close() {
    ORVA_SoundManager::Play_ButtonClick();
    PanelManager::Instance()->GoBack();
}

}  // namespace game
