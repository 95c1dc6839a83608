#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"
#include "game/session/records/version_control.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

/// Bars the way while the server is under maintenance or demands a newer game.
class UpdatePopup : public Behaviour {
public:
    /// The matchmaking stops its search when it hears this.
    static inline Event<> OnShown;

    /// Shows the popup if the record says so, or else runs `successFunction`. Only the record's
    /// flags decide; the two versions are not compared.
    void CheckVersion(const VersionControl& versionControl, std::function<void()> successFunction);
    void OnOkButtonClicked();

private:
    void SetUIProperies();

    Ref<ui::Label> _titleText;
    Ref<ui::Label> _contentText;
    Ref<ui::Label> _okButtonText;
    VersionControl _versionControl;

    REFLECT(UpdatePopup, _titleText, _contentText, _okButtonText, OnOkButtonClicked);
};

}  // namespace game
