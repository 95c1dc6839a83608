#pragma once

#include "engine/core/json_records.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/net/api_response.h"
#include "game/session/store/data_bank_manager.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace game {

/// A guest who is past the tutorial, in the real scenes.
class HomeTest : public GameTest {
protected:
    /// Signs in, and closes whatever the home screen opens by itself.
    void GoHome() {
        SignIn();
        DriveFile("steps/settle_home.drive");
    }

    /// Signs in, and leaves the home scene for one that holds only that prefab.
    void Stage(const std::string& prefab) {
        GoHome();
        for (const char* root : {"/Canvas", "/Managers"}) DestroyNow(At(root));
        Build(R"(<Node name="Stage"><Canvas/><Node prefab=")" + prefab + R"("/></Node>)");
        Step(2);
    }

    static DataBankManager& Store() { return *DataBankManager::Instance(); }
    static Ref<Node> At(std::string_view path) { return FindNode(path, Inactive::Include); }
    static bool Visible(std::string_view path) { return At(path)->ActiveInHierarchy(); }
    static std::string TextAt(std::string_view path) { return At(path)->Get<ui::Label>()->Text(); }
    static bool Usable(std::string_view path) { return At(path)->Get<ui::Button>()->IsUsable(); }
    static bool IsBusy() { return FindNode("StumpLoader") != nullptr; }

    /// The server's time that many seconds from now.
    static std::string In(double seconds) {
        return Store().GetServerTime().AddSeconds(seconds).ToString();
    }

    template <class Record>
    static APIResponse Reply(const Record& record) {
        return APIResponse(false, {}, json::Write(record));
    }
};

}  // namespace game
