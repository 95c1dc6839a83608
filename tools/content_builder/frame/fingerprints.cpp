/*
 * Hashes bytes, files and folders, and keeps each path's result in a map that a mutex guards.
 */
#include "content_builder/frame/fingerprints.h"

#include <openssl/sha.h>

namespace builder {

std::string Fingerprint(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Fingerprints::Of(const Path& path) {
    {
        // The lock is let go before hashing: Of calls itself for a folder's files, and this mutex
        // can't be taken twice. Two threads may work out one path; the later result simply
        // overwrites the earlier.
        const std::scoped_lock lock(mutex);
        if (const auto found = known.find(path); found != known.end()) return found->second;
    }
    std::string result;
    if (std::filesystem::is_directory(path)) {
        std::string listing;
        for (const Path& file : FilesBelow(path)) {
            listing += file.lexically_relative(path).string() + Of(file);
        }
        result = Fingerprint(listing);
    } else if (std::filesystem::exists(path)) {
        result = Fingerprint(ReadFile(path));
    }
    const std::scoped_lock lock(mutex);
    return known[path] = result;
}

}  // namespace builder
