/*
 * A slot that is filled and emptied in turn. It stores no runs itself: what was last passed in
 * survives only in the label and the nodes' states.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// One ball in a player's strip of the current over.
class RunSlotBehaviour : public Behaviour {
public:
    struct Look {
        Color text;
        Asset<Sprite> background;
    };

    void UpdateSlotData(int runVal, bool isSpecialShot, bool isScoreMultiplier);
    // Clears the text but leaves colour and background, which the next update sets anew.
    void ResetSlotData();
    Look GetTextColorForRunVal(int runVal) const;

private:
    Ref<Node> parentGO, specialShotGO, shotMultiperGO;
    Ref<ui::Image> scoreBgImg;
    Ref<ui::Label> scoreTxt;
    // Three backgrounds serve four text colours, since a negative value differs from a normal one
    // by colour alone.
    Asset<Sprite> sixerSpriteBg, fourSpriteBg, normalSpriteBg;
    Color sixerTxtColor, fourTxtColor, normalTxtColor, negativeTxtColor;

    REFLECT(RunSlotBehaviour, parentGO, specialShotGO, shotMultiperGO, scoreBgImg, scoreTxt,
            sixerSpriteBg, fourSpriteBg, normalSpriteBg, sixerTxtColor, fourTxtColor,
            normalTxtColor, negativeTxtColor);
};

}  // namespace game
