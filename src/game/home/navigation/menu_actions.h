#pragma once

// Steps that many buttons of the menus have in common.

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "game/prelude.h"
#include "game/session/net/api_response.h"
#include "game/session/services/analytics_event.h"

namespace game::menu {

/// Shows the no-internet popup when it is false.
bool IsOnline();
void ShowBusy(bool shown);
/// A popup with an OK button alone.
void ShowNotice(std::string content, std::string header = "NOTICE",
                std::function<void()> onOk = {});
/// The notice of a refusal; a general one if the server gave no reason.
void ShowFailure(std::string reason);
/// The notice of a reply that the caller could not use, in `APIResponse::Reason`'s words. One
/// without an error came but could not be used, so the wallet is asked for again: the server may
/// have paid or charged. One that the player stopped waiting for shows nothing.
void ShowFailure(const APIResponse& reply);
/// If online: the opening sound and the event. Returns whether the button may go on.
bool Opens(AnalyticsEvent event);
/// The same with the click sound.
bool Clicks(AnalyticsEvent event);
/// Puts a panel on the home scene's stack.
void SwitchTo(const Ref<Node>& panel);
/// The load outlives the scene that asks for it.
void LeaveFor(std::string scene, bool freeUnusedAssets = false);

}  // namespace game::menu
