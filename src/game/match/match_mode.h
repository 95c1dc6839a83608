#pragma once

// The game mode of the session's pot, asked anew each time.
namespace game {

/// A stadium, tournament or practice match, or a duel: played in a room, and scored by `Score`.
bool IsOnlineMode();
/// Played against a target, and scored on the World Cup's own card.
bool IsWorldCupMode();

}  // namespace game
