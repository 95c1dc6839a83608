/*
 * Sets up the session store and the backend client in a small node tree, so that a test can call
 * backend operations against a server and look at the popups and log lines that come of them.
 * StartBackend has to run first, because the accessors and the popup helpers reach into nodes that
 * it builds. Ask then turns an operation with a callback into a plain call, by running the game
 * until the callback has come. The destructor takes back the log listener and the mounted folder,
 * which would otherwise outlast the test.
 */
#pragma once

#include <mutex>

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/store/data_bank_manager.h"
#include "support/services_test.h"

namespace game {

/// The session store and the backend client under a bare overlay. The scenes that they load are
/// empty, and the log is kept in `logged`.
class BackendTest : public ServicesTest {
protected:
    // The listener holds `this` and writes to members, and the mount points at a folder that a
    // member owns. Both must go here, since the members are destroyed right after this body.
    ~BackendTest() override {
        log::SetListener({});
        resources::Unmount(emptyScenes.path);
    }

    // The order counts: the listener comes first to catch what is logged during the start, and the
    // empty scenes are mounted before the services, so that a scene loaded early is already found.
    void StartBackend(const std::string& serverUrl, const std::string& link = {}) {
        log::SetListener([this](log::Level, std::string_view line) {
            // Log lines may come from other threads than the test's, which reads the same text
            // through Logged().
            const std::lock_guard lock(logMutex);
            logged.append(line) += '\n';
        });
        // Every scene that a test's operations load needs its name here; the file has no nodes, so
        // loading it adds nothing to the overlay.
        for (const std::string scene :
             {"AuthenticationScene", "MainScene_NFTMode", "OneVsOne", "GameScene"}) {
            files::Write(emptyScenes.path / "scenes" / (scene + ".xml"), "<Scene/>");
        }
        resources::Mount(emptyScenes.path);
        StartServices(serverUrl, link);
        Build(kOverlay);
    }

    static ServerManager& Backend() { return *ServerManager::Instance; }
    static DataBankManager& Store() { return *DataBankManager::Instance(); }

    /// Runs an operation with a callback after its arguments, and gives what that got.
    template <class Answer = APIResponse, class Operation, class... Arguments>
    Answer Ask(Operation operation, const Arguments&... arguments) {
        Pending<Answer> answer;
        // `operation` is a ServerManager member function, or a callable that takes the manager
        // first. `answer` goes in as its last argument, the callback, and is ready once that has
        // been called.
        std::invoke(operation, Backend(), arguments..., answer);
        // The answer arrives only while the game is being run, so waiting without this would never
        // end. An operation may put up a popup instead of answering, which is why the exception
        // carries the popup's header and the log.
        if (!RunOnlineUntil([&] { return answer.IsReady(); }, 5)) {
            throw std::runtime_error("no answer; popup: " + Popup() + "\n" + Logged());
        }
        return answer.await_resume();
    }

    void GoTo(std::string_view scene) {
        scenes::Load(scene);
        Step(2);
    }

    // True only if the node and all its parents are active. The path must exist in the overlay, as
    // the node is used unchecked.
    static bool Showing(std::string_view path) { return NodeAt(path)->ActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) {
        return NodeAt(path)->Get<ui::Label>()->Text();
    }

    /// The header of the generic popup; empty while it is hidden.
    static std::string Popup() { return Showing("Popup") ? TextOf("Popup/Header") : ""; }

    // Calls the button's handler directly, without looking whether the popup is shown, so check
    // Popup() first. The half second afterwards lets what the answer sets off get under way before
    // the test looks.
    void AnswerPopup(bool yes = true) {
        yes ? GenericPopup::instance->YesButtonClicked()
            : GenericPopup::instance->NoButtonClicked();
        RunOnlineFor(0.5f);
    }

    // Returns a copy made under the lock, so the caller can search it while further lines are
    // logged.
    std::string Logged() {
        const std::lock_guard lock(logMutex);
        return logged;
    }

private:
    // The helpers above look up "Popup" and "Popup/Header", so renaming those nodes breaks them.
    // The panels start inactive, which is what makes Popup() empty at first. GenericPopup sits on
    // the parent "Popups", which stays active while the popup itself is hidden. A Repeat makes one
    // node per word: "Yes No Close" gives three buttons, which the "@Yes", "@No" and "@Close"
    // references name.
    static constexpr const char* kOverlay = R"xml(
      <Node name="Store"><DataBankManager/></Node>
      <Node name="Backend">
        <Canvas/>
        <ServerManager _dataLoadingPanel="auto" _noInternetPopup="auto" _toast="auto"
                       _accountBlockedPopup="auto" _updatePopup="auto" _PrizePoolPopup="@Prizes"
                       stumpLoadingPanel="@Stumps" circleLoadingPanel="@Circle"/>
        <Repeat each="Prizes Stumps Circle"><Node name="$item" active="false"/></Repeat>
        <Node name="Loading" active="false">
          <SceneLoadingPanel bg="@Bar" loadingBarSlider="@Bar" _loadingPercentageText="@Percent"
                             _tipsText="@Tip"/>
          <Node name="Bar"><Slider/></Node>
          <Repeat each="Percent Tip"><Node name="$item"><Label/></Node></Repeat>
        </Node>
        <Node name="NoInternet" active="false">
          <NoInternetPopup normalPopup="@Look"/><Node name="Look"/>
        </Node>
        <Node name="Toast" active="false" pos="0 120">
          <Toast _messageText="@." _rectTransform="@."/><Label/>
        </Node>
        <Node name="Blocked" active="false">
          <AccountBlockedPopup _contentText="@." btn_claimFile="@."/><Label/><Button/>
        </Node>
        <Node name="Update" active="false">
          <UpdatePopup _titleText="@Title" _contentText="@Text" _okButtonText="@Ok"/>
          <Repeat each="Title Text Ok"><Node name="$item"><Label/></Node></Repeat>
        </Node>
        <Node name="Popups">
          <GenericPopup baseObject="@Popup">
            <normalPopupReference popup="@Popup" anim="@Popup" okButton="@Yes" noButton="@No"
                                  closeButton="@Close" headerText="@Header" contentText="@Content"
                                  okButtonText="@Yes" noButtonText="@No"/>
          </GenericPopup>
          <Node name="Popup" active="false">
            <PanelZoomAnimation/>
            <Repeat each="Header Content"><Node name="$item"><Label/></Node></Repeat>
            <Repeat each="Yes No Close"><Node name="$item"><Label/><Button/></Node></Repeat>
          </Node>
        </Node>
      </Node>)xml";

    TemporaryFolder emptyScenes;
    std::mutex logMutex;
    std::string logged;
};

}  // namespace game
