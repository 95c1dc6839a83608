// The kit shop of an older mode, staged in a real match from the test series' set-up as that
// mode's match code would: the shop is woken beside the striker, and bought for with the
// single-player coins.

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/legacy/match_shop/game_scene_store_manager.h"
#include "game/legacy/match_shop/kit_shop_road_stage.h"
#include "game/match/director/match_manager.h"
#include "game/match/indicators/confidence_meter_ui.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {
namespace {

using platform::Prefs;
using Shop = GameSceneStoreManager;

class MatchShopTest : public GameTest {
protected:
    /// A test match from its set-up, with the user at the crease, and the shop woken over it.
    void EnterMatch() {
        SignIn();
        Drive(
            "scene SceneTeamSel_TestSeries\nwait 1\ntap NextButton\n"
            "tap MatchSettingNextButton\ntap PanelStadiumSelection/Next\n"
            "wait scene SceneLoadingSquad\nwait text \"PLAYING XI\"\ntap \"PLAY\"\n"
            "wait scene GameScene 60\nwait control \"Ready\" 60\ntap \"Ready\"\nwait 2\n"
            "scene add Staged/MatchShop\nwait node KitShop/KitButton");
        shop = FindByType<Shop>();
        ASSERT_TRUE(shop);
        ASSERT_EQ(MatchManager::Instance->matchFormat, GameData::kFormatScoreMode)
            << "the match goes on in its own format";
    }
    static Ref<Batsman> Striker() {
        return BattingController::instance->GetBatsman(StumpLocation::Upper);
    }
    static bool WearsHelmet() {
        for (const Ref<Renderer>& helmet : Outfit(Striker()->goBatsman).Parts("Helmet")) {
            if (!helmet->Enabled()) return false;
        }
        return true;
    }
    /// The picture on the blade of the bat he holds.
    static Asset<Texture> BladeTexture() {
        const Ref<Node> bat = Striker()->goBatsman->FindDescendant("Bat");
        for (const Ref<Renderer>& part : bat->GetAllInChildren<Renderer>()) {
            for (int slot = 0; slot < std::ssize(part->materials); ++slot) {
                const Asset<Texture> picture = part->SharedMaterial(slot)->texture;
                if (Batsman::IsBladePicture(picture)) return picture;
            }
        }
        return nullptr;
    }
    static bool Shown(std::string_view path) {
        return FindNode(path, Inactive::Include)->ActiveInHierarchy();
    }
    static int Coins() { return MyXMLPrefs::GetPrefsCoins(); }

    Ref<Shop> shop;
};

// Opened by itself, as `--scene` does, the stage has no match to wake the shop in: it goes on to
// the road whose match has it, where it would otherwise stand on an empty screen.
TEST_F(MatchShopTest, TheStageOpenedAloneLeadsToTheRoadWhoseMatchHasTheShop) {
    SignIn();
    Drive(
        "scene Staged/MatchShop\nwait scene SceneTeamSel_TestSeries 30\nwait text \"TEST SERIES\"");
    EXPECT_TRUE(FindByType<KitShopRoadStage>());
}

TEST_F(MatchShopTest, AnItemIsPaidForOnceAndWornByTheStriker) {
    EnterMatch();
    Drive("tap KitShop/KitButton");
    EXPECT_TRUE(shop->IsPanelKitsActive());
    EXPECT_TRUE(Shown("KitShop/PanelTopBar"));
    EXPECT_EQ(Time::Scale(), 0) << "the match stands still";

    // 240 coins are too few for the cap.
    MyXMLPrefs::SavePrefsCoins(240);
    Drive("tap Items/Cap");
    EXPECT_TRUE(Shown("KitShop/PanelNotEnough"));
    EXPECT_FALSE(Shown("KitShop/PanelPurchase"));
    EXPECT_EQ(Coins(), 240);
    Drive("tap KitShop/PanelNotEnough/Frame/Close");

    // 250 are just enough, once.
    MyXMLPrefs::SavePrefsCoins(250);
    Drive("tap Items/Cap");
    EXPECT_EQ(shop->txtPurchaseMsg->Text(),
              "WOULD YOU LIKE TO USE THE SELECTED ITEM FOR 250 COINS TO THE STRIKER BATSMAN?");
    Drive("tap KitShop/PanelPurchase/Frame/Buttons/Yes");
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(shop->IsPanelKitsActive());
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    ASSERT_TRUE(Striker()->Headwear());
    EXPECT_EQ(Striker()->Headwear()->name, "Cap");
    EXPECT_FALSE(WearsHelmet());
    MyXMLPrefs::SavePrefsCoins(1000);
    shop->OnUnlockYesClicked();
    EXPECT_EQ(Coins(), 1000) << "a second yes pays nothing";

    // A question dismissed buys nothing either.
    shop->OpenKitsPanel();
    shop->UnlockItem(Shop::ITEM_HAT);
    shop->ClosePurchasePanel();
    shop->OnUnlockYesClicked();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Striker()->Headwear()->name, "Cap");

    // The hat and the helmet take the cap's place; a bat is carried from then on.
    const struct {
        int item, coinsLeft;
        const char* headwear;
    } purchases[] = {{Shop::ITEM_HAT, 500, "Hat"}, {Shop::ITEM_HELMET, 0, nullptr}};
    for (const auto& [item, coinsLeft, headwear] : purchases) {
        SCOPED_TRACE(item);
        shop->OpenKitsPanel();
        shop->UnlockItem(item);
        shop->OnUnlockYesClicked();
        EXPECT_EQ(Coins(), coinsLeft);
        if (headwear) {
            ASSERT_TRUE(Striker()->Headwear());
            EXPECT_EQ(Striker()->Headwear()->name, headwear);
        } else {
            EXPECT_FALSE(Striker()->Headwear());
        }
        EXPECT_EQ(WearsHelmet(), headwear == nullptr);
    }
    MyXMLPrefs::SavePrefsCoins(1000);
    shop->OpenKitsPanel();
    shop->UnlockItem(Shop::ITEM_BAT3);
    shop->OnUnlockYesClicked();
    EXPECT_EQ(Coins(), 0);
    ASSERT_TRUE(BladeTexture());
    EXPECT_EQ(BladeTexture().Path(), "Textures/Bats/Level3");
    EXPECT_EQ(Prefs::GetInt(Shop::kBatKitKey), 1);
    // The dearest item, the drink, is paid for and closes the shop like the rest.
    MyXMLPrefs::SavePrefsCoins(1000);
    shop->OpenKitsPanel();
    shop->UnlockItem(Shop::ITEM_DRINK);
    shop->OnUnlockYesClicked();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(shop->IsPanelKitsActive());
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);

    // A new batsman in his place comes in with his helmet on.
    shop->OpenKitsPanel();
    MyXMLPrefs::SavePrefsCoins(250);
    shop->UnlockItem(Shop::ITEM_CAP);
    shop->OnUnlockYesClicked();
    ASSERT_TRUE(Striker()->Headwear());
    Striker()->SetProfile(Striker()->GetProfile());
    EXPECT_FALSE(Striker()->Headwear());
    EXPECT_TRUE(WearsHelmet());

    // Ids outside the kit are ignored.
    for (const int item : {0, 8, 101}) {
        shop->UnlockItem(item);
        EXPECT_FALSE(Shown("KitShop/PanelPurchase"));
        EXPECT_FALSE(Shown("KitShop/PanelNotEnough"));
    }
}

TEST_F(MatchShopTest, EachModeShowsItsOwnShop) {
    EnterMatch();
    // The drink restores confidence, so it is not sold to a striker at the full bar.
    const Ref<ConfidenceMeterUI> meter = FindByType<ConfidenceMeterUI>(Inactive::Include);
    for (const float confidence : {100.0f, 99.0f}) {
        for (int twice = 0; twice < 2; ++twice)
            meter->SetBatsmanConfidence("", Striker()->id, confidence, 100);
        ASSERT_EQ(BattingController::instance->GetCurBatsmanConfidence(), confidence);
        shop->OpenKitsPanel();
        EXPECT_EQ(shop->buttonDrink->Interactable(), confidence < 100) << confidence;
        shop->CloseKitsPanel();
    }

    // A duel's shop closes by itself after five seconds, counting down.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatPlayerVsPlayer);
    shop->OpenKitsPanel();
    Drive("wait 2.5");
    EXPECT_TRUE(shop->IsPanelKitsActive());
    EXPECT_EQ(shop->TimeLeft(), 3);
    Drive("wait 3");
    EXPECT_FALSE(shop->IsPanelKitsActive());
    EXPECT_EQ(shop->txtSelectTimer->Text(), "TIME LEFT: 0");
    EXPECT_FLOAT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    // Closed by hand, it is not closed again by the countdown.
    shop->OpenKitsPanel();
    Drive("wait 1.5");
    shop->CloseKitsPanel();
    shop->OpenKitsPanel();
    Drive("wait 4.2");
    EXPECT_TRUE(shop->IsPanelKitsActive()) << "only the new countdown runs";
    Drive("wait 1");
    EXPECT_FALSE(shop->IsPanelKitsActive());

    // The career has a task button and its own bat kits; PREFS_MYCAREER_BATKIT 103 is the third.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatCareer);
    shop->EnableBatKitButton(true);
    EXPECT_FALSE(Shown("KitShop/KitButton"));
    EXPECT_TRUE(Shown("KitShop/TaskButton"));
    const struct {
        int stored;
        std::vector<std::string> markers;  // Of each kit: locked, open or carried.
    } kits[] = {{103, {"Open", "Open", "Carried"}},
                {100, {"Carried", "Open", "Locked"}},
                {0, {"Carried", "Open", "Locked"}}};
    for (const auto& [stored, markers] : kits) {
        SCOPED_TRACE(stored);
        Prefs::SetInt(Shop::kCareerBatKitKey, stored);
        Drive("tap KitShop/TaskButton");
        EXPECT_TRUE(Shown("KitShop/PanelKitsForCareer"));
        EXPECT_FALSE(Shown("KitShop/PanelKits"));
        for (size_t kit = 0; kit < markers.size(); ++kit) {
            for (const char* marker : {"Locked", "Open", "Carried"}) {
                EXPECT_EQ(Shown(fmt::format("Kits/Bat{}/{}", kit + 1, marker)),
                          markers[kit] == marker)
                    << "kit " << kit + 1 << " " << marker;
            }
        }
        Drive("tap KitShop/PanelKitsForCareer/Frame/Close");
    }

    // In the match's own score mode the button stays hidden, whatever the match code says.
    Prefs::SetInt(GameData::PREFS_MATCH_FORMAT, GameData::kFormatScoreMode);
    shop->EnableBatKitButton(true);
    EXPECT_FALSE(Shown("KitShop/KitButton"));
    EXPECT_FALSE(Shown("KitShop/TaskButton"));
    // The drink's picture on the button opens nothing; the bat's opens the shop.
    shop->SetKitsButtonImage(Shop::ITEM_DRINK);
    shop->OnBatsmanAccessoriesClicked();
    EXPECT_FALSE(shop->IsPanelKitsActive());
    shop->SetKitsButtonImage(Shop::ITEM_BAT1);
    shop->OnBatsmanAccessoriesClicked();
    EXPECT_TRUE(shop->IsPanelKitsActive());
}

TEST_F(MatchShopTest, TheButtonGoesAndComesBackWithTheButtonsBesideIt) {
    EnterMatch();
    const auto pressable = [](const char* path) {
        return drive::sight::ControlName{path}.Find().has_value();
    };
    const Ref<ui::Rect> speaker = ui::Rect::Of(FindNode("SlideExtras/Speaker"));
    const Ref<ui::Rect> kit = ui::Rect::Of(FindNode("KitShop/KitButton"));
    if (pressable("Skip")) Drive("tap \"Skip\"");
    ASSERT_TRUE(RunUntil([&] { return pressable("SlideExtras/Speaker"); }))
        << drive::sight::Summary();
    ASSERT_TRUE(pressable("KitShop/KitButton"));
    // They stand in one row, and stay in it frame by frame as it slides off the top while the
    // ball is followed and replayed, and back.
    float apart = 0;
    const auto inRow = [&] {
        apart = std::max(apart, std::abs(kit->ScreenBox().min.y - speaker->ScreenBox().min.y));
        return true;
    };
    ASSERT_TRUE(RunUntil([&] { return inRow() && !pressable("SlideExtras/Speaker"); }, 60));
    EXPECT_FALSE(pressable("KitShop/KitButton"));
    ASSERT_TRUE(RunUntil([&] { return inRow() && pressable("SlideExtras/Speaker"); }, 60));
    RunFor(0.5f);
    EXPECT_TRUE(inRow());
    EXPECT_TRUE(pressable("KitShop/KitButton"));
    EXPECT_LT(apart, 1);
}

// Between overs the bowler's choice fills the middle of the screen: the button is kept off its
// cards, and comes back for the next ball.
TEST_F(MatchShopTest, TheButtonLeavesTheChoiceOfBowlerBetweenOversClear) {
    EnterMatch();
    Drive("tap if \"Skip\"\nbat 6\nwait control \"Ready\" 60");
    const Ref<ui::Rect> kit = ui::Rect::Of(FindNode("KitShop/KitButton"));
    ASSERT_TRUE(Shown("BowlerSelection"));
    ASSERT_TRUE(Shown("KitShop/KitButton"));
    for (const char* card :
         {"BowlerSelection/Mine", "BowlerSelection/Theirs", "BowlerSelection/Versus"}) {
        EXPECT_FALSE(kit->ScreenBox().Overlaps(ui::Rect::Of(FindNode(card))->ScreenBox())) << card;
    }
    EXPECT_FALSE(drive::sight::ControlName{"KitShop/KitButton"}.Find().has_value());
    Drive("tap \"Ready\"\nwait control KitShop/KitButton 30");
}

TEST_F(MatchShopTest, TheTestSeriesRoadMeetsTheShopAtTheCreaseAndEndsWithTheMatch) {
    SignIn();
    const auto staged = [] { return FindByType<KitShopRoadStage>(Inactive::Include); };
    // Backing out of the set-up ends the stage.
    Drive("scene Staged/KitShopMatch\nwait scene SceneTeamSel_TestSeries\nwait 1\ntap Back");
    ASSERT_TRUE(RunUntil([&] { return !scenes::Current().starts_with("SceneTeamSel"); }, 10));
    Drive("wait 1");
    EXPECT_FALSE(staged()) << "left in " << scenes::Current();

    // The road in, over fifteen overs: no button before the first ball is ready.
    Drive(
        "scene Staged/KitShopMatch\nwait scene SceneTeamSel_TestSeries\nwait 1\ntap NextButton\n"
        "tap Overs/Prev\nwait text \"15\"\ntap MatchSettingNextButton\n"
        "tap PanelStadiumSelection/Next\nwait scene SceneLoadingSquad\nwait text \"PLAYING XI\"\n"
        "tap \"PLAY\"\nwait scene GameScene 60\nwait control \"Ready\" 60");
    ASSERT_TRUE(staged()) << "the stage goes along the road";
    EXPECT_FALSE(Shown("KitShop/KitButton"));
    Drive("tap \"Ready\"\nwait control KitShop/KitButton 30");
    EXPECT_EQ(MatchManager::Instance->matchFormat, GameData::kFormatScoreMode);
    EXPECT_EQ(GameData::MatchFormat(), GameData::kFormatScoreMode) << "the stored format is kept";

    // Played to its result, where the button is gone; the way home ends the stage.
    Drive("bat all\nwait control Buttons/Home 90");
    EXPECT_FALSE(Shown("KitShop/KitButton"));
    Drive("tap Buttons/Home\nwait scene SceneHome 60\nwait 1");
    EXPECT_FALSE(staged());
}

}  // namespace
}  // namespace game
