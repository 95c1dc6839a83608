#pragma once

#include <functional>
#include <map>

#include "content_builder/frame/files.h"

namespace builder {

/// What one job made: bytes by path below the output folder ("resources/Models/Ball.glb").
using Outputs = std::map<std::string, std::string>;

/// A piece of work that runs beside others, on any thread, and only when it is out of date.
/// What it makes must depend on nothing but its inputs, its recipe and its step's code.
struct Job {
    /// Unique within the step; shown with errors.
    std::string name;
    /// Every file, or whole folder, that `make` reads.
    std::vector<Path> inputs;
    /// Anything else that decides the result, such as this job's share of a large source file.
    std::string recipe;
    /// Throws to fail. Runs after the step has returned, so it captures by value.
    std::function<void(Outputs&)> make;
    /// False for work that is no dearer than fetching its result from the shared cache.
    bool worthCaching = true;
};

/// A stage is planned once the one before it is built, so its jobs may read earlier outputs.
enum class Stage { Make, Derive, Pack };

/// What a step is given, and where it leaves its jobs. Steps run at every build: they list and
/// split sources, and leave the real work to the jobs.
struct Plan {
    /// The folder of sources, content/.
    Path content;
    /// The folder being built, build/content/.
    Path output;
    /// What the earlier stages made, as sorted paths below `output`.
    std::vector<std::string> built;
    std::vector<Job> jobs;

    void Add(Job job) { jobs.push_back(std::move(job)); }
};

struct Step {
    std::string name;
    void (*plan)(Plan&) = nullptr;
    Stage stage = Stage::Make;
    /// Folders of tools/content_builder whose code decides what the jobs make.
    std::vector<std::string> codeFolders;
};

/// The steps that CONTENT_STEP has registered, by name.
const std::vector<Step>& RegisteredSteps();

bool RegisterStep(const Path& sourceFile, Step step);

}  // namespace builder

/// Registers `void function(Plan&)`. Its jobs are redone when the code in its own folder or in
/// formats/ changes; name any other folder whose code they call:
///     CONTENT_STEP(PlanPortraits, Stage::Make, "clips");
#define CONTENT_STEP(function, stage, ...)   \
    static const bool function##Registered = \
        ::builder::RegisterStep(__FILE__, {#function, function, stage, {__VA_ARGS__}})
