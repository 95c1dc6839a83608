#pragma once

#include <optional>

#include "content_builder/frame/step.h"

namespace builder {

/// Finished jobs by key, one file each. Any number of builders may share the folder, and it may be
/// emptied between builds. With an empty path it holds nothing.
class OutputCache {
public:
    explicit OutputCache(Path folder) : folder(std::move(folder)) {}

    std::optional<Outputs> Fetch(const std::string& key) const;
    void Store(const std::string& key, const Outputs& outputs) const;

private:
    Path folder;
};

}  // namespace builder
