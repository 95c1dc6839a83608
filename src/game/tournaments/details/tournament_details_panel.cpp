/*
 * Runs the page of a single pot: its texts, countdowns, the user's standing and the way into a
 * match. Enable copies the pot and activates the page, and OnEnable then draws it and starts the
 * countdowns and the leaderboard load. What is visible follows from the pot's state, so ShowStage
 * has to run again whenever that state changes. Play goes through a team check on the server
 * before the session data is stored and the matchmaking scene is opened.
 */
#include "game/tournaments/details/tournament_details_panel.h"

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/scene_names.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/card_replies.h"
#include "game/session/services/analytics_event_recorder.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/details/match_history_panel.h"
#include "game/tournaments/details/player_info_box.h"
#include "game/tournaments/details/pot_standing_box.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/lobby/pot_facts.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/pot_pictures.h"
#include "platform/device/device.h"
#include "platform/services.h"

namespace game {

REGISTER(TournamentDetailsPanel);

void TournamentDetailsPanel::Awake() {
    const auto& pictures = SpriteDownloadManager::Instance;
    // The banner is left alone when the picture data is not there or its eventStatus is off.
    if (!pictures || !pictures->DynamicImageData || !pictures->DynamicImageData->eventStatus)
        return;
    if (const auto banner =
            pictures->DynamicImageSprite(DynamicImageKeys::Key_TournamentBannerImg)) {
        bannerImage->SetSprite(banner);
        bannerImage->SetActive(true);
    }
}

void TournamentDetailsPanel::Enable(const Data& data) {
    const auto* pot = std::get_if<Tournament>(&data);
    // Data of another kind leads back to the list, and this page stays as it was.
    if (!pot) {
        log::Error("Tournament not available");
        return TournamentUIManager::Instance->ShowTournamentListPanel();
    }
    // Must come before SetActive, since OnEnable reads the pot from here.
    _tournament = *pot;
    SetActive(true);
}

void TournamentDetailsPanel::OnEnable() {
    headerText->SetText(_tournament.name);
    _rulesText->SetText(_tournament.rules);
    ShowPotPicture(_tournament, potPicture);
    coinsLabel->SetActive(!IsMegaPlay(_tournament));
    // Shown without statistics at first, so that figures of a pot opened earlier do not remain.
    standing->Show(_tournament, std::nullopt);
    timesPopup->SetActive(false);
    randomCardSegment->SetActive(false);
    // No advert for a marketplace that this game says is not there.
    visitBanner->SetActive(HasSeasonalPage() || DataBankManager::HasMarketplace());
    ShowStage();
    ShowEntry();
    if (_tournament.is_completed != 1) StartRoutine(CountDownToEnd());
    // ShowStage has just set startArea, so this check must come after it.
    if (startArea->ActiveSelf()) StartRoutine(CountDownToStart());
    StartRoutine(LoadLeaderboard());
    OnPopupOpen();
}

void TournamentDetailsPanel::OnPopupOpen() {
    ZoomIn(node);
}

// A pot is over, awaited or open. Only a weekly pot can be awaited; any other upcoming pot counts
// as open.
void TournamentDetailsPanel::ShowStage() {
    const bool over = _tournament.is_completed == 1;
    const bool awaited = !over && _tournament.is_upcoming == 1 && IsWeekly(_tournament);
    const bool open = !over && !awaited;
    playArea->SetActive(open);
    disclaimer->SetActive(open);
    startArea->SetActive(awaited);
    processingArea->SetActive(AwaitsResults(_tournament));
    // After the end, the standing stays only for a user who won a place on the leaderboard.
    standing->SetActive(open || _tournament.is_won_leaderboard);
}

void TournamentDetailsPanel::ShowEntry() {
    constexpr float kPulseScale = 1.15f, kPulseSeconds = 0.8f;
    // A pot without a match limit has no value here, which is not equal to 0, so entry stays
    // possible.
    const bool usedUp = MatchesLeft(_tournament) == 0;
    playNowLoadingPanel->SetActive(false);
    entryButton->SetInteractable(!usedUp);
    matchLimitText->SetActive(usedUp);
    // The old pulse is stopped and the scale reset first. Otherwise a second visit would start
    // another pulse from a half-grown size.
    tween::Kill(matchLimitText);
    matchLimitText->SetLocalScale(Vec3(1));
    if (usedUp)
        tween::Scale(matchLimitText, kPulseScale, kPulseSeconds)
            .Loops(tween::kForever, tween::Loop::Yoyo);
}

Routine TournamentDetailsPanel::CountDownToEnd() {
    // The text is read afresh in each round, and a leading minus sign means the end has passed. A
    // pot that has already ended leaves the loop without writing the label.
    for (std::string left; !(left = _tournament.TimeLeftText()).starts_with('-');) {
        timeLeftText->SetText(left);
        co_await RealSeconds(1);
    }
    // Comes first, because ShowStage and ShowRank decide by the pot's state.
    MarkEnded(_tournament);
    ShowStage();
    // Rows already listed keep their rank number and redraw just its text, which becomes dots
    // while results are awaited.
    for (const auto& row : listParent->node->GetAllInChildren<PlayerInfoBox>())
        row->ShowRank(_tournament);
}

Routine TournamentDetailsPanel::CountDownToStart() {
    while (!_tournament.IsTournamentStarted()) {
        startTimeText->SetText(_tournament.StartTimeText());
        co_await RealSeconds(1);
    }
    co_await RealSeconds(1);
    // The whole scene is loaded again once the pot has started, instead of switching the areas of
    // this page.
    scenes::Load(scenes::Current());
}

// Entry is held until the reply, so a second press can't send another check.
void TournamentDetailsPanel::CheckMyTeam() {
    HoldEntry(true);
    ServerManager::Instance->CheckMyTeam(_tournament._id,
                                         WhileAlive(this, &TournamentDetailsPanel::OnTeamChecked));
}

void TournamentDetailsPanel::HoldEntry(bool held) {
    entryButton->SetInteractable(!held);
    playNowLoadingPanel->SetActive(held);
}

void TournamentDetailsPanel::OnTeamChecked(const std::optional<APIResponse>& reply) {
    // Released before the early returns below, so that no outcome leaves the button locked.
    HoldEntry(false);
    // The page may have been left while the check was running. The user must not be taken to
    // matchmaking then.
    if (!node->ActiveInHierarchy()) return;
    if (!reply) return menu::ShowFailure(std::string());
    if (reply->Error) return menu::ShowFailure(*reply);
    // Data that can't be read becomes an empty record and does not stop the entry.
    DataBankManager::Instance()->availableShotsData = std::make_shared<AvailableShotsData>(
        json::TryRead<AvailableShotsData>(reply->ResponseData, json::Reading::Lenient)
            .value_or(AvailableShotsData()));
    LoadMatchmaking();
}

void TournamentDetailsPanel::LoadMatchmaking() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_play_now,
                                     {{"pot_id", _tournament._id}, {"game_mode", "vrd"}});
    // The click has been recorded by now, even if the device is offline.
    if (!menu::IsOnline()) return;
    DataBankManager& store = *DataBankManager::Instance();
    store.EncryptSessionTournamentData(_tournament._id);
    // The next scene's data must be in the store before LeaveFor. A missing leaderboard is stored
    // as an empty record, but missing statistics as a null pointer, so readers must check for
    // that.
    store._sessionTournamentUserLeaderboardInfo =
        std::make_shared<LeaderboardInfo>(_leaderboard.value_or(LeaderboardInfo()));
    store._sessionTournamentUserStats =
        _tournamentUserStats ? std::make_shared<TournamentUserStats>(*_tournamentUserStats)
                             : nullptr;
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

void TournamentDetailsPanel::PrizePoolButtonClicked() {
    ServerManager::Instance->ShowPrizePoolPopup();
}

void TournamentDetailsPanel::ExpandButtonClicked() {
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_expand_leaderboard);
    TournamentUIManager::Instance->ShowTournamentLeaderBoardPanel();
}

void TournamentDetailsPanel::OnClick_MatchHistory() {
    matchHistoryPanel->GetMatchHistoryData(_tournament._id);
}

// Opens and closes the popup with the same button; the times are written anew on both.
void TournamentDetailsPanel::OpenWarningInfo() {
    ORVA_SoundManager::Play_PopupClose();
    timesText->SetText(fmt::format("\t<b>START TIME:</b> \n\t{}\n\n\t<b>END TIME:</b> \n\t{}",
                                   LocalTimeText(_tournament.start_date_time),
                                   LocalTimeText(_tournament.end_date_time)));
    timesPopup->SetActive(!timesPopup->ActiveSelf());
}

// False as well while the picture data has not been loaded.
bool TournamentDetailsPanel::HasSeasonalPage() {
    const auto& pictures = SpriteDownloadManager::Instance;
    return pictures && pictures->DynamicImageData &&
           !pictures->DynamicImageData->tournamentDetailImgUrl.empty();
}

void TournamentDetailsPanel::OpenVisitNowPage() {
    ORVA_SoundManager::Play_ButtonClick();
    AnalyticsEventRecorder::LogEvent(AnalyticsEvent::click_visit_now);
    // This check also guarantees that the pointers used below are set.
    if (!HasSeasonalPage()) return DataBankManager::Instance()->Open_MarketPlace();
    platform::Services::GetDevice().OpenUrl(
        SpriteDownloadManager::Instance->DynamicImageData->tournamentDetailImgUrl);
}

void TournamentDetailsPanel::SetRandomNFTSegment() {
    const auto card = DataBankManager::Instance()->GetRandomNFT();
    // A card without a link hides the segment, though its picture and text are still filled in.
    randomCardSegment->SetActive(card && !card->order.visit_url.empty());
    // With no card the old picture and text remain, but the segment is hidden already.
    if (!card) return;
    randomCardImage->SetSprite(card->order.sprite);
    randomCardText->SetText(card->order.name + " is now available in kelvane");
}

void TournamentDetailsPanel::OnVisitButtonClick() {
    DataBankManager::Instance()->Open_MarketPlace_RandomNft();
}

}  // namespace game
