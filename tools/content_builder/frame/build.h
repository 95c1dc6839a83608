#pragma once

#include "content_builder/frame/step.h"

namespace builder {

struct BuildSettings {
    Path content;
    /// The builder's own sources, whose folders the steps name.
    Path code;
    /// Belongs to the builder: whatever no job made is removed from it.
    Path output;
    /// Results by the hash of what made them, shared between checkouts. Empty for none.
    Path cache;
    unsigned threads = 1;
};

struct BuildReport {
    int built = 0;
    int fromCache = 0;
    int upToDate = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

/// Brings the output folder up to date. A failing step or job is reported; the rest still run.
BuildReport Build(const BuildSettings& settings, const std::vector<Step>& steps);

}  // namespace builder
