/*
 * Holds the panel's rows and the two verdict colours. Reset clears the panel before a review, and
 * ShowInLine then reveals the rows one at a time.
 */
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/review/lbw_question.h"
#include "game/prelude.h"

namespace game {

/// The three answers of a leg-before review.
class LBWUI : public Behaviour {
public:
    void Enable(bool enable) { SetActive(enable); }
    void Reset();
    void ShowInLine(LBWQuestion question, bool isInLine);

private:
    struct Row {
        Ref<Node> row;
        Ref<ui::Label> text;
        Ref<ui::Image> background;

        REFLECT(Row, row, text, background);
    };

    // Indexed by LBWQuestion, so the rows must be set up in its order, and a further question
    // needs a larger array.
    std::array<Row, 3> rows;
    Color yesColor, noColor;

    REFLECT(LBWUI, rows, yesColor, noColor);
};

}  // namespace game
