#pragma once

#include "app/shell/application.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/foundation/storage/my_xml_prefs.h"
#include "game/prelude.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace game {

/// The home of the classic game in its real scene, on a fresh data folder, with the starting
/// coins and tokens. `Stub` adds an empty scene of that name, as if that mode were built.
class ClassicTest : public GameTest {
protected:
    static constexpr int kCoins = 100000, kTokens = 100;

    ClassicTest() { options.game.firstScene = "SceneHome"; }
    ~ClassicTest() override { engine::resources::Unmount(stubs.path); }

    void Open() {
        Game();
        MyXMLPrefs::SavePrefsCoins(kCoins);
        MyXMLPrefs::SavePrefsTokens(kTokens);
        Step(3);
        // The first visit's greeting and wheel.
        At("PanelPopup")->SetActive(false);
        At("SpinPanel")->SetActive(false);
        Step();
    }
    /// As the player comes: signed in as a guest through the title screen, so that the session's
    /// shared popup is there to tell what is still to come.
    void OpenSignedIn() {
        options.game.firstScene = std::string(app::Application::kFirstScene);
        options.game.classic = true;
        DriveFile("steps/open_login.drive");
        Drive(
            "tap Login/Guest\nwait control \"ACCEPT\"\ntap \"ACCEPT\"\n"
            "wait scene SceneTitleSplash\ntap Play\nwait scene SceneHome\nwait 0.5");
        At("PanelPopup")->SetActive(false);
        At("SpinPanel")->SetActive(false);
        Step();
    }
    void Stub(const std::string& scene) {
        std::filesystem::create_directories(stubs.path / "scenes");
        engine::files::Write(stubs.path / "scenes" / (scene + ".xml"),
                             "<Scene><Node name='Stub'/></Scene>");
        engine::resources::Mount(stubs.path);
    }

    static Ref<Node> At(std::string_view path) { return FindNode(path, Inactive::Include); }
    static bool Visible(std::string_view path) { return At(path)->ActiveInHierarchy(); }
    static std::string TextAt(std::string_view path) { return At(path)->Get<ui::Label>()->Text(); }
    static int Coins() { return MyXMLPrefs::GetPrefsCoins(); }
    static int Tokens() { return MyXMLPrefs::GetPrefsTokens(); }

private:
    TemporaryFolder stubs;
};

}  // namespace game
