#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"
#include "engine/scene/scenes.h"
#include "game/match/score/score.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "game/presentation/replays/replay_controller.h"
#include "game/presentation/staging/replay_feed.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class PracticeMode_TeamManager;
struct Tournament;

/// One of the broadcast's scenes where a player can see it (`--scene Staged/Toss` and the others
/// in content/scenes/Staged). A live match starts none of them, so the stage goes where one would
/// play: it opens the sign-in if nobody has signed in, takes the practice match against the
/// computer to a ground, waits there for the first over's bowler selection, sets the match as its
/// scene wants it and starts the scene. Its panel then offers the scene again, or the way home,
/// which ends the stage.
class BroadcastStage : public Behaviour {
public:
    /// The start operations of the broadcast, one to a staged scene.
    enum class Act {
        Toss,
        OlderToss,
        MatchIntro,
        BatsmanWalkIn,
        BatsmanWalkOff,
        Fifty,
        Hundred,
        BowlerIntro,
        BowlerShowOff,
        BetweenBalls,
        CommentaryBox,
        FieldersEntry,
        BatsmenEntry,
        PlayersExit,
        Ceremony,
        CapCeremony,
        EdgeReview,
        Celebration,
        Replay,
        HawkEye,
        WagonWheel,
        RainBreak
    };

    /// A ball of the over that is bowled before a scene that shows balls again.
    struct Delivery {
        /// A pitch target of the ground, such as "OffSide/HalfVolley".
        std::string target = "OffSide/Good";
        /// Whether the batsman plays at it; left alone, it passes him or hits the stumps.
        bool stroke = true;
        /// What the stroke gives: runs, or -1 for a catch.
        int outcome = 0;
        bool loft = false;
        /// Degrees; 180 is straight back past the bowler.
        float angle = 180;

        REFLECT(Delivery, target, stroke, outcome, loft, angle);
    };

    /// The scene played once more: the next of its variants, when it has more than one.
    void PlayAgain();
    /// Leaves the match the way its own home button does, and ends the stage.
    void GoHome();

    /// The scene has begun, on the ground that it was staged on.
    bool HasBegun() const { return startedAt > 0; }
    /// The stage's scene has ended and its panel is up.
    bool IsOver() const { return ended; }
    /// Game seconds from the start of the scene to its end, the last time it was played.
    double SecondsPlayed() const { return endedAt - startedAt; }
    Act GetAct() const { return act; }

private:
    void Start() override;
    void OnDestroy() override;
    void OnSceneLoaded(const std::string& scene, scenes::Mode mode);

    // The road to the match (broadcast_stage.cpp).
    void SetOff();
    /// The computer's side, found on the versus screen, plays under its country's name and flag.
    void OnMatched();
    void OnPot(const std::optional<Tournament>& pot);
    void Fail();
    Routine Play();
    void PlayAct();
    void Finish();
    /// Stores a setting for the scene; the stage gives the old value back as it ends.
    void Store(const std::string& key, int value);
    void Store(const std::string& key, const std::string& value);

    // The over before a scene of balls (broadcast_stage_over.cpp).
    /// Bowls the over, and again while it goes another way than it names, `kOversToTry` times at
    /// most: a four cut off by a fielder, or a stroke that the odds' draw of 0 makes a catch
    /// whatever they are rigged to, leaves a scene of boundaries without one.
    Routine BowlTheOver();
    Routine Bowl(Delivery delivery, bool recorded);
    /// The fours and sixes, by runs, that the over names, in its order.
    std::vector<int> NamedBoundaries() const;
    /// The kinds of boundary, by runs, that the over names more of than were struck, in the order
    /// named.
    std::vector<int> MissingBoundaries() const;
    bool HasItsBoundaries() const { return MissingBoundaries().empty(); }
    /// Feeds the replay director and keeps the over's deliveries and strokes (`feed`).
    void Update() override;

    // The scenes themselves (broadcast_stage_acts.cpp).
    /// Starts the act; `done` is called once at its end.
    void Begin(int variant, std::function<void()> done);
    Routine WatchUntil(std::function<bool()> isOver, std::function<void()> then);
    Routine OlderTossEnds(std::function<void()> done);
    /// Whether the act names the two sides, by their countries.
    bool NamesTheSides() const;
    void NameTheSides();
    /// The card of an innings of those runs, with balls, fours and sixes that fit them.
    static Score::BatsmanScore InningsOf(Score::BatsmanScore card, int runs);
    /// The bowler at the mark, by his card.
    static MatchPlayer TheBowler();
    void BeginCeremony(int format, const Score::BatsmanScore& card, std::function<void()> done);
    void BeginEdgeReview(std::function<void()> done);
    void BeginBowlerShowOff(std::function<void()> done);
    Routine ReviewTheEdge(std::function<void()> done);
    /// The two sides of the staged match, by name and flag, and the user's score.
    struct Sides {
        std::string user, computer;
        Asset<Sprite> userFlag, computerFlag;
        std::string score;
    };
    static Sides TheSides();
    void BeginRainBreak(std::function<void()> done);
    Routine RainStops(std::string target, std::function<void()> done);
    int Variant() const;
    /// `astray` with the boundaries that the over lacks.
    std::string AstrayLine() const;

    /// The runs of the two boundaries.
    static constexpr int kFour = 4, kSix = 6;
    /// The overs that the stage bowls at most for one that goes as it names.
    static constexpr int kOversToTry = 3;
    /// The chase that the batsmen talk over: runs, and runs an over.
    static constexpr int kTarget = 120;
    static constexpr float kRunRate = 6;
    /// The ids of the eleven that the ceremonies are made for.
    static constexpr int kFirstId = 300;
    /// The ids given to the fielders on the field, apart from the ceremonies' eleven.
    static constexpr int kFieldersFirstId = 400;
    /// The stored time of day, and the difficulty, as the older modes' set-ups store them.
    static constexpr int kDay = 1, kNight = 2, kMedium = 2;
    /// Seconds of the oldest toss's handshake, which stays until it is put away.
    static constexpr float kHandshake = 3;
    /// Seconds of the shot before the third umpire's wave comes up.
    static constexpr float kEdgeSeen = 5;
    /// Seconds left of the staged rain break, and its rain, 0 to 1.
    static constexpr double kRainLeft = 10;
    static constexpr float kRainIntensity = 0.8f;
    /// The drizzle's grey over the ground while the covers come off, 0 to 1; how far they are
    /// drawn off the square, to the side, and in how many seconds.
    static constexpr float kDrizzle = 0.3f, kCoversOff = 160, kCoversSeconds = 5;
    static constexpr auto kYetToBat = "YET TO BAT";
    /// The practice match's sides, by the team database's ids: they wear these countries' kits.
    static constexpr auto kUserTeam = "IND", kComputerTeam = "AUS";
    /// The computer's side by its country's name, and its flag by the flags' own id.
    static constexpr auto kComputerSide = "AUSTRALIA", kComputerFlag = "AUS";

    Act act = Act::Toss;
    /// What the act is given each time it is played, in turn: the kind of scene between balls, the
    /// way of leaving the field, the celebration's number, the format of the ceremony's match.
    std::vector<int> variants;
    /// The names of the variants, for the panel; the title alone without them.
    std::vector<std::string> variantNames;
    std::string title;
    /// The ground of the match (a stadium of the pots, such as "Sydney"), and its light.
    std::string ground = "Chennai";
    bool night = false;
    /// The over bowled before the act; the last ball is the one recorded for a replay.
    std::vector<Delivery> over;
    /// What the panel says after the title when the over did not go as it names, its `{}` the
    /// boundaries missing ("FOUR", "SIX" or "FOUR OR SIX"): a scene of its boundaries has not
    /// all of them to show.
    std::string astray = "THE OVER WENT ANOTHER WAY";
    ReplayController::ReplayType replay = ReplayController::ReplayType::Caught;
    /// The stroke that the edge review checks, by its clip.
    std::string shot = "Stroke_CoverDrive";
    /// The result on the panel of the players' exit, and the revised target after the rain.
    std::string resultLine;
    /// The players' exit's result for each of its variants, in their order, in place of
    /// `resultLine`: a side that bowls the other out wins by runs, not by wickets.
    std::vector<std::string> resultLines;
    /// The striker's innings on the cards of the walk-off, the milestones and the ceremony.
    int runs = 0, balls = 0, fours = 0, sixes = 0;

    Ref<PracticeMode_TeamManager> practiceTeam;
    /// Shown while the over before the scene is bowled, and its label says so.
    Ref<Node> waiting;
    Ref<ui::Label> waitingText;
    /// The panel after the scene, with its heading.
    Ref<Node> panel;
    Ref<ui::Label> heading, againText;

    Ref<ReplayController> replays;
    ReplayFeed feed;

    bool setOff = false, inMatch = false, ended = false, opponentNamed = false;
    /// Whether the over bowled before the act had each boundary that it names.
    bool overAsNamed = true;
    /// The times the act has been played before, which picks its variant.
    int played = 0;
    double startedAt = 0, endedAt = 0;
    RoutineHandle playing;
    /// The cameras and screens that the rain break borrows, given back as the player plays on.
    CutSceneStage rainStage;
    /// Each puts back a setting as it was before the stage.
    std::vector<std::function<void()>> restores;
    std::vector<std::string> storedKeys;

    REFLECT(BroadcastStage, act, variants, variantNames, title, ground, night, over, astray, replay,
            shot, resultLine, resultLines, runs, balls, fours, sixes, practiceTeam, waiting,
            waitingText, panel, heading, againText, PlayAgain, GoHome);
};

}  // namespace game
