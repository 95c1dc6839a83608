#pragma once

#include <regex>

#include "engine/core/files.h"
#include "support/tests_folder.h"

struct SourceMatch {
    /// Below the folder that was searched.
    std::string file;
    /// The pattern's first group.
    std::string text;
};

/// Every match in the lines that hold `hint`, in the files below a folder of the project.
inline std::vector<SourceMatch> SearchSources(std::string_view folder, std::string_view hint,
                                              const std::string& pattern) {
    const auto root = std::filesystem::canonical(TestsFolder()).parent_path() / folder;
    const std::regex expression(pattern);
    std::vector<SourceMatch> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::istringstream lines(engine::files::Read(entry.path()).value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (line.find(hint) == line.npos) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), expression), end;
                 match != end; ++match) {
                found.push_back({entry.path().lexically_relative(root), (*match)[1]});
            }
        }
    }
    return found;
}
