#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/label.h"
#include "game/match/replays/replayer.h"
#include "game/prelude.h"

namespace game {

/// The replay of a four or a six; a six is also measured.
class BoundaryReplay : public Replayer {
public:
    void ShowSixerInfoPanel(bool show) { SixDistInfo->SetActive(show); }

private:
    float Plan(const Playback& playback, Curtain::EventType eventType) override;
    void TidyUp() override { ShowSixerInfoPanel(false); }
    void Measure(const Playback& playback);

    Ref<Node> SixDistInfo;
    Ref<ui::Label> txtDistance;
    float sixDistance = 0;

    REFLECT_DERIVED(BoundaryReplay, Replayer, SixDistInfo, txtDistance);
};

}  // namespace game
