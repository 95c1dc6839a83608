/*
 * Turns a room code, typed or taken from a received link, into an entry to the host's room.
 * JoinRoomButtonClicked tidies the code and locks the button, and LookUpRoom asks the server for
 * the room. The room's code, stake and overs then go into the session's pot, and only a yes in the
 * popup starts CheckEntry, which reads that pot.
 */
#include "game/multiplayer/lobby/join_panel.h"

#include "engine/core/json_records.h"
#include "engine/core/text.h"
#include "game/home/popups/generic_popup.h"
#include "game/presentation/audio/orva_sound_manager.h"
#include "game/session/facade/server_manager.h"
#include "game/session/services/dynamic_link_creator.h"
#include "game/session/services/dynamic_link_initializer.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr int kShortestCode = 8;
constexpr float kErrorHoldSeconds = 1, kErrorFadeSeconds = 2;

}  // namespace

REGISTER(JoinPanel);

void JoinPanel::OnEnable() {
    roomCode_IF->SetText("");
    const Ref<DynamicLinkInitializer> links = DynamicLinkInitializer::Instance;
    if (!links || !links->isDynamicLinkEnabled) return;
    // A link that names no room leaves the field empty. The link is reset in both cases, after it
    // has been read.
    if (const auto link = DynamicLinkCreator::ReadRoomLink(links->receivedDlLink))
        roomCode_IF->SetText(link->roomCode);
    links->Reset();
}

void JoinPanel::JoinRoomButtonClicked() {
    // Typing " ab12cd34 " gives "AB12CD34", whose 8 characters are just enough. A shorter code is
    // turned down here without asking the server.
    const std::string code = text::Upper(text::Trim(roomCode_IF->Text()));
    if (text::Length(code) < kShortestCode) return ShowInvalidCode();
    if (BeginEntry()) StartRoutine(LookUpRoom(code));
}

void JoinPanel::ShowInvalidCode() {
    ORVA_SoundManager::Play_PopupOpen();
    // The message takes three seconds to hold and fade. A second tap within that time must end the
    // old fade, or it would go on dimming the new message.
    tween::Kill(errorText);
    errorText->SetText("please enter a valid code");
    errorText->SetAlpha(1);
    tween::Fade(errorText, 0, kErrorFadeSeconds).Delay(kErrorHoldSeconds).Ease(Ease::InOutSine);
}

Routine JoinPanel::LookUpRoom(std::string code) {
    Pending<APIResponse> lookUp;
    ServerManager::Instance->GetRoomCode(code, lookUp);
    const APIResponse reply = co_await lookUp;
    const auto room =
        json::TryRead<OneVsOneRoomDetails>(reply.ResponseData, json::Reading::Lenient);
    if (reply.Error || !room) co_return Refuse(reply.Reason());

    // The wallet must cover the host's stake, not the pot's lowest.
    ChangePot([&](Tournament& pot) {
        pot.room_code = code;
        // A stake or a number of overs that cannot be read leaves the pot's own value in place.
        pot.paidAmount = text::ToFloat(room->paidAmount).value_or(pot.paidAmount);
        pot.overs = text::ToInt(room->overs).value_or(pot.overs);
    });
    Invite(*room);
}

void JoinPanel::Invite(const OneVsOneRoomDetails& room) {
    const auto join = [this] {
        CheckEntry([] {
            DataBankManager::oneVsOneConnectionType = DataBankManager::OneVsOneConnectionType::Join;
        });
    };
    // The button stays locked while the question is open: yes goes on to CheckEntry with the lock
    // held, and no releases it.
    GenericPopup::instance->ShowPopup({
        .Header = "NOTICE",
        .Content = fmt::format("{} HAS INVITED YOU TO JOIN {} OVERS MATCH FOR ${} ?",
                               room.userDetails.nickName, room.overs, room.paidAmount),
        .YesButtonString = "JOIN",
        .NoButtonString = "CANCEL",
        .YesButtonCallback = WhileAlive(this, join),
        .NoButtonCallback = WhileAlive(this, [this] { UnlockEntry(); }),
    });
}

}  // namespace game
