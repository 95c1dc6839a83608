#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Texture;
namespace ui {
class RawImage;
}
}  // namespace engine

namespace game {

/// The career selection screen: a card for each career, and beside it a 3D figure of the career's
/// player in his team's kit, with the face of his career's stage.
class SelectCareerUIHandler : public Behaviour {
public:
    /// The stage's face letter: "A" below stage 6, "B" to 10, "C" to 13, "D" after.
    static std::string StageLetter(int stage);
    /// The kit of the career record's team: "costumes/" + folder + team id + "/" + file. The
    /// record has at least six ";" fields; the sixth has its "type-id" second from its end, by
    /// ":". Unset for a record that is not so.
    static std::optional<std::string> CostumePath(std::string_view miscData);

    void SetFaceID(int careerVal, const std::string& miscData);
    void SetStageFace(int careerVal, int MyCurStage, int faceVersion);

    std::vector<Ref<Node>> myCareerFaceID;

private:
    Ref<Node> obj_CareerUI, obj_parent;
    std::vector<Ref<Node>> myCareerSelectionUI;
    int totalCareer = 0;
    std::vector<Ref<ui::RawImage>> _img;

    REFLECT(SelectCareerUIHandler, myCareerFaceID, obj_CareerUI, obj_parent, myCareerSelectionUI,
            totalCareer, _img);
};

}  // namespace game
