#pragma once

#include "content_builder/frame/files.h"

namespace builder {

/// Pictures for looking over the figures, the jerseys, the portraits and every clip.
/// `clipFilter` is a regular expression; unless it is empty, only the clips in whose names it is
/// found are drawn, larger, and nothing else.
void WriteContactSheets(const Path& content, const Path& built, const Path& folder,
                        const std::string& clipFilter);

}  // namespace builder
