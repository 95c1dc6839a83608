#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/graphic.h"
#include "game/prelude.h"
#include "game/presentation/stadium/audience_animation.h"

namespace game {

/// The match scene's side of the ground: the stored choice of the older modes, the crowd switch and
/// the rain.
class StadiumManager : public Behaviour {
public:
    int formatID = 0, pitchType = 0, matchTimeId = 0;
    std::string stadiumId, grassPatternPath;

    void LoadStadium();
    void EnableAudienceAnim(bool enable);
    /// `intensity` is the overlay's alpha.
    void StartRain(float intensity);
    void StopRain();
    /// The ground's own scene sets its lights and sky, so these two have nothing to do.
    void StadiumLights(bool) {}
    void SetSkybox(int) {}

private:
    void Awake() override { LoadStadium(); }
    Routine DelayAndDo();
    /// The street, school and club grounds have no stands.
    bool HasStands() const;

    OptionalRef<Node> OriginalCommentaryBox, OriginalScoreboard;
    std::string ResourcePath;
    Ref<AudienceAnimation> audience;
    Ref<ui::Graphic> Rain;

    REFLECT(StadiumManager, OriginalCommentaryBox, OriginalScoreboard, ResourcePath, audience,
            Rain);
};

}  // namespace game
