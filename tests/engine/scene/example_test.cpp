// A behaviour, its scene and its test, written the way the game's are.

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Raises a flag, and lowers it again after a while.
class FlagPole : public Behaviour {
public:
    static inline Ref<FlagPole> Instance;

    Signal<> onLowered;

    void Raise();

private:
    static constexpr float kHoistSeconds = 0.5f;

    void Awake() override { Instance = this; }
    Routine LowerAfter(float seconds);

    Ref<Node> flag;
    float height = 10;
    float holdSeconds = 2;
    RoutineHandle lowering;

    REFLECT(FlagPole, onLowered, flag, height, holdSeconds, Raise);
};

REGISTER(FlagPole);

void FlagPole::Raise() {
    // The earlier hold has to end here, or it would lower the flag in the middle of the new one.
    lowering.Stop();
    // A flag still on its way down would otherwise be moved by two tweens at once.
    tween::Kill(flag);
    tween::LocalMoveY(flag, height, kHoistSeconds).Ease(Ease::OutBack);
    lowering = StartRoutine(LowerAfter(holdSeconds));
}

Routine FlagPole::LowerAfter(float seconds) {
    co_await Seconds(seconds);
    co_await tween::LocalMoveY(flag, 0, kHoistSeconds).Ease(Ease::InQuad);
    // Raised after the tween is over, so a handler finds the flag at the bottom.
    onLowered.Raise();
}

using FlagPoleTest = WorldTest;

TEST_F(FlagPoleTest, RaisingAgainRestartsTheHold) {
    Build(R"xml(
        <Node name="Pole" position="0 0 40">
          <FlagPole flag="@Flag" holdSeconds="3" onLowered="@Flag.SetActive(false)"/>
          <Node name="Flag"/>
        </Node>)xml");
    const Ref<Node> flag = NodeAt("Flag");

    FlagPole::Instance->Raise();
    RunFor(2);
    FlagPole::Instance->Raise();
    RunFor(2);
    // Four seconds in, the first hold of three would be over; the second lasts until five.
    EXPECT_EQ(flag->Position(), Vec3(0, 10, 40));

    // Lowering starts at five seconds and takes half a second, so 1.5 of the 2 are needed; then
    // the handler wired in the scene switches the flag off.
    ASSERT_TRUE(RunUntil([&] { return !flag->ActiveSelf(); }, 2));
    EXPECT_EQ(flag->Position().y, 0);
}

}  // namespace
}  // namespace engine
