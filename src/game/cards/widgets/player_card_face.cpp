/*
 * Draws a player card from its record, with sprites and colours looked up by grade. Print sets
 * everything that follows from the record and ends by unlocking the card, so a caller that wants
 * the padlock calls SetLocked after it. The level and the portrait are set separately, since
 * callers take them from different sources.
 */
#include "game/cards/widgets/player_card_face.h"

#include <array>

#include "engine/assets/asset.h"
#include "engine/core/text.h"
#include "engine/render/sprite.h"
#include "game/cards/effects/shine_sweep.h"
#include "game/cards/widgets/card_looks.h"
#include "game/cards/widgets/card_picture.h"

namespace game {

REGISTER(PlayerCardFace);

std::string PlayerCardFace::GradeLetters(CardLevel grade) {
    constexpr std::array kLetters{"RO", "RA", "EP", "LG", "BASIC"};
    const auto index = static_cast<size_t>(grade);
    // A grade outside the table, negative ones included as the cast makes them huge, reads as
    // "RO".
    return kLetters[index < kLetters.size() ? index : 0];
}

void PlayerCardFace::Print(const PlayerCard& card, const std::string& name) {
    const auto& look = mSoPlayerCardSprites->Of(card.card_grade);
    img_cardBG->SetSprite(look.cardBg);
    img_Border->SetSprite(mSoPlayerCardSprites->GetSprite_Border(card.vrd));
    foil->play = card.card_grade == CardLevel::Epic || card.card_grade == CardLevel::Legendary;

    // A batting skill above 0 makes a batter; otherwise the bowling style decides the hand.
    const bool bats = card.battingskill > 0;
    const bool leftHanded =
        text::EqualsIgnoringCase(bats ? card.battingstyle : card.bowlingstyle, "left");
    img_Role->SetSprite(mSoPlayerCardSprites->GetSprite_Role(bats, leftHanded));
    img_Role->SetColor(look.rarityColor);

    const auto flag = Asset<Sprite>::Find("UI/Flags/New/" + card.country);
    img_Flag->SetSprite(flag);
    img_Flag->SetActive(static_cast<bool>(flag));

    txt_Name->SetText(name);
    txt_Rarity->SetText(GradeLetters(card.card_grade));
    txt_Rarity->SetColor(look.rarityColor);
    SetLocked(false);
}

void PlayerCardFace::SetLevel(std::string level) {
    txt_Cardlevel->SetText(std::move(level));
}

void PlayerCardFace::SetLocked(bool locked) {
    go_lockedUi->SetActive(locked);
    picture->SetGrey(locked ? 1 : 0);
    img_cardBG->SetGrey(locked ? 0.45f : 0);
    // Unlocking does not start the foil again, so the value that Print has just set survives its
    // own SetLocked(false).
    if (locked) foil->play = false;
}

void PlayerCardFace::ShowLocalPortrait(const PlayerCard& card) {
    const auto own = m_PlayerFaceSprites->Get_Sprite(card.unique_id, false);
    // Used when the player has no portrait of their own: a female player of country "X" falls back
    // to "X_F".
    const std::string country = card.country + (card.char_type == CharType::Female ? "_F" : "");
    picture->Show(own ? own : m_PlayerFaceSprites->Get_Sprite(country, true));
}

Color PlayerCardFace::RarityColor(CardLevel grade) const {
    return mSoPlayerCardSprites->Of(grade).rarityColor;
}

}  // namespace game
