/*
 * Clicks from pointers and from code alike pass the `IsUsable` check before `onClick` is raised.
 */
#include "engine/ui/button.h"

namespace engine::ui {

REGISTER(Button);

void Button::Click() {
    if (IsUsable()) onClick.Raise();
}

}  // namespace engine::ui
