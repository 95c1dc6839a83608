/*
 * Plays the cut scenes of a fielding side in a real match and checks which clip each figure shows,
 * who takes which slot and that they return to their places. SetUp brings the match to the choice
 * of a bowler, notes where the fielders stand and gives them plain records; a test then changes
 * records to pick a captain or a player of the match, begins a scene on the controller, reads the
 * animators and ends the scene. Slots count from 1 and the roster from 0, so in the simplest
 * scenes the fielder at index 3 plays slot 4.
 */
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/config/game_data.h"
#include "game/match/director/match_manager.h"
#include "game/match/review/drs_cut_scene.h"
#include "platform/storage/prefs.h"
#include "support/match_test.h"

namespace game {
namespace {

using C = FielderCutSceneClips;

/// The fielding side of a real match, posed between two balls.
class FieldingCutScenes : public MatchTest {
protected:
    void SetUp() override {
        EnterMatch();
        // The bowler selector becomes active between two balls, when the side can be posed.
        ASSERT_TRUE(RunUntil([] { return Director().bowlerSelector->node->ActiveSelf(); }));
        for (const Ref<Fielder>& fielder : Side().fielders) {
            places.push_back(fielder->node->Position());
            // Clears any captain the match had and numbers the players 201 to 211: the place is
            // stored first, so the size is already 1 for the first of them. A test can then decide
            // alone who is captain or shares an id with whom.
            SetRecord(*fielder, [id = 200 + static_cast<int>(places.size())](MatchPlayer& record) {
                record.isCaptain = false;
                record.id = id;
            });
        }
    }

    static FielderController& Side() { return *Director().fielderController; }
    static Fielder& At(size_t index) { return *Side().fielders.at(index); }
    static std::string StateOf(const Fielder& fielder) {
        return fielder.node->Get<Animator>()->CurrentState();
    }
    static void SetRecord(Fielder& fielder, const std::function<void(MatchPlayer&)>& change) {
        // Works on a copy and hands it back through UpdateProfile, so a change reaches the fielder
        // the same way as any new profile and the rest of his record is kept.
        MatchPlayer record = fielder.GetProfile();
        change(record);
        fielder.UpdateProfile(record);
    }
    static void MakeCaptain(Fielder& fielder) {
        SetRecord(fielder, [](MatchPlayer& record) { record.isCaptain = true; });
    }
    /// Where each fielder stood when the test began.
    void ExpectAllBackInPlace() const {
        // Compares by index, which holds only while the roster keeps the order it had in SetUp. A
        // test that reorders the fielders has to map the places itself.
        for (size_t index = 0; index < places.size(); ++index) {
            EXPECT_LT(math::Distance(At(index).node->Position(), places[index]), 0.01f)
                << "fielder " << index;
        }
    }

    std::vector<Vec3> places;
};

TEST_F(FieldingCutScenes, TheRosterHasFourFieldersTheBowlerFiveFieldersAndTheKeeper) {
    ASSERT_EQ(Side().fielders.size(), 11u);
    // Later tests rely on these indices: the bowler at 4 and the keeper at 10 match slots 5 and 11
    // exactly.
    EXPECT_EQ(Side().fielders[4], Side().bowler);
    EXPECT_EQ(Side().fielders[10], Side().keeper);
    for (const size_t index : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
        EXPECT_FALSE(At(index).IsBowler() || At(index).IsKeeper()) << index;
    }
}

TEST_F(FieldingCutScenes, EverySlotOfEveryScenePlaysAStateThatItsFigureHas) {
    for (const Ref<Fielder>& fielder : Side().fielders) {
        const Animator& animator = *fielder->node->Get<Animator>();
        // The clip names are taken from each figure's own set, since a keeper's differ from a
        // fielder's in some scenes.
        const C& clips = fielder->CutSceneClips();
        std::vector<std::string> names;
        for (const C::Slots* slots : {&C::kEntry, &C::kCheer, &C::kExitNeutral, &C::kExitLost,
                                      &C::kExitWon, &C::kExitNaginWon}) {
            // Each figure is checked for all eleven slots and not only its own, because who fills
            // a slot depends on the roster and on the captain.
            for (int slot = 1; slot <= 11; ++slot) names.push_back(clips.Of(*slots, slot));
        }
        // The hand-shake clips are listed as pointers to members, so each is read from this
        // figure's own set.
        for (const auto member : C::kHandShake) names.push_back(clips.*member);
        for (const std::string base :
             {"cut_sce_origin_cup_celebration", "cut_sce_origin_cup_celebration_v2",
              "cut_sce_origin_fielder_my_career_cup_celebration",
              "cut_sce_origin_fielder_my_career_retired_entry",
              "cut_sce_origin_fielder_my_career_dressing_room_happy",
              "cut_sce_origin_fielder_my_career_dressing_room_sad",
              "cut_sce_origin_fielder_my_career_debut_cap"}) {
            for (int slot = 1; slot <= 11; ++slot)
                names.push_back(fmt::format("{}_{:02}", base, slot));
        }
        for (int slot = 1; slot <= 3; ++slot) {
            names.push_back(
                fmt::format("cut_sce_origin_fielder_my_career_bike_celebration_0{}", slot));
        }
        for (int slot = 1; slot <= 2; ++slot) {
            names.push_back(fmt::format("cut_sce_origin_fielder_my_career_retired_exit_0{}", slot));
            names.push_back(fmt::format("cut_sce_origin_fielder_sledging_reaction_0{}", slot));
        }
        // The clips of all three roles are asked of each figure, whatever its own role.
        for (const std::string role : {"fielder", "bowler", "keeper"}) {
            names.push_back(fmt::format("cut_sce_origin_drs_{}_idle", role));
            names.push_back(fmt::format("cut_sce_origin_drs_{}_appeal", role));
        }
        names.push_back("cut_sce_origin_fielder_my_career_no_cup_celebration_01");
        for (const std::string& name : names) {
            // A length of zero counts as a missing clip, and the message names the figure and the
            // clip.
            EXPECT_GT(animator.Length(name), 0) << fielder->node->name << " has no " << name;
        }
    }
}

TEST_F(FieldingCutScenes, CheeringPutsTheBowlerInSlotFiveAndTheKeeperInElevenAndEndsInPlace) {
    const C clips;
    // As the roster stands, the bowler and the keeper are where their slots are.
    Side().CutSceneFieldersCheeringBegin();
    for (size_t index = 0; index < 11; ++index) {
        EXPECT_EQ(StateOf(At(index)), clips.Of(C::kCheer, static_cast<int>(index) + 1)) << index;
        // Without this check, a scene that moved nobody would also pass the test for returning to
        // place.
        EXPECT_NE(At(index).node->Position(), places[index]) << "nobody left his place";
    }
    RunFor(1);
    Side().CutSceneFieldersCheeringEnd();
    ExpectAllBackInPlace();

    // With the bowler at 2 and the keeper at 7, the fielders at 4 and 10 stand in for them.
    std::vector<Ref<Fielder>> order = Side().fielders;
    // After the swaps the old fielder 2 stands at index 4 and the old fielder 7 at index 10, while
    // Side().bowler and Side().keeper still point to the same men.
    std::swap(order[2], order[4]);
    std::swap(order[7], order[10]);
    Side().fielders = order;
    Side().CutSceneFieldersCheeringBegin();
    // The bowler, now at index 2, keeps slot 5, and the keeper at index 7 keeps slot 11. The men
    // who now sit at 4 and 10 take the slots left over, 3 and 8.
    const int expected[] = {1, 2, 5, 4, 3, 6, 7, 11, 9, 10, 8};
    for (size_t index = 0; index < 11; ++index)
        EXPECT_EQ(StateOf(*order[index]), clips.Of(C::kCheer, expected[index])) << index;
    Side().CutSceneFieldersCheeringEnd();
    for (size_t index = 0; index < 11; ++index) {
        // Each man returns to his own spot and not to that of his index, so the swapped pairs are
        // looked up at their old places: the bowler, now at 2, belongs at places[4].
        const size_t was = index == 2    ? 4
                           : index == 4  ? 2
                           : index == 7  ? 10
                           : index == 10 ? 7
                                         : index;
        EXPECT_LT(math::Distance(order[index]->node->Position(), places[was]), 0.01f) << index;
    }
}

TEST_F(FieldingCutScenes, TheRetiredExitEndsWithNobodyJumpingToAnOldPlace) {
    // A scene before it saved the places and put them back.
    Side().CutSceneFieldersEntryBegin();
    Side().CutSceneFieldersEntryEnd();
    // The bowler and the keeper leave the places that the entry scene saved, so any return to
    // those old places would show.
    for (const size_t index : {4, 10}) At(index).node->SetPosition({40, 0, 40});

    Side().CutSceneFieldersRetireBatsmanExit();
    // The first two fielders get the exit's own clips; the other seven cheer in the slot of their
    // index plus one.
    EXPECT_EQ(StateOf(At(0)), "cut_sce_origin_fielder_my_career_retired_exit_01");
    EXPECT_EQ(StateOf(At(1)), "cut_sce_origin_fielder_my_career_retired_exit_02");
    for (const size_t index : {2, 3, 5, 6, 7, 8, 9}) {
        EXPECT_EQ(StateOf(At(index)), C().Of(C::kCheer, static_cast<int>(index) + 1)) << index;
    }
    // The exit is ended with the same call as the cheering.
    Side().CutSceneFieldersCheeringEnd();
    for (const size_t index : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_LT(math::Distance(At(index).node->Position(), places[index]), 0.01f) << index;
    // The bowler and the keeper played no part, and stay where they were.
    for (const size_t index : {4, 10})
        EXPECT_EQ(At(index).node->Position(), Vec3(40, 0, 40)) << index;
}

TEST_F(FieldingCutScenes, TheCeremoniesGiveTheCaptainTheFirstSlotAndTheCup) {
    MakeCaptain(At(6));
    // The captain's record also says wicket-keeper, while the side's keeper is still the man at
    // 10. Being captain must win, and give him the first slot.
    SetRecord(At(6), [](MatchPlayer& record) { record.isWicketKeeper = true; });
    // Any node will do as a cup; a copy of the bowler's head is at hand in the scene.
    const Ref<Node> cup = Instantiate(Side().bowler->node->FindDescendant("Head"));
    cup->name = "Cup";

    // This stored preference chooses between the two cup celebrations, so it must be set before
    // the scene begins.
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    Side().CutSceneFieldersCupCelebration(cup);
    EXPECT_EQ(StateOf(At(6)), "cut_sce_origin_cup_celebration_01");
    // The rest take slots 2 to 11 in roster order, passing over the captain: index 0 gets 2, index
    // 5 gets 7, index 7 gets 8 and index 10 gets 11.
    const int others[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (size_t index = 0, next = 0; index < 11; ++index) {
        // Skips before next is advanced, so the captain uses up no slot.
        if (index == 6) continue;
        EXPECT_EQ(StateOf(At(index)),
                  fmt::format("cut_sce_origin_cup_celebration_{:02}", others[next++]));
    }
    const Ref<Node> held = At(6).HeldCup();
    ASSERT_TRUE(held);
    EXPECT_EQ(held->Parent()->name, "RightGrip");
    // Only the first slot carries the cup.
    EXPECT_FALSE(At(0).HeldCup());

    // The dressing room takes the cup away; so does a celebration without one.
    Side().CutSceneFieldersDressingRoomCelebration(cup);
    EXPECT_FALSE(At(6).HeldCup());
    EXPECT_EQ(StateOf(At(6)), "cut_sce_origin_fielder_my_career_dressing_room_happy_01");
    Side().CutSceneFieldersCupCelebration(nullptr);
    EXPECT_FALSE(At(6).HeldCup());

    // A street side lifts its captain; the choice stays for the player of the match after it.
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "STREET");
    Side().CutSceneFieldersCupCelebration(cup);
    EXPECT_EQ(StateOf(At(6)), "cut_sce_origin_fielder_my_career_cup_celebration_01");
    // This id is what marks a man as the player of the match; he is not the captain.
    SetRecord(At(2), [](MatchPlayer& record) { record.id = MatchManager::CAREER_BATSMAN_ID; });
    Side().CutSceneFieldersMoMCelebration();
    EXPECT_EQ(StateOf(At(2)), "cut_sce_origin_fielder_my_career_no_cup_celebration_01");
    // The others are numbered from 2 in roster order with the player of the match left out, so
    // index 1 gets 3 and index 3 gets 4.
    EXPECT_EQ(StateOf(At(0)), "cut_sce_origin_fielder_my_career_cup_celebration_02");
    EXPECT_EQ(StateOf(At(1)), "cut_sce_origin_fielder_my_career_cup_celebration_03");
    EXPECT_EQ(StateOf(At(3)), "cut_sce_origin_fielder_my_career_cup_celebration_04");

    // The cap: the player of the match takes it from the captain, the rest from slot 3.
    Side().CutSceneFieldersCapPresentation();
    EXPECT_EQ(StateOf(At(2)), "cut_sce_origin_fielder_my_career_debut_cap_01");
    EXPECT_EQ(StateOf(At(6)), "cut_sce_origin_fielder_my_career_debut_cap_02");
    // With slots 1 and 2 taken by indices 2 and 6, the rest count on from 3 in roster order, which
    // brings the keeper at index 10 to slot 11.
    EXPECT_EQ(StateOf(At(0)), "cut_sce_origin_fielder_my_career_debut_cap_03");
    EXPECT_EQ(StateOf(At(10)), "cut_sce_origin_fielder_my_career_debut_cap_11");
    // Preferences are stored outside the match, so the value is put back for whatever runs next.
    platform::Prefs::SetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    DestroyNow(cup);
}

TEST_F(FieldingCutScenes, ReviewsPoseTheBowlerTheKeeperAndTheCaptainAndPutThemBack) {
    Fielder &bowler = *Side().bowler, &keeper = *Side().keeper, &captain = At(7);
    // Without a captain, the last fielder who is not the bowler speaks for the side.
    EXPECT_EQ(Side().GetDRSCaptainOrFielder(), Side().keeper);
    MakeCaptain(captain);
    Side().StartDRS();
    EXPECT_EQ(StateOf(bowler), "cut_sce_origin_drs_bowler_idle");
    EXPECT_EQ(StateOf(keeper), "cut_sce_origin_drs_keeper_idle");
    EXPECT_EQ(StateOf(captain), "cut_sce_origin_drs_fielder_idle");
    // The captain speaks from the centre of the scene, so his return to places[7] is a real move.
    EXPECT_EQ(captain.node->Position(), Vec3());
    Side().AppealDRS();
    EXPECT_EQ(StateOf(captain), "cut_sce_origin_drs_fielder_appeal");
    // Only the one who appeals changes his clip; the bowler goes on idling.
    EXPECT_EQ(StateOf(bowler), "cut_sce_origin_drs_bowler_idle");
    Side().StopDRS();
    ExpectAllBackInPlace();

    // A keeper who captains appeals himself, and nobody else is posed.
    SetRecord(captain, [](MatchPlayer& record) { record.isCaptain = false; });
    MakeCaptain(keeper);
    // Index 9 holds the last fielder who is neither bowler nor keeper, a likely man to be posed by
    // mistake beside the captain.
    const std::string before = StateOf(At(9));
    Side().StartDRS();
    EXPECT_EQ(StateOf(At(9)), before);
    Side().AppealDRS();
    EXPECT_EQ(StateOf(keeper), "cut_sce_origin_drs_keeper_appeal");
    Side().StopKeeperDRSAndResetKeeper();  // The captain is the keeper: his stand-in is reset.
    Side().StopBowlerDRSAndResetKeeper();
    EXPECT_LT(math::Distance(bowler.node->Position(), places[4]), 0.01f);
    // Two of the figures have already been reset one by one; stopping the whole review after that
    // must still leave the side in place.
    Side().StopDRS();
    ExpectAllBackInPlace();

    // A fielder never posed for a review goes to the pitch's centre.
    At(0).StopDRS();
    EXPECT_EQ(At(0).node->Position(), Vec3());
    // His scale is reset to 1 as well, and not only his position.
    EXPECT_EQ(At(0).node->LocalScale(), Vec3(1, 1, 1));
}

TEST_F(FieldingCutScenes, TheReviewCutSceneCallsBackAfterTheAppealAndRestoresTheSide) {
    const Ref<DRSCutScene> review = The<DRSCutScene>();
    ASSERT_TRUE(review);
    MakeCaptain(At(1));
    review->StartScene();
    EXPECT_EQ(StateOf(At(1)), "cut_sce_origin_drs_fielder_idle");
    int calls = 0;
    double calledAt = 0;
    // Taken before the appeal starts, so that the wait is measured from the call itself.
    const double appealedAt = Time::Now();
    review->FieldersDRSAppeal([&] {
        ++calls;
        // The time is noted inside the callback, so it does not depend on when RunUntil next
        // looks.
        calledAt = Time::Now();
    });
    EXPECT_EQ(StateOf(At(1)), "cut_sce_origin_drs_fielder_appeal");
    ASSERT_TRUE(RunUntil([&] { return calls > 0; }, 5));
    // The callback is due 2 s after the appeal; the limit of 5 s above only keeps a callback that
    // never comes from hanging the test.
    EXPECT_NEAR(calledAt - appealedAt, 2, 0.05);
    // Another second shows that the callback is made once and not repeated.
    RunFor(1);
    EXPECT_EQ(calls, 1);
    review->StopScene();
    ExpectAllBackInPlace();
}

TEST_F(FieldingCutScenes, TheDiscussionAndTheWinPickTheirPlayers) {
    // Two nodes that already exist serve as marks, as the scene needs only places to put the
    // players.
    const Ref<Node> captainMark = Side().bowler->node->Parent(), bowlerMark = Side().node;
    // The captain bowls this over: the first other fielder plays the captain.
    MakeCaptain(*Side().bowler);
    // Fielder 0 gets the bowler's id and so counts as the same player. He is passed over, and the
    // captain's part falls to fielder 1.
    SetRecord(At(0), [](MatchPlayer& record) { record.id = Side().bowler->GetProfile().id; });
    Ref<IPlayer> captain, bowler;
    // The last two arguments are filled in by the call and handed back to the End call below.
    Side().CutSceneCaptainBowlerDiscussionBegin(captainMark, bowlerMark, captain, bowler);
    EXPECT_EQ(captain->Avatar(), At(1).node);
    EXPECT_EQ(bowler->Avatar(), Side().bowler->node);
    EXPECT_EQ(At(1).node->Position(), captainMark->Position());
    EXPECT_TRUE(StateOf(At(1)).starts_with("cut_sce_captain_discussion_0"));
    // The test does not fix which of the numbered discussions is played, only that both men play
    // the same number.
    EXPECT_EQ(StateOf(At(1)).back(), StateOf(*Side().bowler).back()) << "a matching pair";
    Side().CutSceneCaptainBowlerDiscussionEnd(captain, bowler);
    ExpectAllBackInPlace();

    // The id of the winning team chooses the clip: BAN gets the nagin exit and IND the plain one.
    // The keeper plays slot 11 from his own set of names.
    const struct {
        const char* team;
        const char *fielder, *keeper;
    } wins[] = {{"BAN", "cut_sce_origin_fielder_exit_nagin_won_01",
                 "cut_sce_origin_keeper_exit_nagin_won_11"},
                {"IND", "cut_sce_origin_fielder_exit_won_01", "cut_sce_origin_keeper_exit_won_11"}};
    for (const auto& win : wins) {
        Director().bowlingController->bowlingTeam.id = win.team;
        Side().CutSceneMatchWon(nullptr);
        EXPECT_EQ(StateOf(At(0)), win.fielder);
        EXPECT_EQ(StateOf(*Side().keeper), win.keeper);
        // Ends each win before the next begins, so that the second scene starts from the side's
        // proper places.
        Side().CutSceneFieldersExitNeutralEnd();
    }
    ExpectAllBackInPlace();

    // Slots past the hand-shakes walk off beaten.
    Side().CutSceneHandShake();
    // Index 5 is slot 6 and still shakes hands, while index 7 is slot 8 and already walks off.
    EXPECT_EQ(StateOf(At(5)), "cut_sce_origin_fielder_handshake_06");
    EXPECT_EQ(StateOf(At(7)), "cut_sce_origin_fielder_exit_lost_08");
    EXPECT_EQ(StateOf(*Side().keeper), "cut_sce_origin_keeper_exit_lost_11");
    Side().CutSceneFieldersExitNeutralEnd();
    ExpectAllBackInPlace();
}

TEST_F(FieldingCutScenes, ANeutralExitOfNoSlotOnlySetsTheTrigger) {
    const std::string before = StateOf(At(3));
    // Slots start at 1, so 0 names no clip: the figure keeps its state and only the animator's
    // parameter is set.
    At(3).CutSceneFieldersExitNeutralStart(0);
    EXPECT_EQ(StateOf(At(3)), before);
    EXPECT_EQ(At(3).node->Get<Animator>()->GetFloat("overcomplete"), 1);
    // Stopping is allowed even though no clip was started, and leaves him where he stood.
    At(3).CutSceneFieldersExitNeutralStop();
    EXPECT_LT(math::Distance(At(3).node->Position(), places[3]), 0.01f);
}

TEST_F(FieldingCutScenes, CostumesGoToTheRosterWhateverTheSizeOfTheSquad) {
    // Builds a squad with ids from 100 upwards and the keeper at the given index; -1 matches
    // nobody and gives a squad without one.
    const auto squad = [](int size, int keeperAt) {
        MatchTeam team;
        for (int n = 0; n < size; ++n) {
            MatchPlayer player;
            player.id = 100 + n;
            player.name = fmt::format("Player {}", n);
            player.isWicketKeeper = n == keeperAt;
            team.players->push_back(player);
        }
        return team;
    };
    // The keeper, id 102, goes to index 10 and the rest close up in order: index 0 gets 100, index
    // 2 gets 103 and index 9 gets 110.
    Side().AssignCostumeToTeam(squad(11, 2));
    EXPECT_EQ(At(0).GetProfile().id, 100);
    EXPECT_EQ(At(2).GetProfile().id, 103);
    EXPECT_EQ(At(9).GetProfile().id, 110);
    EXPECT_EQ(At(10).GetProfile().id, 102);
    // Fourteen players are more than the eleven figures. The keeper still lands at index 10,
    // although he comes first in this squad.
    Side().AssignCostumeToTeam(squad(14, 0));
    EXPECT_EQ(At(10).GetProfile().id, 100);
    // An empty squad has nobody to hand out; the call only has to return without failing.
    Side().AssignCostumeToTeam(squad(0, -1));
}

}  // namespace
}  // namespace game
