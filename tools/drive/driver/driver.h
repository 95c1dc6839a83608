#pragma once

#include <iosfwd>

#include "drive/driver/arguments.h"
#include "drive/driver/stepped_game.h"
#include "engine/core/random.h"

namespace drive {

/// Plays the game by the commands of docs/driver.md, only through pointer and key events.
class Driver : public SteppedGame {
public:
    /// The answers of `screen` and `stats` go to `output`, a line each.
    Driver(const Options& options, std::ostream& output);

    /// These throw `Failure`, naming the line.
    void RunLines(std::istream& lines, std::string_view name);
    void RunFile(const std::filesystem::path& file);

    /// Starts afresh in a scene, or adds one to what is loaded.
    void OpenScene(const std::string& name, bool additive = false);
    /// In the engine's screen pixels, from the bottom left.
    void TapAt(engine::Vec2 point);

private:
    void RunCommand(std::string_view line);

    // The commands; `RunCommand` has their table.
    void Wait(Arguments& arguments);
    void Include(Arguments& arguments);
    void Tap(Arguments& arguments);
    void Drag(Arguments& arguments);
    void Type(Arguments& arguments);
    void Key(Arguments& arguments);
    void TapAtRandom(Arguments& arguments);
    void Bat(Arguments& arguments);
    /// `nets bat N`, `nets bowl N`, `nets move N`: net practice, as a player plays it.
    void PlayNets(Arguments& arguments);
    void DescribeScreen(Arguments& arguments);
    /// `where NAME`: the control that `tap NAME` would press now, and where, or null.
    void DescribeControl(Arguments& arguments);
    void Shot(Arguments& arguments);
    void ReportStats(Arguments& arguments);
    void Mount(Arguments& arguments);
    void Match(Arguments& arguments);
    void ChangeAccount(Arguments& arguments);
    void CheckWallet(Arguments& arguments);
    void MissetClock(Arguments& arguments);
    void AdvanceClock(Arguments& arguments);
    /// `setting KEY N`: a whole number in the game's own store, without telling the game.
    void ChangeSetting(Arguments& arguments);
    void Restart(Arguments&) { Relaunch(); }
    void Scene(Arguments& arguments);
    void Speed(Arguments& arguments);
    void Classic(Arguments& arguments);
    void SetQuality(Arguments& arguments);

    void Answer(const engine::json::Value& answer);
    /// Relative to the running script, or to the working folder without one.
    std::filesystem::path Resolve(const std::string& path) const;

    std::ostream& output;
    /// The running script comes last, after those that included it.
    std::vector<std::filesystem::path> scripts;
    engine::RandomGenerator monkeyChance;
    /// The last controls that the script has tapped by name since the last monkey, which
    /// `monkey in` takes for the way into its place.
    static constexpr std::size_t kWayInTaps = 4;
    std::vector<std::string> namedTaps;
};

}  // namespace drive
