#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

/// The one short text that ends a net-practice delivery, or names the shot just played.
class NetPracticeShowResult : public Behaviour {
public:
    static constexpr auto SHOW_STATE = "Show";

    /// In capitals.
    void ShowResult(std::string text);
    std::string Text() const;

private:
    Ref<ui::Label> msg;
    Ref<Animator> animator;

    REFLECT(NetPracticeShowResult, msg, animator);
};

}  // namespace game
