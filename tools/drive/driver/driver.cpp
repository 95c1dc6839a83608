/*
 * Runs scripts line by line: `RunFile` keeps the stack of running scripts, `RunLines` reads the
 * lines and puts the place in front of failures, and `RunCommand` looks the first word up in a
 * table and calls the member for it. `include` leads back into `RunFile`, so scripts nest.
 * Relative paths in `include` and `mount` depend on that stack, so a script must be popped when it
 * fails as well as when it ends.
 */
#include "drive/driver/driver.h"

#include "drive/driver/sight.h"

#include <fstream>
#include <ostream>

#include "drive/driver/bot_match.h"
#include "engine/assets/resources.h"
#include "engine/core/enums.h"
#include "engine/core/files.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace drive {

// The random choices start from the game's own seed. `bat`, `nets` and `monkey` all draw from this
// one generator, so an extra draw in one shifts the choices of those after it.
Driver::Driver(const Options& options, std::ostream& output)
    : SteppedGame(options), output(output), monkeyChance(options.game.seed) {}

void Driver::MissetClock(Arguments& arguments) {
    ShiftDeviceClock(arguments.Number());
}

void Driver::AdvanceClock(Arguments& arguments) {
    constexpr int kHoursADay = 24;
    const float hour = arguments.Number();
    // The last test refuses 7.5, and also NaN, which passes the two before it.
    if (hour < 0 || hour >= kHoursADay || hour != std::floor(hour))
        throw Failure("an hour is a whole number from 0 to 23");
    AdvanceClockToHour(static_cast<int>(hour));
}

void Driver::ChangeSetting(Arguments& arguments) {
    const std::string key = arguments.Word();
    platform::Prefs::SetInt(key, static_cast<int>(arguments.Number()));
}

void Driver::RunCommand(std::string_view line) {
    static const std::map<std::string, void (Driver::*)(Arguments&)> kCommands{
        {"drag", &Driver::Drag},
        {"include", &Driver::Include},
        {"key", &Driver::Key},
        {"monkey", &Driver::TapAtRandom},
        {"mount", &Driver::Mount},
        {"quality", &Driver::SetQuality},
        {"scene", &Driver::Scene},
        {"screen", &Driver::DescribeScreen},
        {"where", &Driver::DescribeControl},
        {"shot", &Driver::Shot},
        {"stats", &Driver::ReportStats},
        {"tap", &Driver::Tap},
        {"type", &Driver::Type},
        {"wait", &Driver::Wait},
        {"bat", &Driver::Bat},
        {"nets", &Driver::PlayNets},
        {"match", &Driver::Match},
        {"speed", &Driver::Speed},
        {"account", &Driver::ChangeAccount},
        {"restart", &Driver::Restart},
        {"classic", &Driver::Classic},
        {"wallet", &Driver::CheckWallet},
        {"misset", &Driver::MissetClock},
        {"clock", &Driver::AdvanceClock},
        {"setting", &Driver::ChangeSetting},
    };
    Arguments arguments(line);
    // Blank lines and lines with only a comment have no words.
    if (arguments.Empty()) return;
    const auto command = kCommands.find(arguments.Word());
    if (command == kCommands.end()) throw Failure("there is no such command");
    (this->*command->second)(arguments);
    // Runs after the command, so a word too many fails the line although the command has already
    // acted.
    arguments.ExpectEnd();
}

void Driver::Match(Arguments& arguments) {
    EnterBotMatch(*this, arguments.Word());
}

void Driver::RunLines(std::istream& lines, std::string_view name) {
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunCommand(line);
        } catch (const std::exception& error) {
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
        }
    }
}

void Driver::RunFile(const std::filesystem::path& file) {
    std::ifstream lines(file);
    if (!std::filesystem::is_regular_file(file) || !lines)
        throw Failure("cannot read " + file.string());
    // The canonical form makes two spellings of one file equal. The whole stack is searched, so a
    // loop through other scripts is caught too, while including a file twice in a row is allowed.
    const std::filesystem::path script = std::filesystem::canonical(file);
    if (std::ranges::count(scripts, script) > 0) throw Failure("the script includes itself");
    scripts.push_back(script);
    try {
        RunLines(lines, file.filename().string());
    } catch (const Failure&) {
        // `RunLines` turns standard exceptions into a `Failure`, so this one handler pops the
        // script for them all.
        scripts.pop_back();
        throw;
    }
    scripts.pop_back();
}

std::filesystem::path Driver::Resolve(const std::string& path) const {
    return scripts.empty() ? std::filesystem::absolute(path) : scripts.back().parent_path() / path;
}

void Driver::Answer(const engine::json::Value& answer) {
    output << answer.Dump() << std::endl;
}

void Driver::Classic(Arguments&) {
    OpenClassicAfterSignIn();
}

void Driver::Speed(Arguments& arguments) {
    SetSpeed(arguments.Number());
}

void Driver::Include(Arguments& arguments) {
    constexpr int kMostRepeats = 100;
    const std::filesystem::path file = Resolve(arguments.Word());
    if (!arguments.Take("while")) return RunFile(file);
    const auto control = sight::ControlName::Read(arguments);
    for (int repeats = 0; control.Find(); ++repeats) {
        // The control is looked for before each run, so the script may not run at all. If it is
        // still there after 100 runs, this throws instead of starting another.
        if (repeats == kMostRepeats) throw Failure("the control never goes away");
        RunFile(file);
    }
}

void Driver::Mount(Arguments& arguments) {
    const std::filesystem::path folder = Resolve(arguments.Word());
    if (!std::filesystem::is_directory(folder)) throw Failure("there is no such folder");
    engine::resources::Mount(folder);
}

void Driver::Scene(Arguments& arguments) {
    const bool additive = arguments.Take("add");
    OpenScene(arguments.Word(), additive);
}

void Driver::OpenScene(const std::string& name, bool additive) {
    namespace scenes = engine::scenes;
    if (!scenes::Exists(name)) throw Failure("there is no scene " + name);
    if (additive) {
        const auto loading = scenes::LoadAsync(name, scenes::Mode::Additive);
        if (!RunUntil([&] { return loading->done; }, 10)) throw Failure(name + " did not load");
    } else {
        scenes::Load(name);
        Step();
    }
}

void Driver::SetQuality(Arguments& arguments) {
    const auto level = engine::enums::Parse<engine::QualityLevel>(arguments.Word(), true);
    if (!level) throw Failure("the levels are Fastest, Fast and Simple");
    engine::Quality::level = *level;
}

void Driver::Shot(Arguments& arguments) {
    // Unlike the paths of `include` and `mount`, this one is relative to the working folder even
    // inside a script.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Word());
    if (const auto picture = TakeShot()) engine::files::Write(file, picture->EncodePng());
}

void Driver::ReportStats(Arguments& arguments) {
    arguments.Take("reset") ? ResetStats() : Answer(Stats());
}

}  // namespace drive
