/*
 * Checks how an animator picks its state and when it fires the state's events. The fixture loads
 * one controller whose states are reached through an integer, a trigger, a transition with
 * conditions, or a direct call. Tests set parameters, step the world, then read the current state,
 * its normalised time and the notes that the puppet took. Many expectations count frames, so they
 * depend on kFrame being 1/64 s.
 */
#include "animation_test.h"
#include "engine/core/xml.h"

namespace engine {

// Two test files include the header that has Puppet, so the registration stands in just one of
// them.
REGISTER(Puppet);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StateMachineTest : public AnimationTest {
protected:
    StateMachineTest() {
        // Run lists its events out of time order on purpose, as they must still fire by time.
        // Throw has no length of its own and gets 1 s from its last key.
        Run(R"xml(
            <Animator start="Idle">
              <State name="Idle" when="move=0" length="1" loop="true">
                <Transition to="Run" when="pace>0.5 !tired"/>
              </State>
              <State name="Run" when="move=1" length="0.5" loop="true">
                <Event time="0.5" method="Note" argument="right"/>
                <Event time="0" method="Note" argument="start"/>
                <Event time="0.25" method="Note" argument="left"/>
              </State>
              <State name="Throw" when="move=2" fade="0.25" next="Idle">
                <Track property="position.x" keys="0: 0; 1: 64"/>
                <Event time="0.25" method="Note" argument="aim"/>
                <Event time="0.5" method="Note" argument="release"/>
                <Event time="1" method="Note" argument="done"/>
              </State>
              <State name="Wave" when="wave" length="1"/>
            </Animator>)xml");
    }
};

TEST_F(StateMachineTest, OnlyANewIntegerChangesState) {
    for (int frame = 0; frame < 32; ++frame) {
        animator->SetInteger("move", 2);
        Step();
    }
    EXPECT_EQ(animator->CurrentState(), "Throw");
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);

    RunFor(0.5f);
    // The value is still 2 and has been acted on already, so Throw must not start again.
    animator->SetInteger("move", 2);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetInteger("move", 1);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");
}

TEST_F(StateMachineTest, TheLaterOfPlayAndParameterWins) {
    animator->SetInteger("move", 1);
    animator->Play("Wave");
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Wave");

    // Setting 1 again does count here, because Play overruled the first setting before it led to
    // Run.
    animator->SetInteger("move", 1);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");
}

TEST_F(StateMachineTest, PlayRestartsOnlyAStateThatHasEnded) {
    animator->Play("Wave");
    RunFor(0.5f);
    animator->Play("Wave");
    animator->Play("NoSuchState");
    RunFor(1);
    // Neither the second Play nor the unknown name touched the clock: 0.5 + 1 s over a length of
    // 1. Time goes on counting after a state without a loop has ended.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
    EXPECT_FALSE(animator->IsPlaying());

    animator->Play("Wave");
    EXPECT_EQ(animator->NormalizedTime(), 0);
}

// In the second round Wave is still at 0.5, yet the trigger restarts it, which Play would not do.
// A trigger that stayed set would restart it each frame, and the time would never get to 0.5.
TEST_F(StateMachineTest, ATriggerIsUsedOnceAndRestartsItsState) {
    for (int round = 0; round < 2; ++round) {
        animator->SetTrigger("wave");
        RunFor(0.5f);
        EXPECT_EQ(animator->CurrentState(), "Wave");
        EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    }
}

TEST_F(StateMachineTest, AllConditionsMustHold) {
    animator->SetFloat("pace", 0.75f);
    animator->SetBool("tired", true);
    Step(2);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    animator->SetBool("tired", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Run");
}

TEST_F(StateMachineTest, EventsFireOnceAPassInOrderHoweverLongTheFrame) {
    for (const int frames : {1, 3, 80}) {
        puppet->notes.clear();
        animator->PlayFrom("Run");
        // Makes the steps add up to 1.4 s of animation whatever their number. With a length of 0.5
        // s that is two whole passes and 0.4 s of a third, which gets to "left" but not to
        // "right". The event at 0.5 belongs to the pass that ends there, so it comes before the
        // next "start".
        animator->speed = 1.4f / kFrame / frames;
        Step(frames);
        EXPECT_THAT(puppet->notes, ElementsAre("start", "left", "right", "start", "left", "right",
                                               "start", "left"));
    }
}

TEST_F(StateMachineTest, EventsSeeThePoseOfTheirFrameAndSkipWhatWasJumpedOver) {
    std::vector<float> seen;
    puppet->onNote = [&](const std::string&) { seen.push_back(figure->Position().x); };
    animator->PlayFrom("Throw", 0.375f);
    RunFor(2);
    EXPECT_THAT(puppet->notes, ElementsAre("release", "done"));
    // The pose is set before the events fire: x is 64 * 0.5 = 32 at "release". "aim", at 0.25,
    // lies before the starting point and is skipped.
    EXPECT_THAT(seen, ElementsAre(32, 64));
}

TEST_F(StateMachineTest, AStateLeftInsideAnEventFiresNoMore) {
    // At speed 100 one step covers more than the whole of Throw, so all three events are due in
    // the same frame and leaving at "aim" must drop the other two. Destroying the figure has to
    // come last, as each round uses it again.
    const std::function<void()> kWaysOut[] = {
        [&] { animator->CrossFade("Wave", 2); }, [&] { animator->SetInteger("move", 0); },
        [&] { figure->SetActive(false); }, [&] { DestroyNow(figure); }};
    for (const auto& leave : kWaysOut) {
        std::vector<std::string> notes;
        puppet->onNote = [&](const std::string& text) {
            notes.push_back(text);
            leave();
        };
        figure->SetActive(true);
        animator->speed = 100;
        animator->Play("Throw");
        Step(3);
        EXPECT_THAT(notes, ElementsAre("aim"));
    }
}

TEST_F(StateMachineTest, AFailingEventDoesNotLoseTheNext) {
    puppet->onNote = [](const std::string&) { throw std::runtime_error("dropped"); };
    animator->speed = 100;
    animator->Play("Throw");
    Step();
    // One error for each of the three events: a throw stops neither the later events nor the move
    // to the next state.
    EXPECT_EQ(TakeErrors(), 3);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(StateMachineTest, DisablingPausesAndDeactivatingResets) {
    animator->SetInteger("move", 2);
    Step(8);
    animator->SetEnabled(false);
    RunFor(1);
    animator->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 9 * kFrame);

    figure->SetActive(false);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->GetInteger("move"), 0);
    // Deactivating cleared the parameters, but a trigger set while inactive is kept until the
    // figure is active again.
    animator->SetTrigger("wave");
    figure->SetActive(true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Wave");
    EXPECT_THAT(puppet->notes, IsEmpty());
}

TEST_F(StateMachineTest, FollowsTheTimeScaleUnlessInRealTime) {
    Time::SetScale(0.5f);
    RunFor(1);
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    Time::SetScale(0);
    animator->realTime = true;
    RunFor(1);
    // With the scale at 0 the whole second still counts. Idle loops, and its normalised time adds
    // up over passes instead of wrapping at 1.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
}

TEST(AnimatorFile, MistakesAreRefused) {
    for (const std::string content :
         {R"(<State name="A" next="B"/>)", R"(<State name="A" clip="Gone"/>)",
          R"(<State name="A" sped="2"/>)", R"(<State name="A" when="move=x"/>)", "<Stage/>",
          R"(<Clips from="Models/Gone"/>)", R"(<State name="A"/><Transition to="A"/>)",
          R"(<State name="A"><Track property="scale" keys="1: 0; 1: 2"/></State>)",
          R"(<State name="A"><Track property="scale" keys=";"/></State>)"}) {
        // Each text has a single mistake, so a check that goes missing shows up as one failure,
        // with the text printed.
        EXPECT_THROW(StateMachine::FromXml("<Animator>" + content + "</Animator>"), xml::Error)
            << content;
    }
}

}  // namespace
}  // namespace engine
