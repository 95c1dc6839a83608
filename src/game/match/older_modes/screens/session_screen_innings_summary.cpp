/*
 * Fills one side's panel on the session screen: the team with its flag, the score, and two batsmen
 * and two bowlers, each with a name and a line of figures. The texts arrive already formatted and
 * are written as they are, replacing what the labels held.
 */
#include "game/match/older_modes/screens/session_screen_innings_summary.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(SessionScreenInningsSummary);

// The flag is taken by value and moved on to the image, so the caller's own handle is left alone
// unless it was moved in.
void SessionScreenInningsSummary::SetTeamInfo(const std::string& text, Asset<Sprite> teamFlag) {
    teamInfoText->SetText(text);
    flag->SetSprite(std::move(teamFlag));
}
void SessionScreenInningsSummary::SetScoreInfo(const std::string& text) {
    scoreInfoText->SetText(text);
}
void SessionScreenInningsSummary::SetBatsman_1_Info(const std::string& name,
                                                    const std::string& data) {
    batsman_1_name->SetText(name);
    batsman_1_data->SetText(data);
}
void SessionScreenInningsSummary::SetBatsman_2_Info(const std::string& name,
                                                    const std::string& data) {
    batsman_2_name->SetText(name);
    batsman_2_data->SetText(data);
}
void SessionScreenInningsSummary::SetBowler_1_Info(const std::string& name,
                                                   const std::string& data) {
    bowler_1_name->SetText(name);
    bowler_1_data->SetText(data);
}
void SessionScreenInningsSummary::SetBowler_2_Info(const std::string& name,
                                                   const std::string& data) {
    bowler_2_name->SetText(name);
    bowler_2_data->SetText(data);
}

}  // namespace game
