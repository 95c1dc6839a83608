#pragma once

#include <map>
#include <mutex>

#include "content_builder/frame/files.h"

namespace builder {

/// SHA-256, in hexadecimal.
std::string Fingerprint(std::string_view bytes);

/// Fingerprints of files and folders, each worked out once in a build. Safe on any thread.
class Fingerprints {
public:
    /// Of a file's bytes, or of the names and bytes of all below a folder. Empty if it is missing.
    std::string Of(const Path& path);

private:
    std::mutex mutex;
    std::map<Path, std::string> known;
};

}  // namespace builder
