// The team databases of the single-player game, encrypted as the game reads and rewrites them.

#include <fmt/format.h>

#include "content_builder/frame/step.h"
#include "crypto/digest.h"
#include "crypto/xml_encryption.h"
#include "engine/core/json.h"
#include "engine/core/xml.h"

namespace builder {
namespace {

constexpr auto kSettingsFile = "settings.json";
/// The name under which the game knows the key of its local files.
constexpr auto kKeyName = "yBVIHak";

/// The same bytes for the same source, as a build must give: a stream of digests of the source
/// and a counter. The game draws fresh keys from the secure source at every save.
crypto::XmlEncryption::RandomSource SeededBy(std::string seed) {
    return [seed = crypto::Sha256(seed), counter = 0](std::size_t count) mutable {
        std::string bytes;
        while (bytes.size() < count) bytes += crypto::Sha256(seed + std::to_string(counter++));
        return bytes.substr(0, count);
    };
}

std::string Encrypt(const std::string& source, const std::string& passPhrase,
                    const std::string& fileName) {
    engine::xml::Element document = engine::xml::Parse(source, fileName);
    const std::string root = document.name;
    crypto::XmlEncryption::Encrypt(document, root,
                                   crypto::XmlEncryption::TripleDesKeyFromPassPhrase(passPhrase),
                                   kKeyName, SeededBy(source + passPhrase));
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + document.Dump();
}

void PlanTeams(Plan& plan) {
    const Path settings = plan.content / kSettingsFile;
    for (const Path& file : FilesBelow(plan.content / "teams", ".xml")) {
        const std::string name = file.filename().string();
        plan.Add({.name = name, .inputs = {file, settings}, .make = [=](Outputs& outputs) {
                      const std::string passPhrase =
                          engine::json::Parse(ReadFile(settings))["filePassPhrase"].AsString();
                      if (passPhrase.empty())
                          throw std::runtime_error("the settings give no file pass phrase");
                      outputs["resources/" + name] = Encrypt(ReadFile(file), passPhrase, name);
                  }});
    }
}

CONTENT_STEP(PlanTeams, Stage::Make);

}  // namespace
}  // namespace builder
