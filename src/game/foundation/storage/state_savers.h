#pragma once

#include "platform/storage/data_files.h"

namespace game {

/// Where the leagues' progress is kept.
struct PrefsStateSaver {
    static constexpr auto kFile = "psv.xml";

    static std::filesystem::path GetFilePath() { return platform::DataFiles::Path(kFile); }
    static void DeleteFile() { platform::DataFiles::Remove(kFile); }
};

/// Where the career's progress is kept.
struct CareerStateSaver {
    static constexpr auto kFile = "pmc.xml";

    static std::filesystem::path GetFilePath() { return platform::DataFiles::Path(kFile); }
    static void DeleteFile() { platform::DataFiles::Remove(kFile); }
};

}  // namespace game
