/*
 * Reads and writes whole files in binary mode, so no line ends are translated. A failed read gives
 * an empty optional, a failed write an exception.
 */
#include "engine/core/files.h"

#include <fstream>

namespace engine::files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream in(file, std::ios::binary);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check below also catches an error that shows
    // only then.
    out.close();
    if (!out) throw std::runtime_error("can't write " + file.string());
}

}  // namespace engine::files
