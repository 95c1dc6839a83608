#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class SceneLoadingPanel;

/// Covers the match screen with the loading panel while the ground loads or the view changes.
class Curtain : public Behaviour {
public:
    /// Why it is drawn; every reason looks the same.
    enum class EventType { None, Sixer, Four, Wicket, Review };

    bool IsCurtainDontOverrideEnabled = false;

    void Open(EventType) { CloseLoadingPanel(); }
    void Close(EventType reason) { Shut(reason); }
    void Shut(EventType reason);
    void CloseLoadingPanel();
    bool IsClosed() const { return isClosed; }

private:
    Ref<SceneLoadingPanel> _sceneLoadingPanel;
    bool isClosed = false;

    REFLECT(Curtain, _sceneLoadingPanel, CloseLoadingPanel);
};

}  // namespace game
