#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "game/prelude.h"

namespace engine {
class Animator;
namespace ui {
class Grid;
class Rect;
}  // namespace ui
}  // namespace engine

namespace game {

class MultiplayerGameManager;

/// Lets the two players of a match send each other emoji, and holds the voice switches of a
/// private room.
class EmojiPanel : public Behaviour {
public:
    /// Also closes the lists, and moves to the side that the control layout asks for.
    void ShowPage(bool value);
    void OnOpenEmojiButtonClicked2();
    void OnChatEmojiButtonClicked();
    void OnEmojiClicked(int id);
    /// An id without a picture is ignored.
    void ShowOpponentEmoji(int id);

    void OnTransmitClicked();
    void OnAudioClicked();
    /// These take a switch's new state.
    void RefreshTransmitButtonUI(bool value);
    void RefreshAudioButtonUI(bool value);

private:
    /// Where one player's emoji appears.
    struct Display {
        Ref<Animator> bubble;
        Ref<ui::Image> picture;
        /// The animator's bool.
        std::string parameter;
        RoutineHandle showing;

        REFLECT(Display, bubble, picture, parameter);
    };

    /// A button or list, and its place in each control layout.
    struct Placed {
        Ref<ui::Rect> rect, left, right;

        REFLECT(Placed, rect, left, right);
    };

    void Awake() override;
    void CloseLists();
    void ToggleList(const Ref<Node>& list);
    /// `which` is `ownDisplay` or `opponentDisplay`.
    void Show(Display EmojiPanel::* which, int id);
    Routine ShowFor(Display EmojiPanel::* which, int id, bool isReplacing);
    void PlaySound(const Display& display, int id) const;
    void ApplyVoiceSwitches();

    Ref<MultiplayerGameManager> multiplayerGameManager;
    std::vector<Asset<Sprite>> emojiSetImg;
    Ref<Node> emojiContainer, emojiChatContainer, openEmojiButton, openChatEmojiButton;
    std::vector<Placed> placements;
    Ref<ui::Grid> gridEmojiScroll;
    Display ownDisplay, opponentDisplay;
    Ref<Node> _transmitParent, _audioParent;
    /// The switches' "off" marks.
    Ref<Node> _transmitImage, _audioImage;
    bool _transmitStatus = true, _audioStatus = true, isVoiceInitialized = false;

    REFLECT(EmojiPanel, multiplayerGameManager, emojiSetImg, emojiContainer, emojiChatContainer,
            openEmojiButton, openChatEmojiButton, placements, gridEmojiScroll, ownDisplay,
            opponentDisplay, _transmitParent, _audioParent, _transmitImage, _audioImage,
            OnOpenEmojiButtonClicked2, OnChatEmojiButtonClicked, OnEmojiClicked, OnTransmitClicked,
            OnAudioClicked);
};

}  // namespace game
