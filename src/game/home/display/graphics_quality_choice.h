#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace game {

/// The three quality buttons of the settings panel. It looks after itself when it wakes and shows.
class GraphicsQualityChoice : public Behaviour {
public:
    /// One button of a choice.
    struct QualitySettingRefrences {
        /// The mark of the chosen one.
        Ref<Node> go_Ratiobutton;
        Ref<ui::Label> txt;
        Ref<ui::Button> btn;

        void Set_Availability(bool available) const;
        void Set_RatioButton(bool marked) const { go_Ratiobutton->SetActive(marked); }

        REFLECT(QualitySettingRefrences, go_Ratiobutton, txt, btn);
    };

    void Configure_GraphicsSetting();
    /// Marks the stored level, lowering High if the memory does not allow it.
    void Set_Quality();
    /// 0 is Low, 1 Medium and 2 High.
    void OnClick_QualitySetting(int index);

private:
    void Awake() override { Configure_GraphicsSetting(); }
    void OnEnable() override { Set_Quality(); }
    void Mark(int level);

    QualitySettingRefrences m_QualitySetting_Low, m_QualitySetting_Mid, m_QualitySetting_High;

    REFLECT(GraphicsQualityChoice, m_QualitySetting_Low, m_QualitySetting_Mid,
            m_QualitySetting_High, OnClick_QualitySetting);
};

}  // namespace game
