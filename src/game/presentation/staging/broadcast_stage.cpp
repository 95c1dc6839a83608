#include "game/presentation/staging/broadcast_stage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/objects.h"
#include "engine/ui/label.h"
#include "game/bowling_fielding/bowling/bowling_controller.h"
#include "game/bowling_fielding/selection/bowler_selector.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/navigation/menu_actions.h"
#include "game/match/director/match_manager.h"
#include "game/multiplayer/match/multiplayer_game_manager.h"
#include "game/multiplayer/matchmaking/mp_score_mode_manager.h"
#include "game/multiplayer/rooms/room_keys.h"
#include "game/session/facade/server_manager.h"
#include "game/tournaments/featured/practice_mode_team_manager.h"
#include "game/tournaments/records/tournament.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(BroadcastStage);

namespace {

/// Set once a player's first match is over; until then his matches begin with a batting lesson.
constexpr auto kFirstMatchPlayed = "MatchMakingFirstTime";

/// The scenes between the home and the match, where the stage goes along.
bool OnTheRoad(const std::string& scene) {
    constexpr std::array<std::string_view, 3> road{scene_names::kMatchmaking,
                                                   scene_names::kLoadingMatch, scene_names::kMatch};
    return std::ranges::find(road, scene) != road.end();
}

}  // namespace

void BroadcastStage::Start() {
    KeepAcrossScenes(node);
    scenes::Loaded().Add(this, &BroadcastStage::OnSceneLoaded);
    panel->SetActive(false);
    // The managers that outlive scenes are made by the sign-in: without them nobody has signed in.
    if (!ServerManager::Instance) {
        waiting->SetActive(false);
        return scenes::Load(scene_names::kStartUp);
    }
    SetOff();
}

void BroadcastStage::OnDestroy() {
    for (const std::function<void()>& restore : restores) restore();
    if (rainStage.HasBegun()) rainStage.End();
}

void BroadcastStage::Store(const std::string& key, int value) {
    using platform::Prefs;
    if (std::ranges::find(storedKeys, key) == storedKeys.end()) {
        storedKeys.push_back(key);
        restores.emplace_back(
            [key, before = Prefs::HasKey(key) ? std::optional(Prefs::GetInt(key)) : std::nullopt] {
                before ? Prefs::SetInt(key, *before) : Prefs::DeleteKey(key);
            });
    }
    Prefs::SetInt(key, value);
}

void BroadcastStage::Store(const std::string& key, const std::string& value) {
    using platform::Prefs;
    if (std::ranges::find(storedKeys, key) == storedKeys.end()) {
        storedKeys.push_back(key);
        restores.emplace_back([key, before = Prefs::HasKey(key)
                                                 ? std::optional(Prefs::GetString(key))
                                                 : std::nullopt] {
            before ? Prefs::SetString(key, *before) : Prefs::DeleteKey(key);
        });
    }
    Prefs::SetString(key, value);
}

void BroadcastStage::OnSceneLoaded(const std::string& scene, scenes::Mode mode) {
    if (mode == scenes::Mode::Additive) return;
    if (setOff && !OnTheRoad(scene)) {
        log::Info("The staged {} ends in {}", title, scene);
        return Destroy(node);
    }
    if (scene == scene_names::kMatch) {
        inMatch = true;
        playing = StartRoutine(Play());
    } else if (scene == scene_names::kMatchmaking) {
        if (const Ref<MPScoreModeManager> search = FindByType<MPScoreModeManager>())
            search->Matched().Add(this, &BroadcastStage::OnMatched);
    } else if (!setOff && scene == scene_names::kHome) {
        // Signed in at last.
        SetOff();
    }
}

void BroadcastStage::SetOff() {
    ServerManager::Instance->GetPracticePot(WhileAlive(this, &BroadcastStage::OnPot));
}

void BroadcastStage::OnPot(const std::optional<Tournament>& found) {
    if (!found) return Fail();
    // The practice tournament: a match against the computer that costs nothing and counts for no
    // ranking, on the ground and in the light that the scene asks for.
    Tournament pot = *found;
    pot.MoveTo(ground);
    pot.match_time = night ? "night" : "day";
    // An over that names boundaries may be bowled again, and its scene plays in the pause after
    // the last of them: the match lasts an over longer than the stage may bowl.
    if (!NamedBoundaries().empty()) pot.overs = std::max(pot.overs, kOversToTry + 1);
    practiceTeam->TakePracticePot(pot);
    // The staged match is not his first: the lesson that holds its first ball waits for his own.
    Store(kFirstMatchPlayed, 1);
    setOff = true;
    menu::LeaveFor(scene_names::kMatchmaking, true);
}

void BroadcastStage::OnMatched() {
    if (std::exchange(opponentNamed, true)) return;
    // As in a match of the single-player game, from the versus screen to the scoreboard: the
    // computer's side goes by its country, which the intro and the toss name.
    Store(match_prefs::kOppoName, std::string(kComputerSide));
    Store(match_prefs::kOppoFlag, std::string(kComputerFlag));
    if (const Ref<MPScoreModeManager> search = FindByType<MPScoreModeManager>())
        search->UpdateDataForUI();
}

void BroadcastStage::Fail() {
    waiting->SetActive(false);
    menu::ShowNotice("THE MATCH CAN'T BE STARTED JUST NOW. PLEASE TRY AGAIN IN A MOMENT.",
                     "NOTICE");
}

Routine BroadcastStage::Play() {
    // Between the intro and the first over: the live match's own pause, where every scene fits.
    co_await Until([] {
        return MatchManager::Instance && MatchManager::Instance->bowlerSelector->node->ActiveSelf();
    });
    if (!MatchManager::Instance) co_return;
    replays = FindByType<ReplayController>(Inactive::Include);
    if (!over.empty()) {
        // The over that the scene shows again is a real one: the line says why it is bowled.
        waiting->SetActive(true);
        waitingText->SetText("FIRST, AN OVER");
        co_await BowlTheOver();
        overAsNamed = HasItsBoundaries();
        if (!overAsNamed) log::Warning("The staged {}'s over went another way", title);
    }
    if (!MatchManager::Instance) co_return;
    // Held there: the selection's countdown would start the next over under the scene.
    const Ref<BowlerSelector> selection = MatchManager::Instance->bowlerSelector;
    selection->StopAllRoutines();
    selection->node->SetActive(false);
    // Without an over, nobody has been chosen to bowl, and the one at the mark wears no kit of
    // his side's: he takes it as the selection would give it him, and his side with him.
    if (over.empty()) MatchManager::Instance->bowlingController->TakeTheMark(TheBowler());
    waiting->SetActive(false);
    PlayAct();
}

void BroadcastStage::PlayAct() {
    ended = false;
    panel->SetActive(false);
    startedAt = Time::Now();
    log::Info("The staged {} begins", title);
    Begin(Variant(), WhileAlive(this, &BroadcastStage::Finish));
}

void BroadcastStage::Finish() {
    if (std::exchange(ended, true)) return;
    endedAt = Time::Now();
    log::Info("The staged {} is over after {:.1f} s", title, SecondsPlayed());
    const size_t index = static_cast<size_t>(played) % std::max<size_t>(variants.size(), 1);
    // An over that went another way leaves the scene less than it names to show: the panel says
    // what is missing, rather than stand over an empty picture or name what was struck.
    const std::string subtitle = !overAsNamed                  ? AstrayLine()
                                 : index < variantNames.size() ? variantNames[index]
                                                               : "";
    heading->SetText(subtitle.empty() ? title : fmt::format("{}: {}", title, subtitle));
    // An act of several variants plays the next one each time.
    againText->SetText(variants.size() > 1 ? "Next" : "Watch again");
    panel->SetActive(true);
}

std::string BroadcastStage::AstrayLine() const {
    std::vector<std::string_view> missing;
    for (const int runs : MissingBoundaries()) missing.push_back(runs == kSix ? "SIX" : "FOUR");
    return fmt::format(fmt::runtime(astray), fmt::join(missing, " OR "));
}

int BroadcastStage::Variant() const {
    return variants.empty() ? 0 : variants[static_cast<size_t>(played) % variants.size()];
}

void BroadcastStage::PlayAgain() {
    if (!ended || !MatchManager::Instance) return;
    ++played;
    PlayAct();
}

void BroadcastStage::GoHome() {
    panel->SetActive(false);
    if (!MatchManager::Instance) return Destroy(node);
    MatchManager::Instance->mpGameManager->LoadHome();
}

}  // namespace game
