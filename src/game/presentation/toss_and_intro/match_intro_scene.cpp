/*
 * Fills the match's fact panels from the stored preferences and shows them in turn while a camera
 * of the scene's own plays its clips. Start hides the panels and fills them, drawing the odds of
 * rain on the way; Show starts the flight, which raises onFinished when the last clip is over.
 * Enable(false) cuts the flight short, and then onFinished is not raised by it.
 */
#include "game/presentation/toss_and_intro/match_intro_scene.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/match/director/match_manager.h"
#include "game/presentation/cameras/camera_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"
#include "platform/storage/prefs.h"

namespace game {

REGISTER(MatchIntroScene);

namespace {

using Comment = CommentryManager::Comment;
using platform::Prefs;

void Say(const OptionalRef<ui::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

bool IsOvercast(int matchTime) {
    return matchTime == 3 || matchTime == 4;
}

/// The formats whose overcast days may bring rain.
bool MayRain(int format) {
    return format == 1 || (format >= 3 && format <= 9) || format == 11 || format == 17 ||
           format == 22 || format == 25 || format == 26;
}

constexpr float kFadeStep = 0.1f, kFadeTop = 0.9f;

}  // namespace

// Numbers count from 1: 1 gives the first name, while 0 or one past the size gives an empty
// string.
std::string MatchIntroScene::NameAt(const std::vector<std::string>& names, int number) {
    return number >= 1 && number <= static_cast<int>(names.size()) ? names[number - 1] : "";
}

// Each band takes in its lower bound: 10 is cloudy, 30 drizzle, 50 rain. Zero and below are a
// clear sky.
std::string MatchIntroScene::Forecast(int p) {
    if (p > 0 && p < 30) return "Cloudy";
    if (p >= 30 && p < 50) return "Drizzle Expected";
    if (p >= 50) return "Rain Expected";
    return "Clear Sky";
}

void MatchIntroScene::Start() {
    PanelMatchInfo->SetActive(false);
    PanelPitchInfo->SetActive(false);
    if (PanelPlayersList) PanelPlayersList->SetActive(false);
    FillDetails();
}

void MatchIntroScene::FillDetails() {
    formatID = Prefs::GetInt(GameData::PREFS_MATCH_FORMAT, 1);
    lastUsedPlayerTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM);
    lastUsedOpponentTeam = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM);
    playerTeamType = Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI");
    opponentTeamType = Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI");
    overs = GameData::StoredOvers();
    difficultyId = GameData::StoredDifficulty();
    stadiumName = Prefs::GetString(GameData::PREFS_SELECTED_STADIUM, "1");
    pitchType = Prefs::GetInt(GameData::PREFS_PITCH_TYPE, 1);
    matchTime = Prefs::GetInt(GameData::PREFS_MATCH_TIME, 1);

    // A name that is not there, for a value never stored or out of range, is left empty.
    Say(matchType,
        text::Upper(contest.empty() ? NameAt(GameData::MATCH_FORMAT_NAMES, formatID) : contest));
    // The sides by their names in the database, not their codes.
    XMLGamePlayers& database = *matchManager->xmlGamePlayers;
    database.GetTeamsList();
    Say(team1Name, database.GetTeamNameFromId(playerTeamType, lastUsedPlayerTeam));
    Say(team2Name, database.GetTeamNameFromId(opponentTeamType, lastUsedOpponentTeam));
    if (team1Flag)
        team1Flag->SetSprite(XMLGamePlayers::GetTeamFlag(playerTeamType, lastUsedPlayerTeam));
    if (team2Flag)
        team2Flag->SetSprite(XMLGamePlayers::GetTeamFlag(opponentTeamType, lastUsedOpponentTeam));
    const std::string* ground = GameData::intl_stadiumsdata.Find(stadiumName);
    Say(stadium, ground ? text::Upper(*ground) : "");
    Say(oversText, std::to_string(overs));
    Say(difficultyText, text::Upper(NameAt(GameData::DIFFICULTIES, difficultyId)));
    Say(pitchTypeText, text::Upper(NameAt(GameData::PITCH_TYPE_NAMES, pitchType)));
    const std::string* time = GameData::MATCHTIME_NAMES.Find(matchTime);
    Say(matchTimeText, time ? *time : "");
    // Has to come before the forecast label, which reads the odds back from the match's weather.
    // It also relies on the format, overs and match time read above.
    SetRainProbability();
    Say(rainForecast, Forecast(static_cast<int>(matchManager->weather.rainProbability)));
    commentryManager->Play(Comment::Salutation);
    if (IsOvercast(matchTime)) {
        matchManager->SetOverCastSkybox(matchTime);
        commentryManager->Queue({Comment::WeatherForecastRainy});
    }
}

void MatchIntroScene::NameTheContest(std::string name) {
    // Kept as well as shown, so that a name given before FillDetails runs is not replaced there by
    // the format's.
    contest = std::move(name);
    Say(matchType, text::Upper(contest));
}

void MatchIntroScene::SetRainProbability() {
    // Without an overcast sky the match's weather stays as it was, and the forecast tells whatever
    // it already holds.
    if (!IsOvercast(matchTime)) return;
    rainProbability = 0;
    rainOver = 0;
    // A format without rain is switched on as 0 and falls to the default, as does a length not
    // listed, leaving both values at zero. Format 1 with 20 overs draws odds from 50 to 95 and an
    // over from 6 to 11; format 2 with the same overs gets neither.
    switch (MayRain(formatID) ? overs : 0) {
        case 2: rainProbability = 10; break;
        case 5:
        case 10:
            rainProbability = 10;
            rainOver = Random().Range(1, 3);
            break;
        case 20:
            rainProbability = Random().Range(50, 95);
            rainOver = Random().Range(6, 11);
            break;
        case 50:
            rainProbability = Random().Range(50, 95);
            rainOver = Random().Range(12, 16);
            break;
        default: break;
    }
    matchManager->weather.rainProbability = static_cast<float>(rainProbability);
    matchManager->weather.rainOver = static_cast<float>(rainOver);
}

void MatchIntroScene::Enable(bool enable) {
    if (!enable) {
        // Stopped first, so that the flight cannot move on to another clip once its camera and
        // stage are gone. Enabling only activates the scene; the flight waits for Show.
        flight.Stop();
        camera->node->SetActive(false);
        stage.End();
    }
    SetActive(enable);
}

void MatchIntroScene::Show() {
    // A flight still under way is dropped and its stage ended before the new one begins, so a
    // second Show starts again from the first clip.
    flight.Stop();
    // The facts of the match alone over the ground, without the match's own screens.
    stage.End();
    stage.Begin(*this, *cameraManager);
    flight = StartRoutine(Fly());
}

Routine MatchIntroScene::FadeIn(Ref<ui::Group> panel) {
    // The half step absorbs the rounding of repeated additions: alpha goes 0, 0.1 and so on to
    // about 0.9, which is under 0.95, and the next, about 1.0, ends the loop. That is ten frames,
    // whatever their length.
    for (float alpha = 0; alpha < kFadeTop + kFadeStep / 2; alpha += kFadeStep) {
        panel->SetAlpha(alpha);
        co_await NextFrame();
    }
}

Routine MatchIntroScene::Fly() {
    // Its own lens, over the match's: the match's cameras are untouched.
    camera->node->SetActive(true);
    for (size_t move = 0; move < anims.size(); ++move) {
        camera->Play(anims[move]);
        // The panels change after a clip has run its length: the first clip plays without one, the
        // match's facts stand over the second, and the pitch's from the third to the end.
        co_await Seconds(camera->Length(anims[move]));
        if (move == 0) {
            PanelMatchInfo->SetActive(true);
            // Runs as a routine of its own, so the next clip starts at once and does not wait for
            // the fade.
            StartRoutine(FadeIn(PanelMatchInfo));
        } else if (move == 1) {
            PanelMatchInfo->SetActive(false);
            PanelPitchInfo->SetActive(true);
            StartRoutine(FadeIn(PanelPitchInfo));
        }
    }
    PanelPitchInfo->SetActive(false);
    camera->node->SetActive(false);
    stage.End();
    // Raised last, when the scene's camera is off and the stage has ended, so that listeners can
    // go straight on to their own view.
    onFinished.Raise();
}

}  // namespace game
