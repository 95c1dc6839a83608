#include "content_builder/frame/files.h"

#include <unistd.h>

#include <fstream>

namespace builder {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read all of " + file.string());
    }
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    const Path partial = fmt::format("{}.{}.partial", file.string(), gettid());
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + file.string());
    fs::rename(partial, file);
}

std::vector<Path> FilesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool wanted = extension.empty() || entry.path().extension() == extension;
        if (wanted && entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string NameBelow(const Path& folder, const Path& file) {
    return file.lexically_relative(folder).replace_extension().generic_string();
}

}  // namespace builder
