/*
 * Turns the command line into options for a stepped game, then either plays a script of commands
 * through a Driver or checks the scenes, and gives an exit code. The work is done in the lambda
 * handed to RunProgram, where order matters: extra content is mounted before a scene name is
 * looked up, and the Driver is built before both the check and the script. Bad requests leave the
 * lambda as a thrown drive::Failure.
 */
#include <iostream>

#include "app/shell/command_line.h"
#include "drive/driver/driver.h"
#include "engine/assets/resources.h"
#include "engine/core/paths.h"
#include "engine/scene/scene_check.h"
#include "engine/scene/scenes.h"

namespace {

int CheckScenes() {
    // What the game would download is checked too, in its unpacked form.
    std::error_code none;
    // With an error_code given, a missing bundles folder makes an empty loop in place of an
    // exception, so content without bundles can still be checked.
    for (const auto& bundle :
         std::filesystem::directory_iterator(engine::paths::Content() / "bundles", none)) {
        engine::resources::Mount(bundle);
    }
    const std::vector<std::string> problems = engine::CheckScenes();
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    using Drawing = drive::SteppedGame::Drawing;
    drive::SteppedGame::Options options;
    std::string script, scene;
    std::vector<std::string> contentFolders;
    bool check = false;

    CLI::App flags("Plays Orvanta Cricket by a script: see docs/driver.md", "orvanta-drive");
    app::AddGameFlags(flags, options.game, options.size);
    flags.add_option("script", script, "A file of commands, or - for standard input");
    flags.add_flag_callback("--no-render", [&] { options.drawing = Drawing::Never; }, "Never draw");
    flags.add_flag_callback(
        "--shots-only", [&] { options.drawing = Drawing::ShotsOnly; }, "Draw only for a shot");
    flags.add_option("--speed", options.speed, "Pace the clock at this many times real time")
        ->check(CLI::PositiveNumber);
    flags.add_option("--scene", scene, app::kSceneHelp)->type_name("NAME");
    // Each --content takes exactly one folder and may be repeated. Without allow_extra_args(false)
    // the vector would swallow the words after it, and in "--content extra play.txt" the script's
    // name would be taken for a folder.
    flags.add_option("--content", contentFolders, "Mount more content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    flags.add_option("--newcomer-matches", options.game.newcomerMatches,
                     "The stadium matches that a new account starts with");
    flags
        .add_option("--newcomer-level", options.game.newcomerLevel,
                    "The level that a new account starts at")
        ->check(CLI::PositiveNumber);
    flags.add_flag("--check", check, "Check every scene and prefab, in place of a script");

    return app::RunProgram(flags, argc, argv, [&] {
        if (app::ListScenes(scene)) return EXIT_SUCCESS;
        if (script.empty() && !check)
            throw drive::Failure("name a script, or - for standard input");
        for (const std::string& folder : contentFolders) {
            engine::resources::Mount(std::filesystem::absolute(folder));
        }
        app::RefuseToStartIn(scene);
        // A classic game gets its scene through the options, so this must come before the Driver
        // takes them; any other game has it opened on the finished Driver below.
        if (options.game.classic) app::StartIn(scene, options.game);
        drive::Driver driver(options, std::cout);
        if (check) return CheckScenes();
        if (const std::string& after = options.game.sceneAfterSignIn;
            !after.empty() && !engine::scenes::Exists(after)) {
            throw drive::Failure("there is no scene " + after);
        }
        if (!scene.empty() && !options.game.classic) driver.OpenScene(scene);
        script == "-" ? driver.RunLines(std::cin, "input") : driver.RunFile(script);
        return EXIT_SUCCESS;
    });
}
