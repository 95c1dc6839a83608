#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"

#include "game/batting/ball/ball.h"

namespace game {

REGISTER(BatsmanEnterCutScene);

void BatsmanEnterCutScene::StartBatsmenEnterScene(const Asset<Sprite>&, const MatchPlayer&,
                                                  const BATSMAN_ENTER_FINISH_CALLBACK& callback) {
    ball->node->SetParent(nullptr);
    ball->SetPosition({ball->Position().x, -1, ball->Position().z});
    callback();
}

}  // namespace game
