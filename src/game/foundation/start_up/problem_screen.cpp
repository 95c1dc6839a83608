/*
 * Ends the game on a scene that explains why it cannot go on. A builder turns the failure into a
 * Reason; Show logs it, stores it and loads the scene, whose Awake copies the title and text into
 * the labels. The reason lives in one static slot, which carries it from the code that failed to
 * the node of the new scene. Without a Show beforehand the labels would get empty text.
 */
#include "game/foundation/start_up/problem_screen.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "platform/storage/storage_trouble.h"

namespace game {

REGISTER(ProblemScreen);

namespace {

// Finishes a sentence that the texts below begin, hence the small first letter and the full stop.
constexpr auto kOtherFolder =
    "or start it with --data-dir DIR to keep your progress in another folder.";

// Built on first use with empty strings, and overwritten by each Show.
ProblemScreen::Reason& TheReason() {
    static ProblemScreen::Reason reason;
    return reason;
}

}  // namespace

void ProblemScreen::Show(Reason reason) {
    // Logged first, because the move below leaves the strings of `reason` unspecified.
    log::Error("{}", reason.line);
    TheReason() = std::move(reason);
    // Comes after the reason is stored, since Awake reads it from there.
    scenes::LoadLast(kScene);
}

const ProblemScreen::Reason& ProblemScreen::Shown() {
    return TheReason();
}

// `problem` goes only to the log line. The player reads `file`, or the content folder when `file`
// is empty: "a.png" gives "The game's own file a.png is damaged."
ProblemScreen::Reason ProblemScreen::DamagedGameFiles(const std::string& file,
                                                      const std::string& problem) {
    // Tidies only the text of the path, "bin/../content" to "content", without looking at the
    // disk, so it works for a folder that is missing.
    const std::string content = engine::paths::Content().lexically_normal().string();
    const std::string what = file.empty()
                                 ? fmt::format("The game's own files are missing from {}.", content)
                                 : fmt::format("The game's own file {} is damaged.", file);
    return {.title = "The game's files are damaged",
            .text = fmt::format("{} The game cannot go on without it.\nTo mend it, build the "
                                "game again, or install it again. Your progress is kept apart "
                                "from these files, and none of it is lost.",
                                what),
            .line = fmt::format("the game's own files are damaged: {}", problem)};
}

ProblemScreen::Reason ProblemScreen::FolderTrouble(const platform::StorageTrouble& trouble,
                                                   const std::string& problem) {
    const std::string folder = trouble.folder.lexically_normal().string();
    // A full disk has a cure of its own, freeing space; every other kind falls through to the text
    // below, which quotes the trouble's reason.
    if (trouble.kind == platform::StorageTrouble::Kind::Full) {
        return {.title = "The disk is full",
                .text = fmt::format("The disk that holds your progress, {}, is full, so the "
                                    "game cannot save and cannot start. Nothing saved before is "
                                    "lost.\nFree some space on it and start the game again, {}",
                                    folder, kOtherFolder),
                .line = fmt::format("the disk that holds {} is full: {}", folder, problem)};
    }
    return {.title = "Your progress cannot be saved",
            .text = fmt::format("The game keeps your progress in {}, and that folder cannot be "
                                "written ({}).\nMake it writable and start the game again, {}",
                                folder, trouble.reason, kOtherFolder),
            .line = fmt::format("{} cannot be written: {}", folder, problem)};
}

// There is no folder to name here, so `problem` is the whole log line.
ProblemScreen::Reason ProblemScreen::NoFolder(const std::string& problem) {
    return {.title = "Your progress cannot be saved",
            .text = fmt::format("The game cannot tell where to keep your progress: neither HOME "
                                "nor XDG_DATA_HOME names a folder.\nSet one of them and start the "
                                "game again, {}",
                                kOtherFolder),
            .line = problem};
}

void ProblemScreen::Awake() {
    titleText->SetText(TheReason().title);
    bodyText->SetText(TheReason().text);
}

void ProblemScreen::OnClick_Quit() {
    World::Current().RequestQuit();
}

}  // namespace game
