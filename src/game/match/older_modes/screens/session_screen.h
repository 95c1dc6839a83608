#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/match/score/score_texts.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace game {

class SessionScreenInningsSummary;

/// The older screen between two sessions of a match: each side's innings, and a count to the next.
class SessionScreen : public Behaviour {
public:
    using CALLBACK = std::function<void()>;

    /// The time left as it reads: "45" seconds, "2:05" minutes or "1:2:05" hours. A whole
    /// minute or hour reads as the unit below: 60 s as "60" seconds, 3600 s as "60:00".
    struct Remaining {
        std::string time, unit;
    };
    static Remaining DescribeRemaining(float seconds);

    void SetInningsInfo(const std::string& text);
    void SetSessionInfo(const std::string& text);
    void Reset();
    void BuildSummaryPanel(Asset<Sprite> flag, const std::string& teamInfo,
                           const std::string& scoreInfo, const std::string& batsman1,
                           const std::string& batsman1data, const std::string& batsman2,
                           const std::string& batsman2data, const std::string& bowler1,
                           const std::string& bowler1data, const std::string& bowler2,
                           const std::string& bowler2data);
    /// The same, from a side's summary.
    void BuildSummaryPanel(const score_texts::InningsSummary& summary);
    /// Counts down from `waitTime` seconds, then hides and calls back.
    void Show(float waitTime, CALLBACK callback);
    void Enable(bool enable) { SetActive(enable); }
    void TimeCounter();
    void ShowTimeRemaining();
    void OnNextButtonClick();

private:
    void Finish();

    Ref<ui::Label> inningsInfoText, sessionInfoText, msgBegin, timeCounter, msgEnd;
    Ref<Node> inningsSummaryHolder;
    Ref<SessionScreenInningsSummary> inningsSummaryPanelInstance;
    std::vector<Ref<SessionScreenInningsSummary>> sessionScreenInningsSummaryList;
    float timeDuration = 0;
    CALLBACK callback;

    REFLECT(SessionScreen, inningsInfoText, sessionInfoText, msgBegin, timeCounter, msgEnd,
            inningsSummaryHolder, inningsSummaryPanelInstance, TimeCounter, OnNextButtonClick);
};

}  // namespace game
