#pragma once

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// Rolls the LED boards, and flashes them for a four, a six or a wicket by moving to another band
/// of their texture.
class UVScrollingDynamicAdboard : public Behaviour {
public:
    /// The board that woke last.
    static inline Ref<UVScrollingDynamicAdboard> instance;
    /// 6 or 4 at a flash, and 0 when the boards go back to rest.
    static inline Event<int> OnBountryHit;

    void SetValueFor6();
    void SetValueFor4();
    void SetValueWicket();
    void ResetValue();
    void updateUVal(float value);
    void updateVVal(float value);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Adds the downloaded materials, in order, to those that the boards move.
    void Load_AdboardMaterial();
    Routine NewUVRotation();
    void FlashBoundary(int runs, float band);
    void Flash(float band, float seconds);
    void SlideBand(float from, float to);
    void Apply_UVOffset() const;

    /// Ignores boundaries, and rolls whatever the graphics settings say.
    bool skipFourSix = false;
    /// Seconds that such a board takes to roll once.
    float _rotationX = 5;
    /// Texture widths a second.
    float scrollSpeed = 0.25f;
    bool startAnimating = false;
    Vec2 offSet{0};
    std::vector<Asset<Material>> list_Materials;
    /// The names of further materials, from downloaded content: as many are loaded.
    std::vector<std::string> dlc_Materials;
    /// One for each name; a material that is missing is passed over.
    std::vector<Asset<Material>> dlcAssetReference;

    REFLECT(UVScrollingDynamicAdboard, skipFourSix, _rotationX, scrollSpeed, list_Materials,
            dlc_Materials, dlcAssetReference, SetValueFor6, SetValueFor4, SetValueWicket,
            ResetValue);
};

}  // namespace game
