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
         "|execinfo|fcntl|ifaddrs|spawn|unistd"},
        {"server", "engine/core/|crypto/|protocol/|boost/|sqlite3"},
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

}  // namespace
