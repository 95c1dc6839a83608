/*
 * Runs the game in a window: the flags fill the options, from which the window is made first and
 * the application second, and a loop then steps and draws the world until it is asked to quit. The
 * application owns the world, and the loop reaches the renderer through `World::Get`, so the
 * application must exist before a frame is drawn. The exit status tells whether the game ended on
 * a problem.
 */
#include <iostream>
#include <random>

#include "app/shell/command_line.h"
#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/render/render_system.h"
#include "engine/scene/scenes.h"
#include "platform/window/window.h"

namespace {

using Clock = std::chrono::steady_clock;

void RunFrames(app::Application& game, platform::Window& window, bool firstFrameOnly) {
    Clock::time_point last = Clock::now();
    while (!game.GetWorld().QuitRequested()) {
        window.PollEvents();
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous frame's time while storing this one's, so time spent
        // drawing or waiting counts in the next step.
        game.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        if (!window.IsMinimised()) {
            engine::World::Get<engine::RenderSystem>().Draw();
            window.Present();
        }
        if (firstFrameOnly) {
            std::cout << "first frame shown" << std::endl;
            return;
        }
        if (const int rate = engine::Time::targetFrameRate; rate > 0) {
            // Counted from the frame's start, so the work comes out of the wait: at 50 frames a
            // second, 14 ms of work leave 6 ms of the 20.
            const Clock::time_point next = now + Clock::duration(std::chrono::seconds(1)) / rate;
            window.WaitForEvents(std::chrono::duration<double>(next - Clock::now()).count());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::Application::Options options{.seed = std::random_device()()};
    platform::Window::Options windowOptions{.title = "Orvanta Cricket"};
    CLI::App flags("Orvanta Cricket", "orvanta");
    app::AddGameFlags(flags, options, windowOptions.size);
    flags.add_flag("--fullscreen", windowOptions.fullscreen, "Fill the display");
    std::string scene;
    flags.add_option("--scene", scene, app::kSceneHelp)->type_name("NAME");
    bool firstFrameOnly = false;
    flags.add_flag("--first-frame", firstFrameOnly, "Show one frame, say so and quit");

    return app::RunProgram(flags, argc, argv, [&] {
        if (app::ListScenes(scene)) return EXIT_SUCCESS;
        app::StartIn(scene, options);
        windowOptions.fitDisplay = flags.count("--size") == 0;
        platform::Window window(windowOptions);
        app::Application game(options);
        window.Connect();
        engine::World::Get<engine::AudioSystem>().Open(engine::AudioOutput::Speakers);
        RunFrames(game, window, firstFrameOnly);
        return game.Problem() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
}
