#include "game/cards/card_tutorial_cues.h"

#include "game/cards/kit_bags/slots/kitbag_slot_data.h"
#include "platform/storage/prefs.h"

namespace game {

CardTutorialCues::Lesson CardTutorialCues::Due() {
    constexpr std::pair<const char*, Lesson> kCheckpoints[] = {{"WelcomeMainScreen", Lesson::Team},
                                                               {"KitBagOpen", Lesson::FirstKitBag},
                                                               {"OpenByGems", Lesson::Gems}};
    for (const auto& [checkpoint, lesson] : kCheckpoints) {
        if (platform::Prefs::GetInt(checkpoint, 0) == 0) return lesson;
    }
    return Lesson::None;
}

}  // namespace game
