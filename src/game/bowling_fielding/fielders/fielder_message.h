#pragma once

namespace game {

/// What the fielding side tells the fielders of the older chase.
enum class FielderMessage { Idle, Chase, Leave, CloseFielderAvailable, Stop };

}  // namespace game
