/*
 * Names the animator states for what a batsman does outside his strokes: standing, shuffling,
 * running, being hurt, reviews and cut-scenes. `Batsman` hands these names to its animator. A
 * moment with one clip is a plain string, one played by two men is a `Pair` chosen by number, and
 * one with variety is a list from which a state is drawn or indexed. Several defaults name the
 * same state, so different moments may look alike.
 */
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

/// The animator states that a batsman plays outside his strokes.
struct BatsmanClips {
    using Choices = std::vector<std::string>;

    /// One step of the shuffle, and the seconds for which a repeat of it is ignored.
    struct Step {
        std::string state;
        float delay = 0;

        REFLECT(Step, state, delay);
    };
    /// The states of a run in one direction.
    struct Running {
        // `run` sets him off from rest, `runAgain` turns him for another run, and `runBack` turns
        // him when the run is cancelled.
        std::string run = "RunWithBat", runAgain = "RunWithBat", runBack = "RunWithBat";

        REFLECT(Running, run, runAgain, runBack);
    };
    /// For the first and the second of a pair.
    struct Pair {
        // `Batsman::Of` takes `first` for 1 and `second` for 2, and gives an empty name for any
        // other index.
        std::string first, second;

        REFLECT(Pair, first, second);
    };

    /// By batting order.
    Choices stances{"Stance", "StanceUpright", "StanceWide"};
    std::string strikerIdle = "Stance", standIdle = "StandIdle";
    std::string nonStrikerIdleLeft = "NonStrikerLeft", nonStrikerIdleRight = "NonStrikerRight";
    Step idleToWalk{"Stance", 0.1f}, walkToIdle{"Stance", 0.1f};
    Step moveForward{"ShuffleForward", 0.3f}, moveBackward{"ShuffleBackward", 0.3f};
    Running forward, backward;
    std::string wellLeft = "WellLeft", headHurt = "HeadHurt", bodyHurt = "BodyHurt";
    std::string drsStrikerIdle = "StandIdle", drsNonStrikerIdle = "StandIdle",
                drsStrikerAppeal = "RaiseBat";

    Pair entry{"WalkIn", "WalkIn"}, matchWon{"Victory", "RaiseBat"},
        naginMatchWon{"Victory", "Victory"};
    Pair matchLost{"WalkOff", "WalkOff"}, handShake{"Walk", "Walk"};
    std::string exitShame = "WalkOff", exitFrustration = "WalkOff", exitProud = "WalkProud",
                retireExit = "WalkOff";
    Choices enter{"WalkIn"}, retireEnter{"WalkIn"}, nonRetireEnter{"WalkIn"};
    // The full century is indexed from 0, not drawn, and the career format takes index 2, so that
    // list needs at least three entries.
    Choices relaxing{"StandIdle", "Gaze"}, strikerFullCentury{"Victory", "RaiseBat", "Victory"};
    std::string discussionStriker = "StandIdle", discussionNonStriker = "StandIdle";
    std::string halfCentury = "RaiseBat", nonStrikerFullCentury = "RaiseBat";
    std::string strikerOut = "Out", gazing = "Gaze", reactingToSledging = "Gaze";

    REFLECT(BatsmanClips, stances, strikerIdle, standIdle, nonStrikerIdleLeft, nonStrikerIdleRight,
            idleToWalk, walkToIdle, moveForward, moveBackward, forward, backward, wellLeft,
            headHurt, bodyHurt, drsStrikerIdle, drsNonStrikerIdle, drsStrikerAppeal, entry,
            matchWon, naginMatchWon, matchLost, handShake, exitShame, exitFrustration, exitProud,
            retireExit, enter, retireEnter, nonRetireEnter, relaxing, strikerFullCentury,
            discussionStriker, discussionNonStriker, halfCentury, nonStrikerFullCentury, strikerOut,
            gazing, reactingToSledging);
};

}  // namespace game
