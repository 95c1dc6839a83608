#include "game/home/tips/tips_manager.h"

#include "engine/assets/asset.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

/// The coach gives every tip.
constexpr auto kPicture = "coach";

}  // namespace

REGISTER(TipsManager);

// The game's own tips, which the settings give and the other loading screens show too. The older
// product's table told of a career mode and of experience by the run and the wicket, which this
// game has not: a match pays its experience for the win or the loss.
void TipsManager::ShowRandomTip() {
    const Ref<DataBankManager> store = DataBankManager::Instance();
    const std::vector<std::string> none;
    const std::vector<std::string>& tips = store ? store->Config().tips : none;
    node->SetActive(!tips.empty());
    if (!tips.empty()) Show("TIP", kPicture, Random().Pick(tips));
}

void TipsManager::Show(const std::string& title, const std::string& photoId,
                       const std::string& msg) {
    txtTitle->SetText(title);
    txtInfo->SetText(msg);
    imgPhoto->SetSprite(Asset<Sprite>::Find("tips/" + photoId));
}

}  // namespace game
