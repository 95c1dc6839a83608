#include "game/legacy/squad/squad_item.h"

#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/squad/squad_manager.h"

namespace game {

namespace {

constexpr int kLeagueFormat = 3, kAuctionFormat = 19;

}  // namespace

REGISTER(SquadItem);

void SquadItem::SetProfile(const MatchPlayer& player) {
    profile = player;
    const int format = GameData::MatchFormat();
    if (format == kLeagueFormat || format == kAuctionFormat)
        overseasIcon->SetActive(!player.faceId.starts_with("IND_"));
}

void SquadItem::SetPlayerName(const std::string& name) {
    playerName->SetText(name);
}

void SquadItem::SetPlayerInfo(const std::string& info) {
    playerInfo->SetText(info);
}

void SquadItem::SetStyle(const std::string& text) {
    styleText->SetText(text);
}

void SquadItem::SetBattingSkillLevel(float level) {
    battingSkillProgress->SetFillAmount(level / 100);
}

void SquadItem::SetBowlingSkillLevel(float level) {
    bowlingSkillProgress->SetFillAmount(level / 100);
}

void SquadItem::SetSkillSprite(const Asset<Sprite>& sprite) {
    skillIcon->SetSprite(sprite);
}

void SquadItem::OnClick() {
    if (!interactable) return;
    toggled = !toggled;
    imgSelected->SetActive(toggled);
    const Ref<Node> manager = FindByTag(kManagerTag);
    if (const Ref<SquadManager> squad = manager ? manager->Get<SquadManager>() : nullptr)
        squad->OnPlayerSelected(profile);
}

void SquadItem::Toggle(bool enable) {
    toggled = enable;
    imgSelected->SetActive(enable);
}

void SquadItem::DestroyItself() {
    Destroy(node);
}

}  // namespace game
