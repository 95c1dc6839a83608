/*
 * Offers the player a chance to carry on, and answers the caller through one stored callback.
 * ShowBuzzer keeps the callback and either opens the offer or answers false at once; BuzzerPressed
 * and OnGiveUp answer later, from the open offer. UseToken reaches BuzzerPressed only after it has
 * taken the price from the stored balance. The count of revives drives both the choice of button
 * and the price.
 */
#include "game/match/older_modes/screens/revive_buzzer.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/home/popups/generic_popup.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

/// The match formats in which the player may carry on.
constexpr int kRevivingFormats[] = {15, 23};

int Balance() {
    return std::max(MyXMLPrefs::GetPrefsTokens(), 0);
}

}  // namespace

REGISTER(ReviveBuzzer);

void ReviveBuzzer::Awake() {
    progressBar->SetFillAmount(1);
}

// Indexed by all revives made, free ones included: with the default list, a count of 2 costs 1
// token and a count of 4 costs 3. Counts past the end repeat the last price, so the list needs at
// least one entry.
int ReviveBuzzer::TokensNeeded() const {
    return iReviveCount < std::ssize(tokenRevivalCount) ? tokenRevivalCount[iReviveCount]
                                                        : tokenRevivalCount.back();
}

void ReviveBuzzer::ShowBuzzer(bool enable, CALLBACK onAnswer) {
    callback = std::move(onAnswer);
    const int format = platform::Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1);
    if (iReviveCount < kMostRevives) {
        const bool forTokens = iReviveCount >= kFreeRevives;
        btn_UseToken->SetActive(forTokens);
        btn_WatchVideo->SetActive(!forTokens);
        if (forTokens) {
            txt_TokenNeededForRevival->SetText(std::to_string(TokensNeeded()));
            txt_TotalToken->SetText(std::to_string(Balance()));
        }
        // Only a listed format returns here without an answer. Other formats, and a used-up count,
        // fall through to the refusal below, so the caller is not left waiting.
        if (std::ranges::find(kRevivingFormats, format) != std::end(kRevivingFormats))
            return SetActive(enable);
    }
    if (callback) callback(false);
}

void ReviveBuzzer::BuzzerPressed() {
    ++iReviveCount;
    SetActive(false);
    if (callback) callback(true);
}

void ReviveBuzzer::OnGiveUp() {
    SetActive(false);
    if (callback) callback(false);
}

void ReviveBuzzer::UseToken() {
    // The price is read before BuzzerPressed raises the count, which would move it to the next
    // entry. When the balance is short, the offer stays open and unanswered behind the popup.
    const int needed = TokensNeeded();
    if (Balance() < needed) return ShowPurchasePopUp(true);
    MyXMLPrefs::DeductTokens(needed);
    BuzzerPressed();
}

void ReviveBuzzer::OnClick_WatchVideo() {
    GenericPopup::TellNoVideos();
}

void ReviveBuzzer::ShowPurchasePopUp(bool show) {
    if (show) CheckForOffers();
    obj_PopUP->SetActive(show);
}

void ReviveBuzzer::CheckForOffers() {
    obj_TokenOffer_1->SetActive(isToken1_Offer);
    obj_TokenOffer_2->SetActive(isToken2_Offer);
    obj_TokenOffer_3->SetActive(isToken3_Offer);
}

void ReviveBuzzer::RefreshUI() {
    txt_TotalToken->SetText(std::to_string(Balance()));
    obj_PopUP->SetActive(false);
}

void ReviveBuzzer::SetTimeForOffer(std::chrono::seconds span, const Ref<Node>& parent) {
    using namespace std::chrono;
    // Each unit is cut from what the larger ones leave: 90061 seconds read "01d :01hr :01m :01s".
    // Under a day, the day part is left out.
    const auto day = duration_cast<days>(span);
    const auto hour = duration_cast<hours>(span - day);
    const auto minute = duration_cast<minutes>(span - day - hour);
    const auto second = span - day - hour - minute;
    std::string text = day.count() > 0 ? fmt::format("{:02}d :", day.count()) : "";
    text += fmt::format("{:02}hr :{:02}m :{:02}s", hour.count(), minute.count(), second.count());
    parent->Children().at(1)->Children().at(0)->Get<ui::Label>()->SetText(text);
}

}  // namespace game
