#pragma once

#include <map>

#include "engine/scene/behaviour.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace engine::ui {
class Label;
}

namespace game {

class Ball;
class BallPath;
class KeeperTester;
class NewKeeper;

/// A bench for the keeper's takes: bowls along its path to a catch point of the chosen length and
/// line, and has the keepers take it there.
class TestBowling : public Behaviour {
public:
    /// In another order than `BowlingDirection`.
    enum class Directions { Straight, Left_1, Left_2, Right_1, Right_2 };

    BallLength ballLength = BallLength::Good;
    Directions bowlingDirection = Directions::Straight;
    /// The catch point of each line, from the last `SetupBallLength`.
    std::map<Directions, Ref<Node>> directions;
    std::map<std::string, BallLength> ballLengthStr;

    /// Bowls the chosen length and line.
    void test();
    void SetupBallLength(BallLength length);
    void Bowl(Directions direction);
    void initializeBallLength();

    // The bench's buttons.
    void SetLength(int length);
    void SetDirection(int direction);

private:
    void Start() override;
    void ShowChoice();

    Ref<BallPath> ballpath;
    Ref<Ball> ball;
    std::vector<Ref<Node>> pointsHolder;
    OptionalRef<KeeperTester> keeperTester;
    OptionalRef<NewKeeper> newKeeper;
    /// Says what the next ball will be.
    OptionalRef<ui::Label> choiceText;

    REFLECT(TestBowling, ballLength, bowlingDirection, ballpath, ball, pointsHolder, keeperTester,
            newKeeper, choiceText, test, SetLength, SetDirection);
};

}  // namespace game
