#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
namespace ui {
class Image;
class Label;
class RawImage;
}  // namespace ui
}  // namespace engine

namespace game {

/// One career's card on the career selection screen: the player, his team's flag, his face, and
/// what unlocks the career while it is locked.
class SelectCareerUI : public Behaviour {
public:
    /// A price of 0 reads "Unlock". With `isOpacity` the lock lets the card show through.
    void SetLockDetails(int ID, int unlockPrice, const std::string& description, bool isOpacity);
    int CareerID() const { return careerID; }

    Ref<ui::RawImage> profilePic;
    Ref<ui::Label> careerid, nameOfplayer, age, rank, role, position;
    Ref<ui::Image> conutryFlag;
    Ref<Node> obj_Retired, lockObject;
    Ref<ui::Label> lockDescription, unlockCost;

private:
    int careerID = 0;

    REFLECT(SelectCareerUI, profilePic, careerid, nameOfplayer, age, rank, role, position,
            conutryFlag, obj_Retired, lockObject, lockDescription, unlockCost);
};

}  // namespace game
