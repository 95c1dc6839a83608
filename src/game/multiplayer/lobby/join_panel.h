#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/lobby/entry_panel.h"

namespace game {

struct OneVsOneRoomDetails;

/// Takes a private room's code, typed or from a link, and asks before joining.
class JoinPanel : public EntryPanel {
public:
    void JoinRoomButtonClicked();

private:
    void OnEnable() override;
    void ShowInvalidCode();
    Routine LookUpRoom(std::string code);
    void Invite(const OneVsOneRoomDetails& room);

    Ref<ui::TextField> roomCode_IF;
    Ref<ui::Label> errorText;

    REFLECT_DERIVED(JoinPanel, EntryPanel, roomCode_IF, errorText, JoinRoomButtonClicked);
};

}  // namespace game
