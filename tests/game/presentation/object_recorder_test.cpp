/*
 * Records a node's movement as timed keys, plays it back and checks where the node is during and
 * after playback. The Recording fixture builds one small scene, and RecordWalk fills the larger
 * recorder with a walk that changes parent halfway. Tests then move the node far off before
 * PlayBack, so the recorded path and the resting place cannot be mistaken for each other. Busy's
 * frame count tells whether a behaviour kept running meanwhile.
 */
#include "game/presentation/replays/object_recorder.h"
#include "engine/scene/behaviour.h"
#include "game/presentation/replays/new_object_recorder.h"
#include "support/world_test.h"

namespace game {
namespace {

/// Stands in for what a recorded figure carries: it counts the frames in which it ran.
class Busy : public Behaviour {
public:
    int frames = 0;

private:
    void Update() override { ++frames; }

    REFLECT(Busy);
};

// Registration lets the scene text below create the type by its tag.
REGISTER(Busy);

TEST(ObjectRecorder, ABatsmansReplaySpeedStaysSound) {
    // The positive cases fit 2 - 0.4 / frameTime: 0.25 gives 2 - 1.6 = 0.4. At 0.1 that would be
    // -2, and 0 is expected instead. Zero and negative times give the normal speed, 1.
    const std::pair<float, float> cases[] = {{0.8f, 1.5f}, {0.4f, 1}, {2, 1.8f}, {0.25f, 0.4f},
                                             {0.2f, 0},    {0.1f, 0}, {0, 1},    {-1, 1}};
    for (const auto& [frameTime, speed] : cases)
        EXPECT_NEAR(ObjectRecorder::GetBatsmanAnimSpeed(frameTime), speed, 1e-5f) << frameTime;
}

class Recording : public WorldTest {
protected:
    Recording() {
        // Mover's components are the recorder and then two Busy, so "#3", counted from 1, names
        // the second Busy, which is Components()[2].
        Build(R"(<Node name="Hand" position="0 0 50"/>
                 <Node name="Mover">
                   <ObjectRecorder objToRecord="@." componentsToRetain="@.#3"/>
                   <Busy/><Busy add="true"/>
                 </Node>
                 <Node name="Frames"><NewObjectRecorder/></Node>)");
        mover = NodeAt("Mover");
        recorder = mover->Get<ObjectRecorder>();
    }

    /// Walks it 1 unit along x a frame, turning; halfway it is taken into the hand.
    void RecordWalk(int frames) {
        recorder->Record();
        for (int frame = 0; frame < frames; ++frame) {
            mover->SetPosition(mover->Position() + Vec3(1, 0, 0));
            mover->Rotate({0, 170, 0});
            if (frame == frames / 2) mover->SetParent(NodeAt("Hand"));
            Step();
        }
        recorder->Stop();
        // Detached again, so that only the playback can bring it back into the hand.
        mover->SetParent(nullptr);
    }

    Ref<Node> mover;
    Ref<ObjectRecorder> recorder;
};

TEST_F(Recording, PlaysTheWalkBackAndLeavesTheObjectWhereItWas) {
    RecordWalk(40);
    EXPECT_NEAR(recorder->RecordStopTime(), 40 * kFrame, 0.011f);
    const std::vector<ObjectRecorder::Key>& x = recorder->Keys(0);
    ASSERT_FALSE(x.empty());
    EXPECT_GT(x.front().time, 0) << "no transform key at 0";
    // A half turn and more each frame, yet the angle never jumps back a whole turn.
    const std::vector<ObjectRecorder::Key>& yaw = recorder->Keys(4);
    // An angle wrapped at 180 would go from 170 to -20 on the second turn, a jump of 190 that
    // fails here. Counted on to 340, it moves by 170.
    for (size_t key = 1; key < yaw.size(); ++key)
        ASSERT_LE(std::abs(yaw[key].value - yaw[key - 1].value), 180) << key;

    // The walk covers x from 0 to about 40, so 500 can only be the place held before playback.
    mover->SetPosition({500, 0, 0});
    // The second of its two: the recorder is the first behaviour on the node.
    const Ref<Busy> stopped = mover->Get<Busy>(),
                    retained = dynamic_cast<Busy*>(mover->Components()[2].get());
    recorder->PlayBack();
    EXPECT_FALSE(stopped->Enabled());
    EXPECT_TRUE(retained->Enabled());
    Step(5);
    EXPECT_LT(mover->Position().x, 10) << "the walk plays from its start";
    // Taken after playback has begun, so a higher count later shows that the retained behaviour
    // runs during it.
    const int retainedFrames = retained->frames;
    ASSERT_TRUE(RunUntil([&] { return mover->Parent() == NodeAt("Hand"); }, 1));
    EXPECT_GT(retained->frames, retainedFrames);
    ASSERT_TRUE(RunUntil([&] { return !recorder->play; }, 2)) << "the recorder ends its playback";
    EXPECT_EQ(mover->Position(), Vec3(500, 0, 0));
    EXPECT_FALSE(mover->Parent() == NodeAt("Hand"));
    EXPECT_TRUE(stopped->Enabled());

    // The recording is kept, and plays again.
    recorder->PlayBack();
    Step(5);
    EXPECT_LT(mover->Position().x, 10);
    // Stopping partway must restore the place just as reaching the end does.
    recorder->StopPlayBack();
    EXPECT_EQ(mover->Position(), Vec3(500, 0, 0));
}

TEST_F(Recording, WithoutTheAnimationThePoseIsNotTakenAtPlayback) {
    recorder->recordAnimation = false;
    RecordWalk(10);
    mover->SetPosition({500, 0, 0});
    recorder->PlayBack();
    recorder->StopPlayBack();
    // The place of 500 was not noted at PlayBack, so stopping does not return there.
    EXPECT_EQ(mover->Position(), Vec3(0, 0, 0));
}

TEST_F(Recording, TheSmallerRecorderTakesAKeyAFrameUntilItIsStopped) {
    const Ref<NewObjectRecorder> frames = NodeAt("Frames")->Get<NewObjectRecorder>();
    frames->Record();
    for (int frame = 0; frame < 20; ++frame) {
        // Frame n is put at z = 2n, so the twentieth and last key holds 19 * 2 = 38.
        frames->node->SetLocalPosition({0, 0, frame * 2.0f});
        Step();
    }
    EXPECT_EQ(frames->KeyCount(), 20);
    frames->Play();
    EXPECT_FALSE(frames->record);
    Step(2);
    EXPECT_LT(frames->node->LocalPosition().z, 10);
    RunFor(0.5f);
    // Half a second outlasts the recording, and the node stays at its last key.
    EXPECT_NEAR(frames->node->LocalPosition().z, 38, 0.5f);
    frames->Stop();
    // Here Stop also discards the keys, unlike StopPlayBack on the other recorder.
    EXPECT_EQ(frames->KeyCount(), 0);
}

}  // namespace
}  // namespace game
