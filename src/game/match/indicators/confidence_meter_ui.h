/*
 * Remembers the last player and fill of both bars, because a new value is drawn by comparison with
 * them.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/prelude.h"

namespace game {

/// The striker's and the bowler's confidence, each with its last change in colour.
class ConfidenceMeterUI : public Behaviour {
public:
    void SetBatsmanConfidence(std::string name, int id, float confidence, float range);
    void SetBowlerConfidence(int id, float confidence, float range);
    // With the id forgotten, the next bowler's value is drawn plain, without a coloured change;
    // the batsman's bar keeps its comparison.
    void Reset() { bowler.id = kNobody; }
    void InningsReset() { batsman.id = bowler.id = kNobody; }
    float GetStrikerConfidence() const { return strikerConfience; }

private:
    static constexpr int kNobody = -1;

    struct Bar {
        Ref<ui::Image> main, background;
        int id = kNobody;
        // The last confidence divided by its range, so 45 of 90 is 0.5.
        float fill = 0;

        REFLECT(Bar, main, background);
    };

    void Show(Bar& bar, int id, float fill) const;

    Bar batsman, bowler;
    Ref<ui::Label> batsmanName;
    Color incrementColor, decrementColor;
    float strikerConfience = 0;

    REFLECT(ConfidenceMeterUI, batsman, bowler, batsmanName, incrementColor, decrementColor);
};

}  // namespace game
