/*
 * Runs tweens on one node in a simulated world and checks where the node stands after a known time
 * and which callbacks fired, in what order. The fixture's helpers start linear slides and append
 * letters to a shared string, so one comparison shows both that a callback ran and when it ran
 * relative to the others. Nothing moves until the world is stepped. The last test samples the
 * easing curves directly, with no world.
 */
#include "engine/tween/tween.h"

#include "support/world_test.h"

namespace engine {
namespace {

class TweenTest : public WorldTest {
protected:
    // Linear easing makes the expected positions plain fractions: a quarter of the time is a
    // quarter of the way.
    tween::Tween Slide(float to, float seconds) {
        return tween::LocalMoveX(node, to, seconds).Ease(Ease::Linear);
    }
    tween::Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return node->LocalPosition().x; }

    Ref<Node> node = Node::Create("Node");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartWhenItFirstRunsAlsoOnAnInactiveNode) {
    node->SetActive(false);
    Slide(20, 1).Delay(1).OnComplete(Note('c'));
    RunFor(0.5f);
    node->SetLocalPosition({10, 0, 0});
    // The clock is now at 1.5: one second of delay and half of the slide. Starting from 10,
    // halfway to 20 is 15; a start read at creation, when x was 0, would give 10.
    RunFor(1);
    EXPECT_EQ(X(), 15);
    RunFor(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, LoopsRestartYoyoOrAddUp) {
    for (const auto& [kind, midway, end] : {std::tuple{tween::Loop::Restart, 2, 8},
                                            {tween::Loop::Yoyo, 6, 0},
                                            {tween::Loop::Incremental, 10, 16}}) {
        node->SetLocalPosition({});
        Slide(8, 1).Loops(2, kind);
        // A quarter into the second pass, Restart is at 0 + 2, Yoyo comes back at 8 - 2, and
        // Incremental goes on from 8 to 10.
        RunFor(1.25f);
        EXPECT_EQ(X(), midway);
        RunFor(1);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, AFullTurnGoesAllTheWayRound) {
    // That is -360 degrees a second, so 3.25 seconds give -1170, which is 270 once whole turns are
    // dropped.
    tween::LocalRotate(node, {0, 0, -2880}, 8, tween::Turn::Full).Ease(Ease::Linear);
    RunFor(3.25f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 270, 0.01f);
    tween::Kill(node);
    // Without Turn::Full the short way is taken: from 270 up to 10 is 100 degrees, so halfway is
    // 320. The long way down would pass 140.
    tween::LocalRotate(node, {0, 0, 10}, 1).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 320, 0.01f);
}

TEST_F(TweenTest, KillingOrADeadTargetFiresNothing) {
    // Both slides end at the same moment, but this one was made first, so its kill removes the
    // other before 'k' is noted. The sequence below is done by 0.25, ahead of the kill, and a dead
    // target inside it doesn't stop its own callback.
    Slide(1, 0.5f).OnComplete([&] { tween::Kill(node); });
    Slide(1, 0.5f).OnComplete(Note('k'));
    const Ref<Node> doomed = Node::Create("Doomed");
    tween::Scale(doomed, 2, 1).OnComplete(Note('d'));
    tween::NewSequence(node).Append(tween::Scale(doomed, 3, 0.25f)).AppendCallback(Note('s'));
    Destroy(doomed);
    RunFor(2);
    EXPECT_EQ(notes, "s");
}

TEST_F(TweenTest, WhatHasNoLengthStillCompletes) {
    tween::NewSequence(node).OnComplete(Note('a'));
    Slide(1, 0).OnComplete(Note('b'));
    // Both parts must finish within one step and in order: x ends at 7, not 5.
    tween::NewSequence(node).Append(Slide(5, 0.0006f)).Append(Slide(7, 0)).OnComplete(Note('c'));
    EXPECT_EQ(notes, "");
    Step();
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderOverALongFrameAndCanBeSteered) {
    tween::Sequence sequence = tween::NewSequence(node);
    // On the sequence's own clock: '0' at 0, slide and scale from 0 to 1, '2' at 1.5, the nested
    // slide from 2 to 3, then '3'. '2' is added last yet fires by its time. AutoKill(false) keeps
    // the sequence usable after it completes.
    sequence.AppendCallback(Note('0'))
        .Append(Slide(10, 1).OnComplete(Note('1')))
        .Join(tween::Scale(node, 2, 1))
        .AppendInterval(1)
        .Append(tween::NewSequence(node).Append(Slide(30, 1)).AppendCallback(Note('3')))
        .InsertCallback(1.5f, Note('2'))
        .AutoKill(false)
        .TimeScale(2)
        .RealTime()
        .OnComplete(Note('c'));
    world.Step(5);
    EXPECT_EQ(notes, "0123c");
    EXPECT_EQ(X(), 30);

    // It turns round at its end, 3, not at the time the long frame overshot to. At double speed
    // 0.25 seconds lead back to 2.5, halfway between 10 and 30.
    sequence.PlayBackwards();
    RunFor(0.25f);
    EXPECT_EQ(X(), 20);
    sequence.Rewind();
    RunFor(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node->LocalScale(), Vec3(1));

    notes.clear();
    sequence.Restart();
    RunFor(0.25f);
    sequence.Pause();
    RunFor(1);
    EXPECT_EQ(X(), 5);
    // Completing jumps to the end values and fires OnComplete, but skips the callbacks in between;
    // the '0' comes from the restart.
    sequence.Complete();
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "0c");
}

TEST_F(TweenTest, AnEndlessSequenceCallsBackInEveryLoop) {
    tween::NewSequence(node).AppendCallback(Note('a')).Append(Slide(4, 1)).Loops(tween::kForever);
    RunFor(2.5f);
    EXPECT_EQ(notes, "aaa");
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, PathsGoThroughTheirPointsAndShakesComeBack) {
    // The way is 10 + 30 = 40 long and is covered at an even speed, so half the time gives 20: 10
    // across and 10 up.
    tween::Path(node, {{10, 0, 0}, {10, 30, 0}}, 1).Ease(Ease::Linear);
    RunFor(0.5f);
    EXPECT_LT(math::Distance(node->Position(), Vec3(10, 10, 0)), 1e-4f);
    RunFor(0.5f);
    tween::ShakePosition(node, 1, Vec3(5));
    tween::PunchScale(node, Vec3(1), 1);
    RunFor(0.125f);
    EXPECT_NE(node->Position(), Vec3(10, 30, 0));
    EXPECT_GT(node->LocalScale().x, 1.5f);
    RunFor(1);
    EXPECT_EQ(node->Position(), Vec3(10, 30, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST(EaseTest, EveryCurveIsContinuousFromZeroToOne) {
    for (const Ease ease : enums::Values<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples are 0.001 apart, so a difference above 0.05 means a jump rather
            // than a steep stretch.
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.05f)
                << enums::Name(ease);
        }
    }
    // Unset still eases: 0.75 at the half is what a quadratic ease-out gives, 1 - 0.5 * 0.5.
    EXPECT_EQ(Evaluate(Ease::Unset, 0.5f), 0.75f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
}

}  // namespace
}  // namespace engine
