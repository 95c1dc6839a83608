#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/match/hud/run_slot_behaviour.h"

namespace game {

/// One player's panel on the HUD: name, avatar, score, this over's balls and the double runs left.
class InGamePlayerBehaviour : public Behaviour {
public:
    /// Starts the match afresh. The panel shows no flag.
    virtual void UpdatePlayerDetails(const std::string& playerName, const Asset<Sprite>& profilePic,
                                     const Asset<Sprite>& flagPic, int available2X,
                                     int totalOversInMatch);
    /// The name alone, cut short as the start cuts it; the rest of the panel stays.
    void ShowName(const std::string& playerName);
    /// Adds one ball.
    virtual void UpdatePlayerScore(int runVal, bool isSpecialShot, bool isScoreMultiplier,
                                   bool isLocalPlayer);
    virtual void ResetAfterEachOver();
    virtual void ResetAllData();
    /// Shows the first marks, and leaves the others as they are.
    void Show_2XPowers(int remainingCount);
    int GetPlayerScore() const { return localPlayerScore; }

protected:
    void Awake() override;
    /// Leaves as many of the marks as there are power-ups.
    void ShowAllowance(const std::vector<Ref<Node>>& marks) const;
    static void HideMark(const std::vector<Ref<Node>>& marks, int index);

    /// Both are one less than the count.
    int available2XCount = -1, used2XCount = -1;

private:
    Ref<ui::Label> playerUsernameTxt, playerScoreTxt;
    Ref<ui::Image> playerProfilePicImg;
    std::vector<Ref<RunSlotBehaviour>> playerRunsPerBallSlotArray;
    std::vector<Ref<Node>> playerDisplay2XImgArray;
    int localPlayerScore = 0;
    int ballInOverIndex = -1;
    tween::Tween counting;

    REFLECT(InGamePlayerBehaviour, playerUsernameTxt, playerScoreTxt, playerProfilePicImg,
            playerRunsPerBallSlotArray, playerDisplay2XImgArray);
};

}  // namespace game
