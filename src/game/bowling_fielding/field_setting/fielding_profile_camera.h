#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class PanZoomCamera;

/// The radar's camera, high above the ground. It can glide from and to another camera's view.
class FieldingProfileCamera : public Behaviour {
public:
    using CAMERA_ON_POSITION_CALLBACK = std::function<void()>;

    /// Notes the view that a glide in ends at.
    void Initialize();
    void Enable(bool enable) { SetActive(enable); }
    Ref<Camera> GetCamera() const { return camera; }
    void FielderBeingDragged() { AllowPanZoom(false); }
    void FielderBeingReleased() { AllowPanZoom(true); }
    void TakeCamera(const Camera& lastCamera, CAMERA_ON_POSITION_CALLBACK callback);
    void LeaveCamera(const Camera& newCamera, CAMERA_ON_POSITION_CALLBACK callback);

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float orthoSize = 0, fov = 0;
        bool isOrtho = false;

        static View Of(const Camera& camera);
    };

    void Update() override;
    void Show(const View& view);
    void Glide(const View& to, bool panAfterwards, CAMERA_ON_POSITION_CALLBACK callback);
    void AllowPanZoom(bool allow);

    Ref<Camera> camera;
    Ref<PanZoomCamera> panZoomCamera;
    /// Shares of the way, each second.
    float moveSpeed = 6, rotateSpeed = 6, fovSpeed = 6;

    View initView, newView;
    bool showAnimation = false, panOnArrival = false;
    CAMERA_ON_POSITION_CALLBACK cameraOnPosition;

    REFLECT(FieldingProfileCamera, camera, panZoomCamera, moveSpeed, rotateSpeed, fovSpeed);
};

}  // namespace game
