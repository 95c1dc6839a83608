// Each act of a stage: the match set as its scene wants it, and the scene's own start operation.

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/scene/objects.h"
#include "engine/tween/tween.h"
#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/bowling_fielding/bowling/bowler.h"
#include "game/bowling_fielding/field_setting/fielder_controller.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/match/older_modes/rain_break_clock.h"
#include "game/match/older_modes/rain_dls.h"
#include "game/match/older_modes/rain_stats_menu.h"
#include "game/match/score/score_controller.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/cameras/cut_scene_camera.h"
#include "game/presentation/celebrations/winning_celebration.h"
#include "game/presentation/cutscenes/batsman_enter_cut_scene.h"
#include "game/presentation/cutscenes/batsman_exit_cut_scene.h"
#include "game/presentation/cutscenes/batsman_show_off_cut_scene.h"
#include "game/presentation/cutscenes/bowler_intro_cut_scene.h"
#include "game/presentation/cutscenes/bowler_show_off_cut_scene.h"
#include "game/presentation/cutscenes/intermediat_cut_scene.h"
#include "game/presentation/cutscenes/players_entry_cut_scene.h"
#include "game/presentation/cutscenes/players_exit_cut_scene.h"
#include "game/presentation/cutscenes/presentation_ceremony_cut_scene.h"
#include "game/presentation/edge_review/ultra_edge_cut_scene.h"
#include "game/presentation/overlays/venue_caption.h"
#include "game/presentation/replays/hawk_eye_view.h"
#include "game/presentation/replays/wagon_wheel_view.h"
#include "game/presentation/stadium/session_pot.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "game/presentation/staging/broadcast_stage.h"
#include "game/presentation/toss_and_intro/match_intro_scene.h"
#include "game/presentation/toss_and_intro/new_toss_scene.h"
#include "game/presentation/toss_and_intro/toss_scene.h"

namespace game {

namespace {

/// An older single-player format, where cheerleaders dance between balls.
constexpr int kOlderFormat = 3;

template <class T>
T& The() {
    const Ref<T> found = FindByType<T>(Inactive::Include);
    if (!found) throw std::runtime_error("the match has no scene of that kind");
    return *found;
}

MatchManager& Director() {
    return *MatchManager::Instance;
}

bool Shown(std::string_view path) {
    const Ref<Node> found = FindNode(path);
    return found && found->ActiveInHierarchy();
}

/// A side of eleven from the cards of one side of the match, ids from `firstId`: a captain to
/// lift the cup, a keeper, and the career's batsman among them, whom a debut's cap is for.
MatchTeam ElevenOf(MatchTeam team, int firstId) {
    constexpr size_t kSide = 11, kCareerBatsman = 3;
    std::vector<MatchPlayer> side = *team.players;
    if (side.empty()) throw std::runtime_error("the side has no players");
    const size_t cards = side.size();
    for (size_t index = cards; index < kSide; ++index) {
        side.push_back(side[index % cards]);
        side.back().name += fmt::format(" {}", index);
    }
    for (size_t index = 0; index < kSide; ++index) {
        side[index].id = index == kCareerBatsman ? MatchManager::CAREER_BATSMAN_ID
                                                 : firstId + static_cast<int>(index);
        side[index].isCaptain = index == 0;
        side[index].isWicketKeeper = index == kSide - 1;
    }
    team.players = MakePlayerList(std::move(side));
    return team;
}

/// The striker's partner as his card names him. A live duel's non-striker is a figure without a
/// card of his own: a card of the batting side stands in for him, of the striker's country, as
/// the side is named, before any other (a lent side holds cards of several).
MatchPlayer PartnerOf(const BattingController& batting, const MatchPlayer& striker) {
    const MatchPlayer partner = batting.nonStriker->GetProfile();
    if (!partner.name.empty()) return partner;
    std::optional<MatchPlayer> other;
    for (const MatchPlayer& card : *batting.GetTeam().players) {
        if (card.id == striker.id || card.name.empty()) continue;
        if (card.country == striker.country) return card;
        if (!other) other = card;
    }
    return other.value_or(partner);
}

/// A live duel's fielders have no cards: the scenes of the captain want one among them, and ids
/// that tell each from the bowler. A side that has its captain is left as it is.
void NameTheFielders(FielderController& side, int firstId) {
    const auto captained = [](const Ref<Fielder>& fielder) {
        return fielder->GetProfile().isCaptain;
    };
    if (std::ranges::any_of(side.fielders, captained)) return;
    int id = firstId;
    bool captain = false;
    for (const Ref<Fielder>& fielder : side.fielders) {
        MatchPlayer record = fielder->GetProfile();
        record.id = id++;
        record.isCaptain = !captain && fielder != side.bowler;
        captain = captain || record.isCaptain;
        fielder->UpdateProfile(record);
    }
}

/// The older modes' node sleeps through a live match: whoever stages one of its scenes wakes it,
/// without its own panels, which are no part of the scene.
void WakeOlderModes() {
    const Ref<Node> olderModes = FindNode("OlderModes", Inactive::Include);
    olderModes->SetActive(true);
    olderModes->Find("Panels")->SetActive(false);
}

}  // namespace

Routine BroadcastStage::WatchUntil(std::function<bool()> isOver, std::function<void()> then) {
    co_await Until([isOver] { return !MatchManager::Instance || isOver(); });
    if (MatchManager::Instance) then();
}

void BroadcastStage::Begin(int variant, std::function<void()> done) {
    BattingController& batting = *Director().battingController;
    const Asset<Sprite> flag = batting.GetFlag();
    const MatchPlayer striker = batting.striker->GetProfile();
    Score::BatsmanScore card{.id = striker.id,
                             .name = striker.name,
                             .country = batting.GetCountryName(),
                             .runs = runs,
                             .balls = balls,
                             .sixes = sixes,
                             .fours = fours};
    // The walk-off's variants are the runs he walks off with, and his other figures fit them.
    if (act == Act::BatsmanWalkOff && !variants.empty()) card = InningsOf(card, variant);
    card.strikeRate = card.balls > 0 ? 100.0f * static_cast<float>(card.runs) / card.balls : 0;
    card.wicketBy = "c & b " + TheBowler().name;
    const int format = Director().matchFormat;
    // A duel's format (that of every live match) ends a replay and the cheerleaders at once; the
    // older modes' scenes are given the format that they belong to, and the match has its own
    // back at the end.
    const auto restoreFormat = [format, done] {
        Director().matchFormat = format;
        done();
    };
    using Scene = IntermediatCutScene::Scene;
    if (NamesTheSides()) NameTheSides();
    switch (act) {
        case Act::Toss:
            The<NewTossScene>().ShowToss();
            playing = StartRoutine(WatchUntil([] { return !Shown("StagedScenes/Toss"); }, done));
            break;
        case Act::OlderToss:
            The<TossScene>().ShowToss();
            playing = StartRoutine(OlderTossEnds(done));
            break;
        case Act::MatchIntro: {
            MatchIntroScene& intro = The<MatchIntroScene>();
            // The practice match by the name that the venue's caption and the cards give it,
            // where the older modes' stored format named a quick match.
            if (const std::optional<Tournament> pot = SessionPot())
                intro.NameTheContest(VenueCaption::Contest(*pot));
            intro.onFinished.Remove(this);
            intro.onFinished.Add(this, [done] { done(); });
            intro.Show();
            break;
        }
        case Act::BatsmanWalkIn:
            The<BatsmanEnterCutScene>().StageBatsmenEnterScene(flag, striker, done);
            break;
        case Act::BatsmanWalkOff:
            The<BatsmanExitCutScene>().StartBatsmenExitScene(flag, card, done);
            break;
        case Act::Fifty:
        case Act::Hundred:
            The<BatsmanShowOffCutScene>().StartBatsmanShowOffScene(
                act == Act::Fifty ? BatsmanShowOffCutScene::Century::Half
                                  : BatsmanShowOffCutScene::Century::Full,
                flag, card, done);
            break;
        case Act::BowlerIntro:
            The<BowlerIntroCutScene>().StartBowlerIntroScene(nullptr, TheBowler(), done);
            break;
        case Act::BowlerShowOff: BeginBowlerShowOff(done); break;
        case Act::BetweenBalls: {
            // Cheerleaders dance in the older single-player formats only, and the batsmen talk over
            // a chase with runs still to get.
            Director().matchFormat = kOlderFormat;
            Score& score = Director().scoreController->score;
            if (score.TargetRuns() == 0)
                score.InningsReset(score.TotalOvers(), score.TotalWickets(), kTarget, kRunRate,
                                   Innings::Second);
            NameTheFielders(*Director().fielderController, kFieldersFirstId);
            The<IntermediatCutScene>().StartScene(static_cast<Scene>(variant), restoreFormat);
            break;
        }
        case Act::CommentaryBox:
            The<IntermediatCutScene>().StartCommentaryScene(Scene::CommentaryDiscussion, done,
                                                            CommentryManager::Comment::Replay);
            break;
        case Act::FieldersEntry:
            WakeOlderModes();
            The<PlayersEntryCutScene>().StartFieldersEntryScene(done);
            break;
        case Act::BatsmenEntry:
            WakeOlderModes();
            The<PlayersEntryCutScene>().StartBatsmenEntryScene(striker, PartnerOf(batting, striker),
                                                               flag, done);
            break;
        case Act::PlayersExit: {
            WakeOlderModes();
            PlayersExitCutScene& exit = The<PlayersExitCutScene>();
            const size_t index = static_cast<size_t>(played) % std::max<size_t>(variants.size(), 1);
            exit.StartPlayersExitScene(static_cast<PlayersExitCutScene::ExitType>(variant),
                                       index < resultLines.size() ? resultLines[index] : resultLine,
                                       [done, panel = Ref<PlayersExitCutScene>(&exit)] {
                                           if (panel) panel->CloseResultPanel();
                                           done();
                                       });
            break;
        }
        case Act::Ceremony: BeginCeremony(variant, card, restoreFormat); break;
        case Act::CapCeremony:
            The<PresentationCeremonyCutScene>().StartCapPresentationCeremony(
                ElevenOf(Director().bowlingController->bowlingTeam, kFirstId), done);
            break;
        case Act::EdgeReview: BeginEdgeReview(done); break;
        case Act::Celebration: {
            WakeOlderModes();
            // The first two are a tournament's semi-final and final, which say so.
            const GameData::FYRLive_MatchMode mode = GameData::matchMode;
            GameData::matchMode = variant < 2 ? GameData::FYRLive_MatchMode::TournamentPlayer
                                              : GameData::FYRLive_MatchMode::RandomOpponent;
            The<WinningCelebration>().OnShowWinning(variant, [mode, done] {
                GameData::matchMode = mode;
                done();
            });
            break;
        }
        case Act::Replay: {
            WakeOlderModes();
            using Type = ReplayController::ReplayType;
            const Curtain::EventType curtain =
                replay == Type::UltraEdge ? Curtain::EventType::Review
                : replay == Type::NoBall  ? Curtain::EventType::None
                                          : Curtain::EventType::Wicket;
            Director().matchFormat = GameData::kFormatCareer;
            replays->StartPlayBack(replay, curtain, restoreFormat);
            break;
        }
        case Act::HawkEye: {
            WakeOlderModes();
            Director().bowlingController->bowlingRecords = feed.overRecords;
            HawkEyeView& hawkEye = The<HawkEyeView>();
            hawkEye.finishCallback = done;
            hawkEye.StartVirtualReplay();
            break;
        }
        case Act::WagonWheel: {
            WakeOlderModes();
            batting.strikeController->strikeInfos = feed.overStrikes;
            WagonWheelView& wheel = The<WagonWheelView>();
            wheel.finishCallback = done;
            wheel.StartVirtualReplay();
            break;
        }
        case Act::RainBreak: BeginRainBreak(done); break;
    }
}

Score::BatsmanScore BroadcastStage::InningsOf(Score::BatsmanScore card, int runs) {
    constexpr int kDuckBalls = 3, kStrikeRate = 130, kRunsASix = 35, kRunsAFour = 8;
    card.runs = runs;
    card.balls = runs == 0 ? kDuckBalls : std::max(1, runs * 100 / kStrikeRate);
    card.sixes = runs / kRunsASix;
    card.fours = (runs - 6 * card.sixes) / kRunsAFour;
    return card;
}

// The show-off keeps to whatever camera is live. In a match that is the bowler's celebration of
// the wicket; between two overs, where the stage plays, it is the wide shot of the ground, and
// nobody a player could name. So the stage gives it what the wicket would: the bowler leaps and
// salutes at his place on the pitch, his side cheering round him, and the camera stands in front
// of him, close, while the show-off has the striker take it in behind. The scene gives the rigs
// back, and the bowler his place.
void BroadcastStage::BeginBowlerShowOff(std::function<void()> done) {
    BowlerShowOffCutScene& showOff = The<BowlerShowOffCutScene>();
    FielderController& fielding = *Director().fielderController;
    showOff.StartBowlerShowOffScene([done, fielding = Ref<FielderController>(&fielding)] {
        if (fielding) fielding->CutSceneHatrickWicketsEnd();
        done();
    });
    const Ref<Node> place = showOff.BowlerPlace();
    if (!place) return;
    fielding.CutSceneHatrickWicketsBegin(place);
    CameraManager& cameras = *Director().cameraManager;
    cameras.EnableCutSceneCamera();
    cameras.cutSceneCamera->BowlerShowingOff(fielding.bowler->Avatar(),
                                             fielding.bowler->LookTarget());
}

MatchPlayer BroadcastStage::TheBowler() {
    // Before the first over's bowler is chosen, the one at the mark has no card of his own yet:
    // the first of his side's stands in for him.
    const BowlingController& bowling = *Director().bowlingController;
    const MatchPlayer bowler = bowling.bowler->GetProfile();
    if (!bowler.name.empty()) return bowler;
    for (const MatchPlayer& player : *bowling.bowlingTeam.players) {
        if (!player.name.empty()) return player;
    }
    return bowler;
}

bool BroadcastStage::NamesTheSides() const {
    return act == Act::Toss || act == Act::OlderToss || act == Act::MatchIntro;
}

void BroadcastStage::NameTheSides() {
    // The practice match's two sides wear India's and Australia's kits, and go by them here: the
    // toss dresses its captains by their sides and the time of day, and the intro names them.
    Store(GameData::PREFS_LAST_SEL_PLAYER_TEAM, std::string(kUserTeam));
    Store(GameData::PREFS_LAST_SEL_OPPONENT_TEAM, std::string(kComputerTeam));
    Store(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, std::string("ODI"));
    Store(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, std::string("ODI"));
    Store(GameData::PREFS_MATCH_TIME, night ? kNight : kDay);
    Store(GameData::PREFS_MATCH_DIFFICULTY, kMedium);
    // The intro names the ground by the older modes' stored choice, which a live match never
    // makes: here it is the ground that the stage took the match to.
    for (const auto& [id, name] : GameData::intl_stadiumsdata)
        if (name == text::Lower(ground)) Store(GameData::PREFS_SELECTED_STADIUM, id);
}

Routine BroadcastStage::OlderTossEnds(std::function<void()> done) {
    const auto gone = [] { return !MatchManager::Instance; };
    co_await Until([gone] { return gone() || Shown("OlderToss/Panels/Call"); });
    co_await Until([gone] { return gone() || !Shown("OlderToss/Panels/Call"); });
    // The answer: the choice is the user's when he won, else the other captain's is said.
    co_await Until([gone] {
        return gone() || Shown("OlderToss/Panels/Choice") || Shown("OlderToss/Panels/TheyBat") ||
               Shown("OlderToss/Panels/TheyBowl");
    });
    co_await Until([gone] { return gone() || !Shown("OlderToss/Panels/Choice"); });
    // The oldest toss stays on its handshake, whoever won, until it is put away.
    co_await Seconds(kHandshake);
    if (gone()) co_return;
    for (const char* answer : {"TheyBat", "TheyBowl"}) {
        if (const Ref<Node> panel = FindNode(fmt::format("OlderToss/Panels/{}", answer)))
            panel->SetActive(false);
    }
    The<TossScene>().Enable(false);
    done();
}

void BroadcastStage::BeginCeremony(int format, const Score::BatsmanScore& card,
                                   std::function<void()> done) {
    // The fielding side won, and are the user's side: its dressing room is theirs.
    const MatchTeam winners = ElevenOf(Director().bowlingController->bowlingTeam, kFirstId);
    Director().playerTeamId = winners.id;
    Director().xmlGamePlayers->MyTeam = winners;
    Store(GameData::PREFS_MATCH_FORMAT, format);
    Store(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, std::string("ODI"));
    Director().matchFormat = format;
    MatchPlayer best = winners.players->front();
    best.teamType = "ODI";
    best.teamId = winners.id;
    // A match of the plain format ends with the award; any other is the final of its cup.
    const bool final = format != GameData::kFormatScoreMode;
    The<PresentationCeremonyCutScene>().StartPresentationCeremony(winners, best, card, final,
                                                                  std::move(done));
}

void BroadcastStage::BeginEdgeReview(std::function<void()> done) {
    WakeOlderModes();
    UltraEdgeCutScene& review = The<UltraEdgeCutScene>();
    review.StartScene();
    review.FieldersDRS();
    review.FieldersDRSAppeal([] {});
    review.BatsmenDRSAppeal([striker = Director().battingController->striker->GetProfile(),
                             stroke = shot, checker = Ref<UltraEdgeCutScene>(&review)] {
        if (checker) checker->CheckShot(true, striker, stroke);
    });
    // The third umpire's wave comes once the shot has been seen, and the review gives the match
    // back when his check is over.
    playing = StartRoutine(ReviewTheEdge(std::move(done)));
}

Routine BroadcastStage::ReviewTheEdge(std::function<void()> done) {
    co_await Until([] { return !MatchManager::Instance || The<UltraEdgeCutScene>().IsChecking(); });
    co_await Seconds(kEdgeSeen);
    if (!MatchManager::Instance) co_return;
    UltraEdgeCutScene& review = The<UltraEdgeCutScene>();
    review.isOut ? review.ShowSnickOut() : review.ShowSnickNotOut();
    co_await Until(
        [] { return !MatchManager::Instance || !The<UltraEdgeCutScene>().IsChecking(); });
    if (!MatchManager::Instance) co_return;
    The<UltraEdgeCutScene>().StopScene();
    Director().fielderController->StopKeeperDRSAndResetKeeper();
    done();
}

void BroadcastStage::BeginRainBreak(std::function<void()> done) {
    // A break that began almost its whole length ago, so that it is seen to run out.
    Store(RainBreakClock::PREFS_LAST_SAVED_RAIN_TIME,
          Time::Utc().AddSeconds(kRainLeft - GameData::RAIN_WAIT_SECS).ToString());
    MatchManager& director = Director();
    director.stadiumManager->StartRain(kRainIntensity);
    director.SetMatchLighting(true);
    director.HideAllGroundCharacters();
    // The covers are on the square through the break, and the lens on them, low and close.
    The<RainDLS>().BringRainCover();
    CameraManager& cameras = *director.cameraManager;
    rainStage.Begin(*this, cameras);
    cameras.EnableCutSceneCamera();
    cameras.cutSceneCamera->Play(CutSceneCamera::Shot::FocusRainCover);
    const Sides sides = TheSides();
    RainStatsMenu& rain = The<RainStatsMenu>();
    rain.Show(true);
    rain.SetHeader(director.totalOvers, "Practice", "Medium");
    rain.SetTeam(sides.user, sides.userFlag, sides.score, sides.computer, sides.computerFlag,
                 kYetToBat);
    playing = StartRoutine(RainStops(resultLine, std::move(done)));
}

BroadcastStage::Sides BroadcastStage::TheSides() {
    // The practice match's sides play in India's and Australia's kits, and go by their names.
    XMLGamePlayers& database = *Director().xmlGamePlayers;
    database.GetTeamsList();
    const ScoreController& score = *Director().scoreController;
    return {.user = text::Upper(database.GetTeamNameFromId("ODI", kUserTeam)),
            .computer = text::Upper(database.GetTeamNameFromId("ODI", kComputerTeam)),
            .userFlag = XMLGamePlayers::GetTeamFlag("ODI", kUserTeam),
            .computerFlag = XMLGamePlayers::GetTeamFlag("ODI", kComputerTeam),
            .score = fmt::format("{}/{}", score.RunsTaken(), score.Wickets())};
}

Routine BroadcastStage::RainStops(std::string target, std::function<void()> done) {
    co_await Until([] { return !MatchManager::Instance || !Shown("StagedScenes/Rain/Break"); });
    if (!MatchManager::Instance) co_return;
    // The break gives the players back; the covers come off under the revised target, which
    // stands until the player plays on, and the grey of the last drizzle with it.
    const Sides sides = TheSides();
    RainDLS& revised = The<RainDLS>();
    revised.Show(true);
    revised.SetTeam(sides.user, sides.userFlag, sides.score, sides.computer, sides.computerFlag,
                    kYetToBat);
    revised.SetTargetInfo(target);
    Director().stadiumManager->StartRain(kDrizzle);
    if (const Ref<Node> covers = revised.Cover())
        tween::Move(covers, covers->Position() + Vec3(kCoversOff, 0, 0), kCoversSeconds)
            .Ease(Ease::InOutQuad);
    co_await NextFrame();
    co_await Until([] { return !MatchManager::Instance || !Shown("StagedScenes/Rain/Revised"); });
    if (!MatchManager::Instance) co_return;
    Director().stadiumManager->StopRain();
    Director().SetMatchLighting(false);
    rainStage.End();
    done();
}

}  // namespace game
