/*
 * Fills one inbox row from a message record and hands its button clicks on to the owner's
 * callbacks.
 */
#include "game/home/inbox/notification_messages.h"

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {

REGISTER(NotificationMessages);

void NotificationMessages::Init(const NotificationContent& content, Action onClickMsgBtn,
                                Action onClickDelBtn) {
    headTxt->SetText(content.title);
    const auto sent = DateTime::Parse(content.createdAt);
    // Text that does not parse leaves the time blank; 14:05 on 3 March 2024 reads 02:05pm
    // 03/03/24.
    timeTxt->SetText(sent ? text::Lower(sent->Format("hh:mmtt dd'/'MM'/'yy")) : "");
    ShowViewed(content.isViewed);

    // Init may run again on the same row, and without the clearing an earlier message's handler
    // would fire as well.
    msgBtn->onClick.RemoveAll();
    msgBtn->onClick.Add(this, [this, onClickMsgBtn] {
        ShowViewed(true);
        onClickMsgBtn();
    });
    delBtn->onClick.RemoveAll();
    delBtn->onClick.Add(this, std::move(onClickDelBtn));
}

void NotificationMessages::SetAsReadMsg() {
    msgIcon->SetSprite(readIcon);
}

void NotificationMessages::ShowViewed(bool viewed) {
    constexpr Color kDimmed = Color::Bytes(255, 255, 255, 124);
    msgIcon->SetSprite(viewed ? readIcon : unreadIcon);
    for (const auto& label : {headTxt, timeTxt}) label->SetColor(viewed ? kDimmed : kWhite);
}

}  // namespace game
