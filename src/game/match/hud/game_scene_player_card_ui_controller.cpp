#include "game/match/hud/game_scene_player_card_ui_controller.h"

#include <array>

#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/batting/outcome/normalization.h"
#include "game/bowling_fielding/selection/bowler_selector_item.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/match_player.h"
#include "game/match/hud/kit_portraits.h"
#include "game/session/store/data_bank_manager.h"

namespace game {
namespace {

constexpr auto kPortraits = "UI/Cards/Players/Unlocked/";

}  // namespace

REGISTER(GameScenePlayerCard_UiController);

void GameScenePlayerCard_UiController::Set_Data(const UserPlayerCard& card) {
    m_UserPlayerCard = card;
    Setup_CardUi(card.properties.currentLevel);
    Set_PlayerSprite();
}

void GameScenePlayerCard_UiController::Set_Data(PlayerCard masterCard) {
    m_UserPlayerCard = {};
    // Its jersey is the kit that he wears on the field; his card's own is the catalogue's.
    m_UserPlayerCard.properties.jersey = masterCard.jersey;
    if (const Ref<DataBankManager> store = DataBankManager::Instance()) {
        if (const auto own = store->PlayerCardWithId(masterCard.unique_id, masterCard.vrd))
            masterCard.jersey = own->jersey;
    }
    m_UserPlayerCard.playerCard = Normalization::NormalizeTo(masterCard);
    Setup_CardUi(masterCard.cur_level);
    if (!ShowInTheKitWorn()) ShowPicture(Get_LocalSprite());
}

void GameScenePlayerCard_UiController::OnEnable() {
    // Hidden, it let go of his figure, which another card may have had dressed anew meanwhile.
    if (img_Figure && img_Figure->node->ActiveSelf()) ShowInTheKitWorn();
}

void GameScenePlayerCard_UiController::OnDisable() {
    if (KitPortraits::Instance) KitPortraits::Instance->LetGo(*this);
}

void GameScenePlayerCard_UiController::Set_Player(const MatchPlayer& player, bool asBowler) {
    m_UserPlayerCard = {};
    const GradeLook& look = grades.at(static_cast<size_t>(CardLevel::Basic));
    for (const Ref<ui::Label>& label : txts_ToChangeColors) label->SetColor(look.rarityColor);
    img_cardBG->SetSprite(look.inGameCardBG);
    img_Border->SetActive(false);

    const std::string& hand = asBowler ? player.bowlingStyle : player.battingStyle;
    img_Role->SetSprite(asBowler ? bowlerSprite : batsmanSprite);
    img_Role->SetColor(look.rarityColor);
    img_Role->node->SetLocalScale({text::EqualsIgnoringCase(hand, "left") ? -1 : 1, 1, 1});
    txt_Name->SetText(text::Upper(player.name));
    txt_Rarity->SetText(asBowler ? BowlerSelectorItem::BowlingKind(player)
                                 : fmt::format("{}-HAND BAT", text::Upper(hand)));
    // He has no level, and a shirt's number there would read as one.
    txt_Cardlevel->SetText("");

    const Asset<Texture> face = FaceOf(player);
    ShowPicture(defaultSprite);
    if (!face || !img_Face) return;
    img_NFTPlayer->SetActive(false);
    img_Face->SetTexture(face);
    img_Face->SetActive(true);
}

Asset<Texture> GameScenePlayerCard_UiController::FaceOf(const MatchPlayer& player) {
    if (player.faceId.empty()) return {};
    const Asset<Material> skin = Asset<Material>::Find(GameData::DIR_FACES + player.faceId);
    return skin ? skin->texture : Asset<Texture>();
}

std::string GameScenePlayerCard_UiController::Get_PlayerCard_Rarity() const {
    constexpr std::array kByGrade{"RO", "RA", "EP", "LG", "BASIC"};
    const std::optional<PlayerCard>& card = m_UserPlayerCard.playerCard;
    return kByGrade.at(card ? static_cast<size_t>(card->card_grade) : 0);
}

std::string GameScenePlayerCard_UiController::Get_PlayerName() const {
    const std::optional<PlayerCard>& card = m_UserPlayerCard.playerCard;
    if (!card) return "";
    return card->vrd && !m_UserPlayerCard.orva_Name.empty() ? m_UserPlayerCard.orva_Name
                                                            : card->name;
}

void GameScenePlayerCard_UiController::Setup_CardUi(int level) {
    const PlayerCard card = m_UserPlayerCard.playerCard.value_or(PlayerCard());
    const GradeLook& look = grades.at(static_cast<size_t>(card.card_grade));
    for (const Ref<ui::Label>& label : txts_ToChangeColors) label->SetColor(look.rarityColor);
    img_cardBG->SetSprite(look.inGameCardBG);
    img_Border->SetActive(card.vrd);

    const bool isBatsman = card.battingskill > 0;
    const bool isLeftHand =
        text::EqualsIgnoringCase(isBatsman ? card.battingstyle : card.bowlingstyle, "left");
    img_Role->SetSprite(isBatsman ? batsmanSprite : bowlerSprite);
    img_Role->SetColor(look.rarityColor);
    img_Role->node->SetLocalScale({isLeftHand ? -1 : 1, 1, 1});

    txt_Rarity->SetText(Get_PlayerCard_Rarity());
    txt_Name->SetText(Get_PlayerName());
    txt_Cardlevel->SetText(std::to_string(level));
}

const std::string& GameScenePlayerCard_UiController::Kit() const {
    const std::string& worn = m_UserPlayerCard.properties.jersey;
    return worn.empty() ? m_UserPlayerCard.playerCard->jersey : worn;
}

Asset<Sprite> GameScenePlayerCard_UiController::InKit() const {
    const PlayerCard& card = *m_UserPlayerCard.playerCard;
    return Kit().empty() ? Asset<Sprite>()
                         : Asset<Sprite>::Find(
                               fmt::format("{}Kits/{}/{}", kPortraits, Kit(), card.unique_id));
}

Asset<Sprite> GameScenePlayerCard_UiController::Get_LocalSprite() const {
    const PlayerCard& card = *m_UserPlayerCard.playerCard;
    const std::string ofCountry = card.country + (card.char_type == CharType::Female ? "_F" : "");
    // A card lent to a side that plays in another kit than its own shows its man in the kit that
    // he wears on the field, where one is drawn.
    if (Asset<Sprite> face = InKit()) return face;
    for (const std::string& name : {card.unique_id, ofCountry}) {
        if (auto face = Asset<Sprite>::Find(std::string(kPortraits) + name)) return face;
    }
    return defaultSprite;
}

bool GameScenePlayerCard_UiController::ShowInTheKitWorn() {
    const PlayerCard& card = *m_UserPlayerCard.playerCard;
    if (Kit().empty() || Kit() == card.jersey) return false;
    if (const Asset<Sprite> drawn = InKit()) {
        ShowPicture(drawn);
        return true;
    }
    // A premium player plays in a kit of his own, which his own picture shows.
    const Ref<DataBankManager> store = DataBankManager::Instance();
    if (!img_Figure || !KitPortraits::Instance || (store && store->isPremiumPlayer(card.unique_id)))
        return false;
    ShowPicture(defaultSprite);
    img_NFTPlayer->SetActive(false);
    img_Figure->SetActive(true);
    // A hidden card has him drawn when it shows, so that no camera draws for nobody.
    if (node->ActiveInHierarchy())
        img_Figure->SetTexture(KitPortraits::Instance->Draw(card, Kit(), *this));
    return true;
}

void GameScenePlayerCard_UiController::Set_PlayerSprite() {
    const std::optional<PlayerCard>& card = m_UserPlayerCard.playerCard;
    if (!card || card->card_grade == CardLevel::Basic) return ShowPicture(defaultSprite);
    // The served picture shows him in his card's own kit, as the built-in one does.
    if (ShowInTheKitWorn()) return;
    // The built-in portrait stands in until the card's own has come, and stays if it never does.
    ShowPicture(Get_LocalSprite());
    if (m_UserPlayerCard.orva_AssetUrl.empty()) return;

    img_LoadingCircle->SetActive(img_NFTPlayer->GetSprite() == defaultSprite);
    const std::string url = m_UserPlayerCard.orva_AssetUrl;
    const auto onPicture = [this, url](const Asset<Sprite>& picture, const std::string&) {
        // Another card may have taken this one's place meanwhile.
        if (url == m_UserPlayerCard.orva_AssetUrl)
            ShowPicture(picture ? picture : Get_LocalSprite());
    };
    SpriteDownloadManager::Instance->Get_Player_Sprite(
        url, WhileAlive(this, onPicture), m_UserPlayerCard.Get_Id(card->vrd), card->vrd);
}

void GameScenePlayerCard_UiController::ShowPicture(const Asset<Sprite>& picture) {
    img_NFTPlayer->SetSprite(picture);
    img_NFTPlayer->SetActive(true);
    if (img_Face) img_Face->SetActive(false);
    if (img_Figure) img_Figure->SetActive(false);
    if (KitPortraits::Instance) KitPortraits::Instance->LetGo(*this);
    img_LoadingCircle->SetActive(false);
}

}  // namespace game
