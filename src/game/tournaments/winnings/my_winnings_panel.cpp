/*
 * Shows the user's winnings page by page and switches between the modes. A request goes through
 * the same steps whichever button starts it: AwaitPage empties the view and gives the callback
 * that leads to ShowPage, while SayFailure gives the one for errors. The page last shown supplies
 * the addresses for the left and right buttons. ShowMode must run before a request for another
 * mode, since ShowPage reads currentlyShownGameMode to lay out the rows.
 */
#include "game/tournaments/winnings/my_winnings_panel.h"

#include "engine/scene/objects.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/home/navigation/menu_actions.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/lobby/panel_parts.h"
#include "game/tournaments/winnings/win_info_box.h"

namespace game {
namespace {

constexpr int kEntriesShown = 7;

}  // namespace

REGISTER(MyWinningsPanel);

void MyWinningsPanel::OnEnable() {
    OnHeaderButtonClicked(GameMode::VRD);
    OnPopupOpen();
}

void MyWinningsPanel::OnPopupOpen() {
    ZoomIn(node);
}

void MyWinningsPanel::OnHeaderButtonClicked(GameMode gameMode) {
    ShowMode(gameMode);
    ServerManager::Instance->GetMyWinnings(gameMode, kEntriesShown, AwaitPage(), SayFailure());
}

void MyWinningsPanel::OnTradeableRightButtonClicked(bool tradeable) {
    ShowMode(tradeable ? GameMode::VRD : GameMode::PlayStore);
    ServerManager::Instance->GetMyWinnings(
        tradeable ? APIs::VrdPotWinnings(GameMode::VRD)
                  : APIs::Url("api/v2/nonvrd/user/oneVsone/potWinnings"),
        AwaitPage(), SayFailure());
}

void MyWinningsPanel::OnLeftRightButtonClicked(bool isLeftButton) {
    const std::string& address = isLeftButton ? previousUrl : nextUrl;
    // An empty address means that there is no page in that direction, and the press does nothing.
    if (!address.empty())
        ServerManager::Instance->GetMyWinnings(address, AwaitPage(), SayFailure());
}

void MyWinningsPanel::ShowMode(GameMode gameMode) {
    currentlyShownGameMode = gameMode;
    // Every mode but PlayStore counts as tradeable; the two highlight images below then tell VRD
    // from OneVsOne.
    const bool tradeable = gameMode != GameMode::PlayStore;
    Header->SetActive(tradeable);
    TradableHighlighter->SetActive(tradeable);
    NonTradableHighlighter->SetActive(!tradeable);
    _VrdHighlightImage->SetActive(gameMode == GameMode::VRD);
    _oneVsoneHighlightImage->SetActive(gameMode == GameMode::OneVsOne);
    columnLabels->ShowColumns(gameMode);
}

std::function<void(const MyWinnings&)> MyWinningsPanel::AwaitPage() {
    ClearRows(listParent);
    pagesText->SetText("");
    for (const auto& part : {noWinningsText, LeftButton, RightButton}) part->SetActive(false);
    // Off until ShowPage runs, so that neither button can ask for another mode while a page is on
    // its way.
    for (const auto& button : {tournamentButton, oneVsOneMatchesButton})
        button->SetInteractable(false);
    return BusyUntil(WhileAlive(this, &MyWinningsPanel::ShowPage));
}

ReplyCallback MyWinningsPanel::SayFailure() {
    return WhileAlive(this, [this](const APIResponse& reply) {
        pageFailed = true;
        menu::ShowFailure(reply);
    });
}

void MyWinningsPanel::ShowPage(const MyWinnings& page) {
    // The button of the mode on show stays off: under VRD only the 1-vs-1 button works, under
    // OneVsOne only the tournament button. This comes before the test for failure, or a failed
    // fetch would leave both off.
    tournamentButton->SetInteractable(currentlyShownGameMode != GameMode::VRD);
    oneVsOneMatchesButton->SetInteractable(currentlyShownGameMode == GameMode::VRD);
    // A page that could not be fetched is no empty one.
    if (std::exchange(pageFailed, false)) return;
    ClearRows(listParent);
    for (int i = 0; i < kEntriesShown && i < std::ssize(page.myPotWinings); ++i) {
        SinglePotWin entry = page.myPotWinings[i];
        // Numbers run on from page to page, with pages counted from 1: the first entry of page 3
        // is 0 + 1 + 7 * 2 = 15. The entry is a copy because the page itself is const.
        entry.sno = i + 1 + kEntriesShown * (page.page - 1);
        Instantiate(entryTemplate, listParent)->ShowPopup(currentlyShownGameMode, entry);
    }
    noWinningsText->SetActive(page.myPotWinings.empty());

    previousUrl = page.previousUrl;
    nextUrl = page.nextUrl;
    LeftButton->SetActive(!previousUrl.empty());
    RightButton->SetActive(!nextUrl.empty());
    pagesText->SetText(fmt::format("Page: {} / {}", page.page, page.totalPages));
}

}  // namespace game
