/*
 * Stores a list of texts as JSON in one setting and reads it back; a text that does not parse as
 * such a list counts as an empty one.
 */
#include "game/foundation/storage/prefs_lists.h"

#include "engine/core/json_records.h"
#include "platform/storage/prefs.h"

namespace game::prefs_lists {

std::vector<std::string> Get(std::string_view key) {
    using Texts = std::vector<std::string>;
    return engine::json::TryRead<Texts>(platform::Prefs::GetString(key)).value_or(Texts());
}

void Set(std::string_view key, const std::vector<std::string>& texts) {
    platform::Prefs::SetString(key, engine::json::Write(texts));
}

}  // namespace game::prefs_lists
