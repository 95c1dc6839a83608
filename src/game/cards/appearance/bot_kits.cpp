#include "game/cards/appearance/bot_kits.h"

#include <algorithm>

#include "engine/core/text.h"

namespace game::bot_kits {

std::string Instead(std::string_view kit, std::string_view cardId) {
    const auto found = std::ranges::find_if(kKits, [kit](std::string_view each) {
        return engine::text::EqualsIgnoringCase(each, kit);
    });
    const size_t clash = found == kKits.end() ? 0 : static_cast<size_t>(found - kKits.begin());
    // A step of 1 to size - 1 never comes back to the clashing kit.
    const size_t step = 1 + engine::text::StableHash(cardId) % (kKits.size() - 1);
    return std::string(kKits[(clash + step) % kKits.size()]);
}

}  // namespace game::bot_kits
