/*
 * Runs the jobs of all steps, stage by stage, and redoes only what has changed. Each job gets a
 * key from its recipe, code and inputs; an unchanged key whose files exist is left alone, and
 * otherwise the outputs come from the cache or are made. Jobs run on several threads and claim the
 * paths they wrote, which shows up two jobs with one output. At the end, if nothing failed,
 * unclaimed files are removed, and the claims become the manifest for the next build.
 */
#include "content_builder/frame/build.h"

#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>

#include "content_builder/frame/fingerprints.h"
#include "content_builder/frame/output_cache.h"

namespace builder {
namespace {

namespace fs = std::filesystem;

// Its presence also tells Build that the output folder belongs to the builder.
constexpr std::string_view kManifestName = ".manifest";
/// Below the sources: finished files that take the place of the outputs with the same paths.
constexpr std::string_view kReplacementsName = "replacements";

/// The paths that each job wrote, by the job's key.
using Manifest = std::map<std::string, std::vector<std::string>>;

Manifest ReadManifest(const Path& file) {
    Manifest manifest;
    if (!fs::exists(file)) return manifest;
    std::istringstream lines(ReadFile(file));
    // A line is a key, a tab and a path, so a key cannot hold a tab nor a path a newline.
    for (std::string key, path; std::getline(lines, key, '\t') && std::getline(lines, path);) {
        manifest[key].push_back(path);
    }
    return manifest;
}

void WriteManifest(const Path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [key, paths] : manifest) {
        // A job without outputs leaves no line, so the next build does not find its key here.
        for (const std::string& path : paths) text += fmt::format("{}\t{}\n", key, path);
    }
    WriteFile(file, text);
}

class Builder {
public:
    explicit Builder(const BuildSettings& settings)
        : settings(settings),
          cache(settings.cache),
          manifestFile(settings.output / kManifestName),
          previous(ReadManifest(manifestFile)),
          replacements(settings.content / kReplacementsName) {}

    BuildReport Run(const std::vector<Step>& steps) {
        // An interrupted build must not leave old keys vouching for new files.
        WriteManifest(manifestFile, {});
        // A stage ends before the next is planned, so that later plans can see what earlier stages
        // built.
        for (Stage stage : {Stage::Make, Stage::Derive, Stage::Pack}) {
            std::vector<Task> tasks;
            for (const Step& step : steps) {
                if (step.stage == stage) PlanStep(step, tasks);
            }
            RunInParallel(tasks);
        }
        // A job that failed has claimed nothing, and its last good outputs are better than none.
        if (report.errors.empty()) RemoveUnclaimed();
        // Failed jobs are missing from the claims, so the next build tries them again.
        WriteManifest(manifestFile, current);
        // Threads finish in any order; sorting makes the report repeatable.
        std::ranges::sort(report.errors);
        return report;
    }

private:
    struct Task {
        const Step* step;
        Job job;

        std::string Title() const { return fmt::format("{} \"{}\"", step->name, job.name); }
    };

    void PlanStep(const Step& step, std::vector<Task>& tasks) try {
        Plan plan{settings.content, settings.output};
        // Needs no lock, as no worker runs during planning.
        for (const auto& [path, maker] : makers) plan.built.push_back(path);
        step.plan(plan);
        for (Job& job : plan.jobs) tasks.push_back({&step, std::move(job)});
    } catch (const std::exception& error) {
        report.errors.push_back(fmt::format("{}: {}", step.name, error.what()));
    }

    void RunInParallel(const std::vector<Task>& tasks) {
        std::atomic<size_t> next = 0;
        // Declared after the counter, so the threads are joined before it goes away. That join
        // also makes the function wait for all tasks.
        std::vector<std::jthread> workers;
        for (unsigned count = 0; count < settings.threads; ++count) {
            workers.emplace_back([&] {
                // The atomic increment hands each index to one worker only.
                for (size_t index; (index = next++) < tasks.size();) RunTask(tasks[index]);
            });
        }
    }

    void RunTask(const Task& task) try {
        const std::string jobKey = KeyOf(task);
        // The cache goes by the job's key alone, since it holds the bytes before any replacement.
        // With the replacements in the full key, a change there writes the files again without
        // making them again.
        const std::string key = jobKey + fingerprints.Of(replacements);
        if (const auto found = previous.find(key);
            found != previous.end() && Exist(found->second)) {
            Claim(task, key, found->second, report.upToDate);
            return;
        }
        std::optional<Outputs> outputs = cache.Fetch(jobKey);
        const bool cached = outputs.has_value();
        if (!cached) {
            task.job.make(outputs.emplace());
            // Comes before the loop below, so that a replacement never enters the cache.
            if (task.job.worthCaching) cache.Store(jobKey, *outputs);
        }
        std::vector<std::string> paths;
        for (const auto& [path, bytes] : *outputs) {
            const Path replacement = replacements / path;
            WriteFile(settings.output / path, exists(replacement) ? ReadFile(replacement) : bytes);
            paths.push_back(path);
        }
        Claim(task, key, paths, cached ? report.fromCache : report.built);
    } catch (const std::exception& error) {
        // An exception that left a thread would end the program, so it becomes a line of the
        // report and the other jobs go on.
        const std::scoped_lock lock(mutex);
        report.errors.push_back(fmt::format("{}: {}", task.Title(), error.what()));
    }

    std::string KeyOf(const Task& task) {
        // The title keeps apart jobs of different names that have the same recipe and inputs.
        std::string all = task.Title() + Fingerprint(task.job.recipe);
        for (const std::string& folder : task.step->codeFolders) {
            all += fingerprints.Of(settings.code / folder);
        }
        for (const Path& input : task.job.inputs) {
            // The file name is part of the key, so renaming an input counts as a change.
            all += input.filename().string() + fingerprints.Of(input);
        }
        return Fingerprint(all);
    }

    bool Exist(const std::vector<std::string>& paths) const {
        return std::ranges::all_of(paths,
                                   [&](auto& path) { return fs::exists(settings.output / path); });
    }

    void Claim(const Task& task, const std::string& key, const std::vector<std::string>& paths,
               int& tally) {
        const std::scoped_lock lock(mutex);
        for (const std::string& path : paths) {
            // If jobs A and B both make "x.png" and A claims first, B finds A's entry, drops A's
            // key and throws before adding its own. Both then run again in the next build.
            const auto [maker, isFirst] = makers.try_emplace(path, Maker{task.Title(), key});
            if (isFirst) continue;
            // Either job's bytes may be in the file now, so neither is up to date.
            current.erase(maker->second.key);
            throw std::runtime_error(fmt::format("{} also makes {}", maker->second.title, path));
        }
        current[key] = paths;
        ++tally;
    }

    void RemoveUnclaimed() {
        for (const Path& file : FilesBelow(settings.output)) {
            if (file == manifestFile) continue;
            // Claims are looked up by path relative to the output folder with forward slashes, so
            // jobs must name their outputs that way.
            if (makers.contains(file.lexically_relative(settings.output).generic_string()))
                continue;
            fs::remove(file);
            ++report.removed;
        }
    }

    struct Maker {
        std::string title;
        std::string key;
    };

    const BuildSettings& settings;
    const OutputCache cache;
    const Path manifestFile;
    // Read while the builder is constructed, before Run empties the file; it must stay declared
    // after the manifest's path, which it uses.
    const Manifest previous;
    const Path replacements;
    Fingerprints fingerprints;

    /// Guards the rest while jobs run.
    std::mutex mutex;
    Manifest current;
    std::map<std::string, Maker> makers;
    BuildReport report;
};

}  // namespace

BuildReport Build(const BuildSettings& settings, const std::vector<Step>& steps) {
    // The settings are put there when the build is configured, before the builder first runs.
    const auto isSettings = [](const fs::path& file) { return file.filename() == "settings.json"; };
    // A folder without a manifest passes if it holds no files or only settings files. This guards
    // foreign files, which RemoveUnclaimed would delete.
    const bool isOurs = fs::exists(settings.output / kManifestName) ||
                        std::ranges::all_of(FilesBelow(settings.output), isSettings);
    if (!isOurs) {
        throw std::runtime_error(settings.output.string() +
                                 " holds files that the builder did not make; remove it first");
    }
    return Builder(settings).Run(steps);
}

}  // namespace builder
