/*
 * Finds the lesson that is due by walking the checkpoints in teaching order. The first unset one
 * decides, so an unset KitBagOpen yields FirstKitBag even if OpenByGems is set.
 */
#include "game/cards/card_tutorial_cues.h"

#include "game/cards/kit_bags/slots/kitbag_slot_data.h"
#include "game/offline_modes/tutorial/checkpoints.h"

namespace game {

CardTutorialCues::Lesson CardTutorialCues::Due() {
    using enum ConversionCheckPoint;
    constexpr std::pair<ConversionCheckPoint, Lesson> kCheckpoints[] = {
        {WelcomeMainScreen, Lesson::Team},
        {KitBagOpen, Lesson::FirstKitBag},
        {OpenByGems, Lesson::Gems}};
    for (const auto& [checkpoint, lesson] : kCheckpoints) {
        if (!IsSet(checkpoint)) return lesson;
    }
    return Lesson::None;
}

}  // namespace game
