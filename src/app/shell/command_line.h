#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <glm/glm.hpp>

#include "app/shell/application.h"
#include "engine/assets/resources.h"
#include "engine/core/text.h"

/// What the programs that run the game have in common.
namespace app {

inline void AddGameFlags(CLI::App& flags, Application::Options& options, glm::ivec2& size) {
    static constexpr int kSmallestSide = 64, kLargestSide = 8192;
    const auto readSize = [&size](const std::string& text) {
        const std::vector<std::string> sides = engine::text::Split(text, "x");
        for (int i = 0; i < 2; ++i) {
            size[i] = sides.size() == 2 ? engine::text::ToInt(sides[i]).value_or(0) : 0;
            if (size[i] < kSmallestSide || size[i] > kLargestSide) {
                throw CLI::ValidationError("--size", "give a width and a height, such as 1280x720");
            }
        }
    };
    flags.set_version_flag("--version", "Orvanta Cricket " ORVANTA_VERSION);
    flags.add_option("--server", options.serverUrl, "Play on this server (default: embedded)")
        ->type_name("URL");
    flags.add_option("--data-dir", options.dataFolder, "Keep the player's data here")
        ->type_name("DIR");
    flags
        .add_option_function<std::string>("--size", readSize,
                                          "In pixels (default: 1280x720, or what fits the display)")
        ->type_name("WxH");
    flags
        .add_option_function<uint64_t>(
            "--seed",
            [&options](uint64_t seed) {
                options.seed = seed;
                options.seedTheServer = true;
            },
            "Fix the game's chance, and the embedded server's")
        ->type_name("N");
    flags.add_option("--link", options.link, "Start as if opened by this link")->type_name("URL");
    flags.add_flag("--classic", options.classic,
                   "After signing in, open the single-player game: net practice, quick matches");
}

/// What `--scene` says of itself in the help.
inline constexpr auto kSceneHelp =
    "Start in this scene, past the sign-in; with --classic, sign in first and then open it in "
    "place of the title screen. `--scene list` names every scene it takes";

/// Every scene that `--scene` takes, by the name that it takes, sorted. The problem screen is not
/// one: it says only what stopped the game, and opened by name it would have nothing to say.
inline std::vector<std::string> SceneNames() {
    std::vector<std::string> names = engine::resources::ListIn("scenes", "", ".xml");
    std::erase(names, game::ProblemScreen::kScene);
    return names;
}

/// For `--scene list`: prints the name of every scene, one to a line, and says so.
inline bool ListScenes(const std::string& scene) {
    if (scene != "list") return false;
    for (const std::string& name : SceneNames()) fmt::print("{}\n", name);
    return true;
}

/// Throws for a scene that `--scene` does not take, as `SceneNames` leaves it out.
inline void RefuseToStartIn(const std::string& scene) {
    if (scene != game::ProblemScreen::kScene) return;
    throw std::runtime_error(fmt::format(
        "{} opens by itself when the game cannot go on, to say why; `--scene list` names the "
        "scenes to start in",
        scene));
}

/// Where `--scene NAME` leads. Alone, the game starts in that scene, past the sign-in and signed
/// out. With `--classic` the player signs in first, as always, and lands there in place of the
/// title screen.
inline void StartIn(const std::string& scene, Application::Options& options) {
    RefuseToStartIn(scene);
    if (scene.empty()) return;
    (options.classic ? options.sceneAfterSignIn : options.firstScene) = scene;
}

/// Reads the flags and runs `body`. Whatever goes wrong gives one line and a non-zero result.
inline int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<int()>& body) {
    try {
        flags.parse(argc, argv);
        return body();
    } catch (const CLI::Success& helpOrVersion) {
        return flags.exit(helpOrVersion);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", flags.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
