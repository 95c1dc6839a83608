#include "game/home/rewards/wheel/slot_section.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/assets/download_cache_handler.h"
#include "game/home/rewards/claims.h"

namespace game {

REGISTER(SlotSection);

void SlotSection::SetSpinSlotData(const SpinListResponse& slot, const Asset<Sprite>& background) {
    itemValue->SetText(std::to_string(slot.rewardAmount));
    itemTxt->SetText(slot.rewardId.name);
    bgTriangleImg->SetSprite(background);
    const Asset<Sprite> standIn = claims::Pictures().GetSprite(slot.rewardId.uniqueName);
    itemImg->SetSprite(standIn ? standIn : tempSprite);
    // A download for the previous slot could otherwise finish later and put its picture here.
    loading.Stop();
    if (!slot.image.empty()) loading = StartTask(LoadPicture(slot));
}

// Takes the slot by value, since the caller's reference may be gone when the download resumes.
Routine SlotSection::LoadPicture(SpinListResponse slot) {
    const Asset<Sprite> picture =
        co_await DownloadCacheHandler::CheckAndDownload(slot._id, slot.image);
    if (picture) itemImg->SetSprite(picture);
}

void SlotSection::SetTextColor(Color colorCode) {
    itemTxt->SetColor(colorCode);
}

tween::Tween SlotSection::Blink() {
    // Twelve passes of 0.2 seconds last 2.4 seconds; an odd count would leave the highlight lit.
    constexpr int kHalfBlinks = 12;
    return tween::Fade(_highLighter, 1, 0.2f).Loops(kHalfBlinks, tween::Loop::Yoyo);
}

}  // namespace game
