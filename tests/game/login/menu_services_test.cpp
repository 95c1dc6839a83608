/*
 * Exercises the menu's services one by one: panels, sounds, graphics quality, tweens, inline
 * pictures, added scenes and the loading of a match. A test mostly describes its nodes as markup
 * for Build, calls the service or plays input through Drive, lets time pass with Step or RunFor,
 * and then reads the nodes or the shared state. The passing of time matters, since several
 * services animate or load over frames and a check made at once would see the state before the
 * change. Stored preferences and static values outlive a single Build, which the quality test
 * relies on.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/quality.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "game/foundation/assets/addressable_loader.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/scene_glue/custom_animator_tool.h"
#include "game/home/display/quality_settings_for_game.h"
#include "game/home/navigation/panel_manager.h"
#include "game/home/pictures/image_in_tmp_helper.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "login_test.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

class MenuServicesTest : public LoginTest {
protected:
    MenuServicesTest() { options.game.firstScene = ""; }

    // Finds hidden nodes too, as the tests ask about panels that are switched off.
    static Ref<Node> At(std::string_view path) { return FindNode(path, Inactive::Include); }

    /// Those of the names whose nodes are shown.
    static std::string Shown(std::string_view names) {
        // The names keep their given order, so expected strings list them in that order. Each must
        // name an existing node, because the result of At is used without a check. A node under a
        // hidden parent counts as hidden.
        std::vector<std::string> shown = text::Words(names);
        std::erase_if(shown,
                      [](const std::string& name) { return !At(name)->ActiveInHierarchy(); });
        return text::Join(shown, " ");
    }
};

TEST_F(MenuServicesTest, PanelsStackAboveTheHomeFrameAndTheBackKeyAsksOnlyAtItsRoot) {
    Build(R"(<Node prefab="Session/Store"/><Node prefab="Session/Backend"/>
      <Node name="Home"><Canvas/>
        <PanelManager homeScreenSlideAnimation="@." mainPanel="@Main" image_home="@House" btn_back="@Back"/>
        <HomeScreenSlideAnimation topPanel="@Top" bottomPanel="@Bottom" leftPanel="@Left" rightPanel="@Right"
            vrdCenterImage="@Art" nvrdCenterImage="@Art" vrdButton="@Art" nonVrdButton="@Art" blocker="@Blocker"/>
        <Repeat each="Main House Top Bottom Left Right Art"><Node name="$item" size="10"/></Repeat>
        <Repeat each="Back Blocker A B C"><Node name="$item" active="false"/></Repeat>
      </Node>)");
    const auto shown = [] { return Shown("Main A B C House Back Blocker"); };
    PanelManager& panels = *PanelManager::Instance();
    Step();
    // The first panel over the home frame waits for the slide: right after the call the blocker is
    // up and A is not shown yet.
    panels.SwitchPanel(At("A"));
    EXPECT_EQ(shown(), "Main House Blocker");
    RunFor(1);
    panels.SwitchPanel(At("B"));
    // With false, C opens over B and leaves it shown, while B, opened without it, had closed A.
    // The next plain switch to A closes both B and C.
    panels.SwitchPanel(At("C"), false);
    EXPECT_EQ(shown(), "B C Back");
    panels.SwitchPanel(At("A"));
    EXPECT_EQ(shown(), "A Back");
    // With a panel open the back key must not ask about quitting. Once GoBack has led home, the
    // same key does ask, NO keeps the game running and YES requests the quit.
    Drive("key press Escape\nwait 0.5");
    EXPECT_FALSE(Shows("QUIT"));

    panels.GoBack();
    RunFor(1);
    EXPECT_EQ(shown(), "Main House");
    // The side frames have slid back to their resting place, not merely become visible.
    EXPECT_EQ(ui::Rect::Of(At("Left"))->AnchoredPosition(), Vec2(0));
    Drive("key press Escape\ntap \"NO\"\nwait 0.5\nkey press Escape\ntap \"YES\"");
    EXPECT_TRUE(World::Current().QuitRequested());
}

TEST_F(MenuServicesTest, TheMenuSoundsFollowTheStoredVolumes) {
    Game();
    platform::Prefs::SetInt("key_Music", 50);
    platform::Prefs::SetInt("key_SFX", 0);
    Build(R"(<Node prefab="Session/MenuSounds"/>)");
    const Ref<AudioSource> music = At("Music")->Get<AudioSource>();
    const Ref<AudioSource> click = At("ButtonClick")->Get<AudioSource>();
    Step(2);
    EXPECT_TRUE(music->IsPlaying());
    // A stored 50 gives 0.425, that is 0.5 times 0.85: the music plays below its stored share. The
    // click further down has no such factor, as 30 gives 0.3.
    EXPECT_FLOAT_EQ(music->Volume(), 0.425f);
    ORVA_SoundManager::Play_ButtonClick();
    EXPECT_FALSE(click->IsPlaying());

    platform::Prefs::SetInt("key_SFX", 30);
    // The sources take up a changed preference here, so this call stands between the new value and
    // the next click.
    ORVA_SoundManager::instance->Check_SoundSetting();
    ORVA_SoundManager::Play_ButtonClick();
    EXPECT_TRUE(click->IsPlaying());
    EXPECT_FLOAT_EQ(click->Volume(), 0.3f);

    ORVA_SoundManager::Play_BG(false);
    // The wait outlasts the whole clip, so turning the music on again must bring it back even
    // after its full length has gone by.
    RunFor(music->Clip()->Length() + 1);
    ORVA_SoundManager::Play_BG(true);
    Step(2);
    EXPECT_TRUE(music->IsPlaying());
}

// A sound without its source, or a source without its clip, would be silence and nothing more.
TEST_F(MenuServicesTest, EveryMenuSoundHasAClipToPlay) {
    Game();
    Build(R"(<Node prefab="Session/MenuSounds"/>)");
    for (const auto effect : enums::Values<ORVA_SoundManager::Effect>()) {
        const std::string name = enums::Name(effect);
        // Effects are matched to nodes by name, so a new enum value needs a node of that name
        // under Effects.
        const Ref<Node> holder = At("Effects/" + name);
        ASSERT_TRUE(holder) << name;
        const Ref<AudioSource> source = holder->Get<AudioSource>();
        ASSERT_TRUE(source && source->Clip()) << name;
        EXPECT_GT(source->Clip()->Length(), 0) << name;
    }
}

TEST_F(MenuServicesTest, TheQualityStartsAtWhatTheMemoryAllowsAndHighIsLoweredToIt) {
    // Builds the settings panel anew as on a device with this much memory, and returns the marks
    // that are lit. The memory is set before the panel is built, and the old panel is removed
    // first so that At finds the new one.
    const auto openSettings = [&](int megabytes) {
        Game();
        platform::Services::GetDevice().facts.memoryMegabytes = megabytes;
        DestroyNow(At("Settings"));
        Build(R"(<Node name="Settings">
          <GraphicsQualityChoice>
            <m_QualitySetting_Low go_Ratiobutton="@Low" txt="@Low" btn="@Low"/>
            <m_QualitySetting_Mid go_Ratiobutton="@Mid" txt="@Mid" btn="@Mid"/>
            <m_QualitySetting_High go_Ratiobutton="@High" txt="@High" btn="@High"/>
          </GraphicsQualityChoice>
          <Repeat each="Low Mid High"><Node name="$item"><Label/><Button/></Node></Repeat>
        </Node>)");
        return Shown("Low Mid High");
    };
    EXPECT_EQ(openSettings(5100), "High");
    EXPECT_EQ(Quality::level, QualityLevel::Simple);
    EXPECT_TRUE(GameData::ambienceObjEnabled);

    EXPECT_EQ(openSettings(4000), "Mid");
    // Choice 2 on a device with 4000 MB ends at Fast, not at the level of a stronger device.
    At("Settings")->Send("OnClick_QualitySetting", {"2"});
    EXPECT_EQ(Shown("Low Mid High"), "");
    EXPECT_EQ(Quality::level, QualityLevel::Fast);

    At("Settings")->Send("OnClick_QualitySetting", {"0"});
    // The stored choice wins over the memory: 8000 MB would allow more, yet the panel opens at
    // Low.
    EXPECT_EQ(openSettings(8000), "Low");
    EXPECT_FALSE(GameData::AudienceAnimationEnabled);
}

TEST_F(MenuServicesTest, StepsShowTheirStartAtOnceAndAReplayEndsTheEarlierRun) {
    Build(R"(<Node><Canvas/><Node name="Box" size="10"><Image/></Node></Node>)");
    const Ref<ui::Rect> box = ui::Rect::Of(At("Box"));
    // The move waits one second and then runs from 100 to 200 in another. The second step would
    // last nine seconds, so a finish soon after the move shows that it was skipped.
    const AnimData steps[] = {
        {.animType = CustomAnimatorTool::AnimType::MovePos,
         .ease = Ease::Linear,
         .startAt = 1,
         .duration = 1,
         .targetObject_MovePos = box,
         .canChangeStartingPos = true,
         .startValue_Pos = {100, 0},
         .targetValue_Pos = {200, 0}},
        {.title = "a fade without a target is skipped", .duration = 9},
    };
    tween::Sequence sequence;
    int finished = 0;
    for (int run = 0; run < 2; ++run) {
        CustomAnimatorTool::PlaySteps(sequence, box, steps).OnComplete([&] { ++finished; });
        // The start value applies at once, although the step itself begins a second later.
        EXPECT_EQ(box->AnchoredPosition().x, 100);
        RunFor(1.5f);
        // At 1.5 s the move is half done: 100 + 0.5 * 100 = 150.
        EXPECT_NEAR(box->AnchoredPosition().x, 150, 2);
    }
    RunFor(1);
    // The second run replaced the first at 1.5 s, before its end at 2 s, so only one completion is
    // counted. A first run left alive would have made it two.
    EXPECT_EQ(finished, 1);
}

TEST_F(MenuServicesTest, LoopingMotionsRunOnlyWhileShown) {
    for (const char* motion :
         {"<Bounce/>", "<PunchTween/>", "<PressButtonTween/>", R"(<Rotator offset="0 0 360"/>)",
          R"(<RoundedPulseEffect image="@."/>)", R"(<ShineEffect shine="@." EndPos="90 0"/>)",
          R"(<ColorChanger image="@." colors="#F00000, #00F000, #0000F0" duration="9"/>)"}) {
        SCOPED_TRACE(motion);
        Build(fmt::format(R"(<Node name="Moving" size="10"><Image/>{}</Node>)", motion));
        const Ref<Node> node = At("Moving");
        const auto moves = [&] {
            // Matrix and colour are compared together, so that one check serves the motions that
            // move the node and the one that changes its colour.
            const auto look = [&] {
                return std::pair(node->WorldMatrix(), node->Get<ui::Image>()->GetColor());
            };
            const auto before = look();
            RunFor(0.13f);
            return look() != before;
        };
        // Several seconds pass first, so that a motion that plays once and stops would be caught.
        RunFor(5.3f);
        EXPECT_TRUE(moves());
        node->SetActive(false);
        EXPECT_FALSE(moves());
        // The next round builds a node of the same name, which At must not confuse with this one.
        DestroyNow(node);
    }
}

TEST_F(MenuServicesTest, AnInlinePictureIsDrawnAndNotSpelledOut) {
    Build(
        R"(<Node name="Price"><Label style="body"/><ImageInTMPHelper spriteSheetName="icons" spriteIndex="3"/></Node>)");
    The<ImageInTMPHelper>()->SetText("50");
    // The label's text holds the picture as a tag before the words, while its plain text leaves
    // the tag out.
    EXPECT_EQ(The<ui::Label>()->Text(), "<sprite=\"icons\" index=3> 50");
    EXPECT_FALSE(text::Contains(The<ui::Label>()->PlainText(), "sprite"));
}

TEST_F(MenuServicesTest, AnAddedSceneCallsBackOnlyIfItLoads) {
    Build("<Node><AddressableLoader/></Node>");
    int loaded = 0;
    // The first key names no scene and must not call back, so the count of one comes from the
    // second.
    for (const char* key : {"Stadium/Nowhere", "Kit/Showcase"}) {
        AddressableLoader::Instance()->LoadScene(key, [&] { ++loaded; });
        Step(3);
    }
    EXPECT_EQ(loaded, 1);
    AddressableLoader::Instance()->Unload_Scene();
    Step();
    EXPECT_FALSE(scenes::IsLoaded("Kit/Showcase"));
}

TEST_F(MenuServicesTest, TheMatchLoadsOnlyOnceTheBarIsFull) {
    // An empty scene takes the place of the match, so the test covers the loading screen alone.
    files::Write(data.path / "match/scenes/GameScene.xml", "<Scene/>");
    resources::Mount(data.path / "match");
    // After 2.5 s the loading scene is still up, and the match must follow within another 0.5 s. A
    // match that opened as soon as its small scene was ready would fail the first check.
    Drive("scene SceneLoadingMatch\nwait 2.5");
    EXPECT_EQ(scenes::Current(), "SceneLoadingMatch");
    Drive("wait scene GameScene 0.5");
    EXPECT_EQ(Time::Scale(), GameData::DEFAULT_TIME_SCALE);
    // The folder is unmounted while it still exists, since the fixture deletes it afterwards.
    resources::Unmount(data.path / "match");
}

}  // namespace
}  // namespace game
