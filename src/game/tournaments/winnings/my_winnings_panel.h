#pragma once

#include "game/session/net/api_response.h"
#include "game/tournaments/lobby/panel_base.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

class WinInfoBox;
struct MyWinnings;

/// What the user has won, seven to a page: in tournaments, in 1-vs-1 battles, or in the stadiums.
class MyWinningsPanel : public PanelBase {
public:
    /// The list always comes fresh from the server.
    void Enable(const Data& /*data*/) override { SetActive(true); }
    void OnPopupOpen() override;
    void ShowPage(const MyWinnings& page);
    /// Tells the player why a page could not be fetched; the page then shows no empty list.
    ReplyCallback SayFailure();

    void OnHeaderButtonClicked(GameMode gameMode);
    void OnTradeableRightButtonClicked(bool tradeable);
    void OnLeftRightButtonClicked(bool isLeftButton);

private:
    void OnEnable() override;
    void ShowMode(GameMode gameMode);
    /// Empties the list, and gives the callback that fills it again.
    std::function<void(const MyWinnings&)> AwaitPage();

    Ref<WinInfoBox> entryTemplate, columnLabels;
    Ref<Node> listParent, noWinningsText, LeftButton, RightButton;
    /// Holds the two buttons of the tradeable side.
    Ref<Node> Header;
    Ref<ui::Button> tournamentButton, oneVsOneMatchesButton;
    Ref<Node> _VrdHighlightImage, _oneVsoneHighlightImage, TradableHighlighter,
        NonTradableHighlighter;
    Ref<ui::Label> pagesText;

    GameMode currentlyShownGameMode = GameMode::VRD;
    std::string previousUrl, nextUrl;
    bool pageFailed = false;

    REFLECT_DERIVED(MyWinningsPanel, PanelBase, entryTemplate, columnLabels, listParent,
                    noWinningsText, LeftButton, RightButton, Header, tournamentButton,
                    oneVsOneMatchesButton, _VrdHighlightImage, _oneVsoneHighlightImage,
                    TradableHighlighter, NonTradableHighlighter, pagesText, OnHeaderButtonClicked,
                    OnTradeableRightButtonClicked, OnLeftRightButtonClicked);
};

}  // namespace game
