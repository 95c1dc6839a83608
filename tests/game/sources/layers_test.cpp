#include "sources.h"

namespace {

TEST(LayersTest, IncludesPointOneWay) {
    // What each folder may include besides itself, the standard library, fmt and glm.
    const std::pair<std::string, std::string> layers[] = {
        {"engine/core", "for_each|nlohmann/|pugixml|spdlog/"},
        {"engine", "for_each|nlohmann/|pugixml|spdlog/|AL/|GLES|freetype/|sndfile|stb_|tiny_gltf"},
        {"crypto", "engine/core/|openssl/"},
        {"protocol", "engine/core/|crypto/"},
        {"platform",
         "engine/|crypto/|protocol/|SDL|boost/|curl/|sys/|net/"
         "|execinfo|fcntl|ifaddrs|pwd|signal|spawn|unistd"},
        {"server", "engine/core/|crypto/|protocol/|boost/|sqlite3|arpa/|malloc\\.h|utf8proc"},
        {"game", "engine/|crypto/|protocol/|platform/"}};
    for (const auto& [layer, others] : layers) {
        const std::regex allowed("^(" + layer + "/|fmt/|glm/|[a-z_0-9]+$|" + others + ")");
        const auto includes = SearchSources("src/" + layer, "#include", R"(#include ["<]([^">]+))");
        EXPECT_FALSE(includes.empty()) << layer;
        for (const auto& [file, header] : includes) {
            EXPECT_TRUE(std::regex_search(header, allowed))
                << layer << "/" << file << " includes " << header;
        }
    }
}

TEST(LayersTest, HeadersIncludeNoLibraryButFmtAndGlm) {
    // The others stay behind source files, so that each is read only where it is used. The main
    // functions in app share their flags' header.
    const std::regex allowed("^(fmt/|glm/|[a-z_0-9]+$)");
    for (const std::string layer : {"engine", "crypto", "protocol", "platform", "server", "game"}) {
        const auto includes = SearchSources("src/" + layer, "#include <", R"(#include <([^>]+))");
        EXPECT_FALSE(includes.empty()) << layer;
        for (const auto& [file, header] : includes) {
            EXPECT_TRUE(!file.ends_with(".h") || std::regex_search(header, allowed))
                << layer << "/" << file << " includes " << header;
        }
    }
}

}  // namespace
