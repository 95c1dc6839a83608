#pragma once

#include <map>
#include <vector>

#include "game/batting/strike/strike_controller.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/prelude.h"

namespace game {

class MatchManager;
class ReplayController;

/// Tells the replay director what happens to the ball that it records, as the match's own modes
/// would; and keeps the over's deliveries and strokes, which the match director clears as the over
/// ends, for the scenes that show them again.
class ReplayFeed {
public:
    /// `replays` records from now on, and hears of the ball until `Stop`.
    void Record(Ref<ReplayController> replays);
    void Stop();
    bool IsRecording() const { return recording; }
    /// Once a frame of the match.
    void Watch(const MatchManager& director);

    /// The deliveries of the last whole over, by ball.
    std::map<int, BowlingController::BowlingRecord> overRecords;
    /// The strokes of the over so far, or of the last one once it has ended.
    std::vector<StrikeController::StrikeInfo> overStrikes;

private:
    Ref<ReplayController> replays;
    bool recording = false, delivered = false, boundary = false, caught = false, stumps = false;
};

}  // namespace game
