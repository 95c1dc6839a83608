#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui
namespace platform {
struct StorageTrouble;
}  // namespace platform

namespace game {

/// The screen on which the game ends when it cannot go on: its own files are damaged, or the
/// player's folder cannot keep what he does. It says what is wrong and what mends it, and quits.
class ProblemScreen : public Behaviour {
public:
    static constexpr auto kScene = "SceneProblem";

    struct Reason {
        std::string title, text;
        /// One line for the log and the terminal.
        std::string line;
    };

    /// Loads the screen, and no scene after it.
    static void Show(Reason reason);
    /// The reason that the screen shows, once Show has been called.
    static const Reason& Shown();

    /// `file` is named below the content; empty when the content is missing as a whole.
    static Reason DamagedGameFiles(const std::string& file, const std::string& problem);
    static Reason FolderTrouble(const platform::StorageTrouble& trouble,
                                const std::string& problem);
    /// The user's folders are nowhere to be found: `problem` says why.
    static Reason NoFolder(const std::string& problem);

    void OnClick_Quit();

private:
    void Awake() override;

    Ref<ui::Label> titleText;
    Ref<ui::Label> bodyText;

    REFLECT(ProblemScreen, titleText, bodyText, OnClick_Quit);
};

}  // namespace game
