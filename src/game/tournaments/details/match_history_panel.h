#pragma once

#include "engine/scene/behaviour.h"
#include "game/tournaments/details/match_history_data.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

struct APIResponse;

/// A line of the match history.
class SingleMatchHistoryData : public Behaviour {
public:
    void GetSingleMatchHistoryData(int index, const MatchHistoryData& match, bool isBestScore);

private:
    Ref<ui::Label> _sNoTxt, _timeTxt, _opponentNameTxt, _runsScoredTxt, _matchStatusTxt,
        _pointsEarnedTxt;
    Ref<Node> hightLightRank;

    REFLECT(SingleMatchHistoryData, _sNoTxt, _timeTxt, _opponentNameTxt, _runsScoredTxt,
            _matchStatusTxt, _pointsEarnedTxt, hightLightRank);
};

/// The user's matches in one pot, with those marked that count towards its leaderboard.
class MatchHistoryPanel : public Behaviour {
public:
    void GetMatchHistoryData(const std::string& potId);
    void OnHistory(const APIResponse& reply);
    void OnClick_Close() { SetActive(false); }

private:
    Ref<SingleMatchHistoryData> lineTemplate;
    Ref<Node> _fieldParent, _noHistoryFound, popupPanel;

    REFLECT(MatchHistoryPanel, lineTemplate, _fieldParent, _noHistoryFound, popupPanel,
            OnClick_Close);
};

}  // namespace game
