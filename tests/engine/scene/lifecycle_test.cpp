/*
 * Checks when the engine calls a component's hooks and what becomes of its routines, events,
 * clones and pose. Most tests build nodes with Probes, do something, run frames and compare
 * Probe::Take(), which gives the calls in order as one line. That list is shared by all Probes and
 * emptied by each Take(), so a test that wants only later calls has to take those of building
 * first, as Settle() does.
 */
#include "probe.h"
#include "support/world_test.h"

namespace engine {
namespace {

class LifecycleTest : public WorldTest {
protected:
    // The list is static, so calls left by an earlier test are dropped here.
    LifecycleTest() { Probe::Take(); }
    /// Builds, starts and forgets the calls so far.
    void Settle(const std::string& nodes) {
        Build(nodes);
        Step();
        Probe::Take();
    }
    static Ref<Probe> ProbeAt(std::string_view path) { return NodeAt(path)->Get<Probe>(); }
};

TEST_F(LifecycleTest, AllWakeInTheScenesOrderBeforeAnyStarts) {
    Build(R"(<Node name="A"><Probe/><Node name="Off"><Probe enabled="false"/></Node></Node>
             <Node name="Shy"><Probe hidesInAwake="true"/><Node name="Below"><Probe/></Node></Node>
             <Node name="First"><Probe order="-1"/></Node>)");
    // Order -1 puts First ahead of the scene's order. Off is woken but, being disabled, not
    // enabled. Shy switches itself off in Awake, so it gets no Enable and Below is not woken yet.
    EXPECT_EQ(Probe::Take(), "First.Awake First.Enable A.Awake A.Enable Off.Awake Shy.Awake");
    Step(2);
    EXPECT_EQ(Probe::Take(), "First.Start A.Start");
    EXPECT_TRUE(NodeAt("Below")->ActiveSelf());
    EXPECT_FALSE(NodeAt("Below")->ActiveInHierarchy());
    // First, A and Off: a disabled component on an active node is found. Shy and Below need
    // Inactive::Include.
    EXPECT_EQ(FindAllByType<Probe>().size(), 3u);
    EXPECT_EQ(FindAllByType<Probe>(Inactive::Include).size(), 5u);

    NodeAt("Shy")->SetActive(true);
    EXPECT_EQ(Probe::Take(), "Shy.Enable Below.Awake Below.Enable");
    // A has started before, so switching it off and on brings no second Start.
    NodeAt("A")->SetActive(false);
    NodeAt("A")->SetActive(true);
    Step();
    EXPECT_EQ(Probe::Take(), "A.Disable A.Enable Shy.Start Below.Start");
}

Routine NoteEachMoment(Probe* probe) {
    co_await FixedStep();
    probe->Note("Stepped");
    // True once Fixed, Stepped and Update are noted, so the routine goes on right after Update in
    // the same frame. This needs a list that was empty at the start.
    co_await Until([] { return Probe::calls.size() > 2; });
    probe->Note("Routine");
    co_await EndOfFrame();
    probe->Note("End");
}

TEST_F(LifecycleTest, AFrameRunsInOrderAndDestroysLast) {
    Settle(R"(<Node name="P"><Probe everyFrame="true"/></Node>)");
    const Ref<Probe> probe = The<Probe>();
    probe->StartRoutine(NoteEachMoment(probe.Get()));
    // Takes effect at the end of the frame. Until then the reference holds; afterwards it equals
    // null and throws when followed.
    Destroy(probe->node);
    EXPECT_TRUE(probe);
    // One fixed step long, so that FixedUpdate runs once.
    world.Step(Time::kFixedStep);
    EXPECT_EQ(Probe::Take(),
              "P.Fixed P.Stepped P.Update P.Routine P.Posed P.Late P.End P.Disable P.Destroy");
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe, nullptr);
    EXPECT_THROW(probe->Ping(), std::runtime_error);
}

TEST_F(LifecycleTest, AnErrorIsCountedAndTheRestGoesOn) {
    Build(
        R"(<Node name="Bad"><Probe throwsInStart="true"/></Node><Node name="Good"><Probe/></Node>)");
    Step();
    // Bad has no `other`, so its Start throws. The message names the hook and the node, and Good
    // still starts.
    EXPECT_THAT(errors::Last(), testing::HasSubstr("Probe::Start on Bad"));
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_THAT(Probe::Take(), testing::EndsWith("Good.Start"));
}

TEST_F(LifecycleTest, OneComponentCanGoAndMinimisingTellsFocusFirst) {
    Settle(R"(<Node name="P"><Probe/><Probe add="true" number="2"/></Node>)");
    // Only the first of the two Probes goes, so the later calls come once each.
    DestroyNow(The<Probe>());
    EXPECT_EQ(The<Probe>()->number, 2);
    world.SetMinimised(true);
    world.SetMinimised(false);
    EXPECT_EQ(Probe::Take(), "P.Disable P.Destroy P.Blur P.Pause P.Focus P.Resume");
}

TEST_F(LifecycleTest, ACloneHasTheLiveStateItsOwnReferencesAndOnlyWiredHandlers) {
    Settle(R"xml(<Node name="Out"><Probe/></Node>
        <Node name="Row">
          <Probe other="@Out" friends="@In, @Out" onFire="@In.Note(wired); @Out.Ping"/>
          <Node name="In"><Probe/></Node>
        </Node>)xml");
    const Ref<Probe> row = ProbeAt("Row");
    // Neither this number nor the handler below is in the scene's text; the clone must take the
    // number and not the handler.
    row->number = 7;
    row->onFire.Add([&] { row->Note("code"); });

    const Ref<Probe> clone = Instantiate(row, row->node);
    // Renamed to tell the clone's calls from the original's. @In now means this copy, while @Out,
    // outside the copied node, stays the same one.
    clone->node->Child(0)->name = "Inner";
    EXPECT_EQ(clone->node->Path(), "Row/Row(Clone)");
    EXPECT_EQ(clone->number, 7);
    EXPECT_EQ(clone->other, NodeAt("Out"));
    EXPECT_EQ(clone->friends, (std::vector{ProbeAt("Inner"), ProbeAt("Out")}));

    Probe::Take();
    row->onFire.Raise();
    clone->onFire.Raise();
    // Takes away only what code has added; the two handlers wired in the scene still answer below.
    row->onFire.RemoveAll();
    row->onFire.Raise();
    EXPECT_EQ(Probe::Take(), "In.wired Out.Ping Row.code Inner.wired Out.Ping In.wired Out.Ping");
}

TEST_F(LifecycleTest, AMessageGoesToTheComponentsOrElseToTheNode) {
    Settle(R"(<Node name="P"><Probe/></Node>)");
    EXPECT_TRUE(NodeAt("P")->Send("Note", {"hello"}));
    // Probe does not list SetActive in its REFLECT, so the node takes it, and the text "false"
    // becomes a bool.
    EXPECT_TRUE(NodeAt("P")->Send("SetActive", {"false"}));
    EXPECT_FALSE(NodeAt("P")->Send("Unknown"));
    EXPECT_EQ(Probe::Take(), "P.hello P.Disable");
}

TEST_F(LifecycleTest, EventsSurviveWhatTheirSubscribersDo) {
    Settle(R"(<Node name="P"><Probe/></Node>)");
    const Ref<Probe> probe = The<Probe>();
    auto event = std::make_unique<Event<>>();
    Event<>::Id removed = 0;
    // `removed` is captured by reference, as the id exists only after the next Add().
    event->Add([&] { event->Remove(removed); });
    removed = event->Add([&] { probe->Note("removed"); });
    event->Add([] { throw std::runtime_error("thrown"); });
    // Destroys the event while it is being raised; the Ping added after this must still run.
    event->Add([&] { event.reset(); });
    event->Add(probe.Get(), &Probe::Ping);
    event->Raise();
    EXPECT_EQ(Probe::Take(), "P.Ping");
    EXPECT_EQ(TakeErrors(), 1);
}

Task<int> Doubled(int value) {
    co_await NextFrame();
    if (value < 0) throw std::runtime_error("negative");
    co_return 2 * value;
}

// Arguments are taken by value because the routine outlives the call, and references to
// temporaries would dangle.
Routine NoteAfter(Probe* probe, Wait wait, std::string note) {
    co_await wait;
    probe->Note(note);
}

TEST_F(LifecycleTest, WaitsFollowTheirOwnClock) {
    Settle(R"(<Node name="P"><Probe/></Node>)");
    Probe* probe = The<Probe>().Get();
    Time::SetScale(0);
    probe->StartRoutine(NoteAfter(probe, Seconds(1), "scaled"));
    probe->StartRoutine(NoteAfter(probe, RealSeconds(1), "real"));
    // A wait that is already over still lasts until the next frame, whereas the condition below
    // holds at once and does not wait at all.
    probe->StartRoutine(NoteAfter(probe, Seconds(-1), "none"));
    probe->StartRoutine(NoteAfter(probe, Until([] { return true; }), "already"));
    EXPECT_EQ(Probe::Take(), "P.already");
    RunFor(1);
    EXPECT_EQ(Probe::Take(), "P.none P.real");
    Time::SetScale(0.5f);
    // At half speed one scaled second takes two real ones, so one frame less is not enough.
    RunFor(2 - kFrame);
    EXPECT_EQ(Probe::Take(), "");
    Step();
    EXPECT_EQ(Probe::Take(), "P.scaled");
}

Routine StopsItself(Probe* probe) {
    probe->Note(std::to_string(co_await Doubled(21)));
    // Does not cut the routine off here: it runs on to its next wait and is not resumed from
    // there.
    probe->StopAllRoutines();
    probe->Note("still");
    co_await NextFrame();
    probe->Note("never");
}

Routine Fails() {
    co_await Doubled(-1);
}

TEST_F(LifecycleTest, DeactivationEndsRoutinesForGoodButNotTasksOrDelayedCalls) {
    Settle(R"(<Node name="P"><Probe/></Node>)");
    Probe* probe = The<Probe>().Get();
    probe->StartRoutine(StopsItself(probe));
    // The error thrown in Doubled() passes through the co_await into Fails() and is counted once.
    StartDetached(Fails());
    Step(3);
    EXPECT_EQ(Probe::Take(), "P.42 P.still");
    EXPECT_EQ(TakeErrors(), 1);

    probe->StartRoutine(NoteAfter(probe, Seconds(1), "routine"));
    probe->StartTask(NoteAfter(probe, Seconds(1), "task"));
    probe->Invoke("Ping", 0.5f);
    probe->Invoke("Ping", 0.5f);
    // PingOnce() cancels its own repetition, so it pings once, at 0.25 seconds. The two other
    // pings come at 0.5, while the Probe is inactive.
    probe->InvokeRepeating("PingOnce", 0.25f, 0.1f);
    // Ends the routine for good, even after switching on again; the task still notes at one
    // second.
    probe->SetActive(false);
    RunFor(0.75f);
    probe->SetActive(true);
    RunFor(1);
    EXPECT_EQ(Probe::Take(), "P.Disable P.Ping P.Ping P.Ping P.Enable P.task");
    EXPECT_FALSE(probe->IsInvoking());

    probe->StartTask(NoteAfter(probe, Seconds(1), "dead"));
    probe->Invoke("Ping", 1);
    // Destruction, unlike deactivation, ends tasks and delayed calls as well.
    Destroy(probe->node);
    RunFor(2);
    EXPECT_EQ(Probe::Take(), "P.Disable P.Destroy");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseAndAMirrorKeepsForward) {
    Build(R"(<Node name="Turned" position="10 0 0" rotation="0 90 0" scale="2"/>
             <Node name="Mirror" scale="-1 1 1"><Node name="Hand" position="3 0 1" rotation="0 45 0"/></Node>
             <Node name="Ball" position="10 0 4" rotation="20 0 0"/>)");
    const Ref<Node> ball = NodeAt("Ball"), hand = NodeAt("Hand");
    ball->SetParent(NodeAt("Turned"));
    // The ball is 4 along world z from Turned. The yaw of 90 makes that Turned's own -x, and the
    // scale of 2 halves it to -2.
    EXPECT_LT(math::Distance(ball->LocalPosition(), Vec3(-2, 0, 0)), 1e-4f);
    EXPECT_LT(math::Distance(ball->WorldScale(), Vec3(1)), 1e-4f);
    EXPECT_LT(math::Angle(ball->Rotation(), math::Euler(20, 0, 0)), 0.01f);
    NodeAt("Turned")->SetLocalPosition({});
    EXPECT_LT(math::Distance(ball->Position(), Vec3(0, 0, 4)), 1e-4f);

    EXPECT_EQ(NodeAt("Mirror")->Forward(), kForward);
    // The mirror turns x 3 into -3 and the yaw of 45 into -45, told as 315.
    EXPECT_EQ(hand->Position(), Vec3(-3, 0, 1));
    EXPECT_NEAR(hand->EulerAngles().y, 315, 0.01f);
    hand->LookAt({7, 0, 1});
    // The target lies along +x from -3, so one unit ahead is -2, mirrored parent or not.
    EXPECT_LT(math::Distance(hand->TransformPoint(kForward), Vec3(-2, 0, 1)), 1e-4f);
}

}  // namespace
}  // namespace engine
