/*
 * Writes one prize range as its ranks and coins, or removes its node.
 */
#include "game/tournaments/prizes/price_info_box.h"

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(PriceInfoBox);

void PriceInfoBox::Enable(const PriceDistribution& range) {
    if (range.from <= 0 || range.coins <= 0) {
        log::Error("Some price data not available, From: {}, To: {}, Coins: {}", range.from,
                   range.to, range.coins);
        return DestroyNow(node);
    }
    // Without an upper end the range is a single rank: 1 and 0 give "1", while 4 and 10 give "4 to
    // 10".
    _rankText->SetText(range.to <= 0 ? std::to_string(range.from)
                                     : fmt::format("{} to {}", range.from, range.to));
    _coinText->SetText(std::to_string(range.coins));
    SetActive(true);
}

}  // namespace game
