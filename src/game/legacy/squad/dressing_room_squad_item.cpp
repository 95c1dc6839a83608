#include "game/legacy/squad/dressing_room_squad_item.h"

#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

REGISTER(DressingRoomSquadItem);

void DressingRoomSquadItem::SetPlayerName(const std::string& name) {
    playerName->SetText(name);
}

void DressingRoomSquadItem::SetPlayerInfo(const std::string& info) {
    playerInfo->SetText(info);
}

void DressingRoomSquadItem::SetStyle(const std::string& text) {
    styleText->SetText(text);
}

void DressingRoomSquadItem::SetBattingSkillLevel(float level) {
    battingSkillProgress->SetValue(level / 100);
}

void DressingRoomSquadItem::SetBowlingSkillLevel(float level) {
    bowlingSkillProgress->SetValue(level / 100);
}

void DressingRoomSquadItem::SetSkillSprite(const Asset<Sprite>& sprite) {
    skillIcon->SetSprite(sprite);
}

void DressingRoomSquadItem::Toggle(bool enable) {
    toggled = enable;
    imgSelected->SetActive(enable);
}

void DressingRoomSquadItem::DestroyItself() {
    Destroy(node);
}

}  // namespace game
