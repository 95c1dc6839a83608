#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A file of the built content is missing, cut short or does not say what it must. Nothing that
/// the program does mends it: only building or installing it again does.
class DamagedContent : public std::runtime_error {
public:
    /// `file` is named below the content, such as "data/economy.json".
    DamagedContent(std::string file, const std::string& problem)
        : std::runtime_error(problem), file(std::move(file)) {}

    const std::string file;
};

}  // namespace engine
