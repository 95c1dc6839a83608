#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/signal.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

/// Plays a help clip from its address. A ".json" clip is a run of captioned pictures, shown here;
/// any other is a video, which goes to the system's player.
class HelpPlayer : public Behaviour {
public:
    struct Slide {
        std::string picture;  ///< A resource of the game.
        std::string text;
        float seconds = 6;

        REFLECT(Slide, picture, text, seconds);
    };

    /// A clip that can't be played says so, and starts and finishes at once.
    Signal<> onStarted, onFinished;

    void Play(const std::string& url);
    void Stop();
    void TogglePause();
    /// 0 to 1.
    void Seek(float fraction);

private:
    void Update() override;
    Routine Stream(std::string url);
    void EndWith(const Slide& notice);
    void Show(const Slide& slide);
    float Length() const;

    Ref<ui::Image> picture;
    Ref<ui::Label> caption;
    Ref<ui::Slider> slider;
    Ref<Node> whenPlaying, whenPaused;

    std::vector<Slide> slides;
    float position = 0;
    bool paused = false;

    REFLECT(HelpPlayer, onStarted, onFinished, picture, caption, slider, whenPlaying, whenPaused,
            TogglePause, Seek);
};

}  // namespace game
