#include "game/home/tips/tips_manager.h"

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/util/utils.h"

namespace game {
namespace {

struct Tip {
    const char* text;
    const char* picture;
    int weight;
};

constexpr Tip kTips[] = {
    {"1 RUN = 1 XP & 1 WICKET = 3 XP. On Medium and Hard Modes you will get 2 times and 3times "
     "more XPs respectively for winning matches.",
     "xp", 5},
    {"Try hitting FOURS to increase the BATSMAN POWER steadily.", "bat_coach", 1},
    {"Hitting Continuous Sixers will reduce the POWER of the batsman.", "coach", 1},
    {"In My Career mode, try to stay NOT OUT* for improving your Batting Average.", "bat_coach", 1},
    {"In My Career mode, try to take last ball single to keep your Strike ON!", "bat_coach", 1},
};

}  // namespace

REGISTER(TipsManager);

void TipsManager::ShowRandomTip() {
    std::vector<int> weights;
    for (const Tip& tip : kTips) weights.push_back(tip.weight);
    const Tip& tip = kTips[Utils::ChooseWeightedRandom(weights)];
    Show("TIP", tip.picture, tip.text);
}

void TipsManager::Show(const std::string& title, const std::string& photoId,
                       const std::string& msg) {
    txtTitle->SetText(title);
    txtInfo->SetText(msg);
    imgPhoto->SetSprite(Asset<Sprite>::Find("tips/" + photoId));
}

}  // namespace game
