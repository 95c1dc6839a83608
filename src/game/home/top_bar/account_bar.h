#pragma once

#include <string_view>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace game {

/// What the top bars of the home and the tournament scene share: who plays, and what they own.
class AccountBar : public Behaviour {
public:
    void Refresh_ProfileData();
    void Refresh_NonVRD_Wallet();

protected:
    static bool IsGuest();
    void ShowTokens(std::string_view balance);
    void ShowTokensLoading();

private:
    Ref<ui::Image> img_ProfilePic, img_levelImg;
    Ref<ui::Label> txt_NickNeme, txt_XpLevel, txt_XP;
    Ref<ui::Label> text_Coins, text_Gems, txt_UTTokens;
    Ref<Node> go_loadingCircle;

protected:
    REFLECT(AccountBar, img_ProfilePic, img_levelImg, txt_NickNeme, txt_XpLevel, txt_XP, text_Coins,
            text_Gems, txt_UTTokens, go_loadingCircle);
};

}  // namespace game
