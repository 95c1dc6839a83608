/*
 * Takes one side's innings as finished strings plus a flag asset. The team and the score have a
 * setter each, and so does each player slot, with name and figures kept apart; no totals are
 * worked out in this class.
 */
#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
struct Sprite;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

/// One side's innings on the between-sessions screen: the score, two batsmen and two bowlers.
class SessionScreenInningsSummary : public Behaviour {
public:
    void SetTeamInfo(const std::string& text, Asset<Sprite> teamFlag);
    void SetScoreInfo(const std::string& text);
    void SetBatsman_1_Info(const std::string& name, const std::string& data);
    void SetBatsman_2_Info(const std::string& name, const std::string& data);
    void SetBowler_1_Info(const std::string& name, const std::string& data);
    void SetBowler_2_Info(const std::string& name, const std::string& data);

private:
    Ref<ui::Image> flag;
    Ref<ui::Label> teamInfoText, scoreInfoText, batsman_1_name, batsman_1_data, batsman_2_name,
        batsman_2_data, bowler_1_name, bowler_1_data, bowler_2_name, bowler_2_data;

    // A reference added to the class must be listed here too, or reflection does not see it.
    REFLECT(SessionScreenInningsSummary, flag, teamInfoText, scoreInfoText, batsman_1_name,
            batsman_1_data, batsman_2_name, batsman_2_data, bowler_1_name, bowler_1_data,
            bowler_2_name, bowler_2_data);
};

}  // namespace game
