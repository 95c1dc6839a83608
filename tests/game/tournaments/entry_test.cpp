/*
 * Walks the ways into a pot as a player would: paying for a pass with tokens, entering a code and
 * passing the team check. The scripts given to Drive tap and wait on the real screens, while
 * Tokens reads the balance from the server's database, so a charge shows even if the screen hides
 * it. Balances are set before the passes are opened. The tests of the pass's phases skip the
 * server and hand in pots with times set around the present moment.
 */
#include "game/session/facade/server_manager.h"
#include "game/tournaments/entry/activation_code_popup.h"
#include "game/tournaments/passes/passes_panel.h"
#include "game/tournaments/passes/play_pass.h"
#include "game/tournaments/records/tournament_group.h"
#include "pots_test.h"
#include "protocol/settings.h"
#include "support/api_client.h"

namespace game {
namespace {

class EntryTest : public PotsTest {
protected:
    // Needs the lobby on screen. It waits for the claim button, so callers can act on the panel at
    // once.
    void OpenPasses() { Drive("tap PassesButton\nwait control Pass/Claim"); }
};

TEST_F(EntryTest, ThePaymentSaysWhatIsMissingAndADoubleTapPaysOnce) {
    Drive("account points 15000");
    OpenPasses();
    // The pass costs 20,000 tokens or $2.00, which makes 10,000 tokens a dollar. With 15,000 the
    // player is 5,000 short, hence $0.50.
    The<PassesPanel>()->BuyChosen();
    Drive("wait control Short/Add");
    EXPECT_EQ(TextAt("Missing/Value"), "$0.50");
    EXPECT_FALSE(Visible("Frame/Buy"));

    Drive("account points 50000");
    OpenLobby();
    OpenPasses();
    The<PassesPanel>()->BuyChosen();
    // The second tap happens only if the button is still there, and the last wait gives a second
    // charge time to arrive. One payment leaves 50,000 - 20,000 = 30,000, two would leave 10,000.
    Drive(
        "wait control Frame/Buy\ntap Frame/Buy\ntap if Frame/Buy\nwait text "
        "CLAIMED\nwait 2");
    EXPECT_EQ(Tokens(), 30'000);
    EXPECT_TRUE(Shows("30000"));
    Drive("tap Status/Join\nwait control PlayArea/Play");
    EXPECT_EQ(Store().Pot().name, "Premier Pass");
}

TEST_F(EntryTest, TheCountFollowsOtherBuyersAndAClaimWithoutTheTokensTakesNothing) {
    const Tournament pot = Choose("Premier Pass");
    Drive("account points 0");
    OpenPasses();
    EXPECT_EQ(TextAt("Pass/Seats/Text"), "64 / 64");
    std::string server = protocol::Settings::Current().serverUrl;
    if (server.ends_with('/')) server.pop_back();
    // Another member pays directly at the server, so the open panel learns of it only from there,
    // and the seats must fall from 64 to 63 without a touch.
    ApiClient::Member(server, "ben@example.com", Game().DataFolder() / "server")
        .Post("v2/pots/" + pot._id + "/pay/entryfee")
        .Ok();
    Drive("speed 1\nwait text \"63 / 64\"\nspeed 0");

    // Without the tokens the claim says what is missing, and offers no payment.
    Drive("tap Pass/Claim\nwait control Short/Add");
    EXPECT_EQ(TextAt("Missing/Value"), "$2.00");
    EXPECT_FALSE(Visible("Frame/Buy"));
    // Backing out must leave the pass claimable and nothing loading.
    Drive("key press Escape\nwait 1");
    EXPECT_FALSE(Visible("Payment/Frame"));
    EXPECT_EQ(TextAt("Pass/Claim/Text"), "CLAIM");
    EXPECT_FALSE(IsBusy());
}

// The lobby card's "Buy pass" and the pass's claim took 20,000 tokens at a touch, and no screen
// showed the price. Every road to a pass now names it first, in dollars and in tokens, and takes
// nothing until the player pays.
TEST_F(EntryTest, NoRoadToAPassTakesTokensBeforeNamingItsPrice) {
    // More than the price, so each road ends at the payment and not at the notice of missing
    // tokens.
    Drive("account points 50000");
    const char* const roads[] = {
        "tap Window/Pay",
        "tap PassesButton\nwait control Pass/Claim\ntap Pass/Claim",
        "tap PassesButton\nwait control Status/Pay\ntap Status/Pay",
    };
    for (const char* road : roads) {
        SCOPED_TRACE(road);
        OpenLobby();
        Drive(road);
        // The extra 2 seconds let a charge made too early reach the server before the balance is
        // read.
        Drive("wait control Frame/Buy\nwait 2");
        EXPECT_EQ(TextAt("Payment/Frame/Body/Fee/Value"), "$2.00");
        EXPECT_EQ(TextAt("Payment/Frame/Body/Fee/Count"), "20,000");
        EXPECT_EQ(TextAt("Payment/Frame/Buy/Amount"), "$2.00");
        EXPECT_EQ(Tokens(), 50'000);
        Drive("tap Frame/Close\nwait 1");
        EXPECT_EQ(Tokens(), 50'000);
    }
    OpenLobby();
    for (const auto& card : The<TournamentsPanel>()->Cards()) {
        // The label returns its raw text, so the tag of the token's picture is part of the
        // comparison.
        if (card->Pot().name == "Premier Pass" && card->Pot().is_ongoing == 1)
            EXPECT_EQ(card->node->Find("Window/Pay/Text")->Get<ui::Label>()->Text(),
                      "Buy <sprite=0>20,000");
    }
    Drive("tap Window/Pay\ntap Frame/Buy\nwait text \"Registered\"");
    EXPECT_EQ(Tokens(), 30'000);
}

TEST_F(EntryTest, ThePassGoesThroughItsDropAndItsMatch) {
    // Times are offsets from now, and negative ones are past. The drop is counted down until it
    // ends or the pass is held, then the match. Once the drop is over the pass reads SOLD OUT even
    // with 5 left, and after the match there is no offer at all.
    const struct {
        double dropStart, dropEnd, start, end;
        int left;
        bool held;
        const char* offer;
    } cases[] = {
        {9, 20, 30, 40, 5, false, "DROP STARTS IN, CLAIM, false"},
        {-9, 20, 30, 40, 5, false, "DROP ENDS IN, CLAIM, true"},
        {-9, 20, 30, 40, 0, false, "DROP ENDS IN, SOLD OUT, false"},
        {-9, 20, 30, 40, 5, true, "MATCH STARTS IN, CLAIMED, false"},
        {-9, 20, -5, 40, 5, true, "MATCH ENDS IN, CLAIMED, false"},
        {-9, -8, 30, 40, 5, false, "MATCH STARTS IN, SOLD OUT, false"},
        {-9, -8, -5, 40, 5, false, "MATCH ENDS IN, SOLD OUT, false"},
        {-9, -8, -5, -3, 5, true, "none"},
    };
    for (const auto& row : cases) {
        const auto offer = PassOffer::Of({.start_date_time = In(row.start),
                                          .end_date_time = In(row.end),
                                          .lootStartTime = In(row.dropStart),
                                          .lootEndTime = In(row.dropEnd),
                                          .attributes = {row.left},
                                          .buyCouponPass = row.held});
        EXPECT_EQ(offer
                      ? fmt::format("{}, {}, {}", offer->label, offer->buttonText, offer->canClaim)
                      : "none",
                  row.offer);
    }
}

TEST_F(EntryTest, APaidCardFollowsItsPotFromRegisteredToCompleted) {
    Tournament pot = Choose("Premier Pass");
    OpenPasses();
    // The match runs from 3 to 9 seconds from now. The checks fall at about 0, 6 and 12 seconds:
    // before, during and after it.
    pot.start_date_time = In(3);
    pot.end_date_time = In(9);
    pot.is_ongoing = 0;
    pot.is_upcoming = pot.buyCouponPass = true;
    The<PassesPanel>()->ShowPots({.upcoming = {pot}});
    EXPECT_TRUE(Visible("Status/Registered"));
    RunFor(6);
    EXPECT_TRUE(Visible("Status/Join"));
    RunFor(6);
    EXPECT_TRUE(Visible("Status/Completed"));
    EXPECT_FALSE(Visible("Status/Join"));
}

TEST_F(EntryTest, OnlyTheRightCodeOpensThePot) {
    Choose("Club Invitational");
    Drive("tap Choice/Join\ntap Apply");
    EXPECT_TRUE(Visible("Body/Warning"));
    RunFor(5.1f);
    EXPECT_FALSE(Visible("Body/Warning"));
    Drive("tap Apply\ntap Body/Field\ntype HOW");
    // Called directly, so the next check comes before the server has answered. The wrong code then
    // brings the warning back.
    The<ActivationCodePopup>()->OnApplyCodeButtonClicked();
    EXPECT_FALSE(Visible("Body/Warning")) << "a new try clears the warning of the last";
    Drive("wait node Body/Warning\nwait control Apply");

    The<ActivationCodePopup>()->Initialize(ActivationCodePopup::PopupType::GetCode);
    Drive("tap GetCode\nwait 2");
    EXPECT_EQ(TextAt("Body/Issued"), "HOWZAT");

    The<ActivationCodePopup>()->Initialize(ActivationCodePopup::PopupType::ApplyCode);
    // The field still holds HOW from the failed try, so typing ZAT completes the issued HOWZAT.
    Drive("tap Body/Field\ntype ZAT\nkey press Return\nwait control PlayArea/Play");
    EXPECT_EQ(TextAt("About/Name"), "Club Invitational");
}

TEST_F(EntryTest, ARefusedTeamCheckGivesItsReasonAndFreesTheButton) {
    OpenDetails(Choose("Premier Pass"));
    // The pot was opened without buying its pass. Waiting for Play again at the end proves that
    // the refusal did not leave the button locked.
    Drive("tap PlayArea/Play\nwait text \"needs a pass\"\ntap \"OK\"\nwait control PlayArea/Play");
}

}  // namespace
}  // namespace game
