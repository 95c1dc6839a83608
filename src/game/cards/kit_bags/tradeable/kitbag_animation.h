#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/cards/effects/sound_effect.h"
#include "game/cards/records/bat_card_data.h"
#include "game/cards/records/card.h"

namespace game {

class KitbagController;
class KitbagLayouts;
struct KitbagLook;

/// Units left free before the first card when every card is shown at the end: less as the row
/// grows.
int ShowAllLeftInset(int cards);

/// The show of the tradeable opener: floodlights come on, the bag drops, and each card rises out of
/// it beside a few words. It sets the opener's `canOpenSlotNow` whenever a step has ended.
class KitbagAnimation : public Behaviour {
public:
    void Start_Kitbag_Animation(const std::string& art);
    /// Takes the card over, and hides the one before it.
    void Show_SingleCard_Animation(NodeOf card);
    void Show_ALLcards();
    /// Destroys the cards.
    void Destroy_UI();

    // The words beside a card.
    void Set_SingleCoinCard_data(int quantity, NodeOf card);
    void Set_SingleCashCard_data(int quantity, NodeOf card);
    void Set_Single_playerCard(NodeOf card, const std::string& name, const std::string& rarity,
                               const std::string& speciality);
    void Set_Single_BatCard(NodeOf card, const std::string& name, const std::string& type,
                            const std::string& rarity);

    void Play_PlayerCard_SFX(CardLevel grade);
    void Play_BatCard_SFX(BatRarity rarity);
    void Play_UpgradableCard_SFX() { PlayEffect(source_UpgradableCards); }

    void SpeedUp_PlayercardAnimation();
    void SpeedUp_ShowAll();

private:
    void ResetStage(const KitbagLook& look);
    void AddLights(tween::Sequence& intro);
    void AddDrop(tween::Sequence& intro, const KitbagLook& look);
    void Idle();
    Routine Flicker();
    void ShowInfo(NodeOf card, const std::string& heading, const std::string& kind,
                  const std::string& detail);

    Ref<KitbagController> m_kitbagController;
    Ref<KitbagLayouts> kitbagLayouts;
    Ref<ui::Image> img_BlackBg, dot_img_Bg, dot_img_Kitbagname, dot_img_kitbag, img_Kitbag_Shadow,
        dot_img_backLines;
    /// They come on in pairs: left, right, middle.
    std::array<Ref<ui::Image>, 6> img_BG_lights;
    /// The lamps' housings; what shines behind the bag; the badge of the cards left.
    Ref<ui::Group> lightBlocks, backLight, dot_img_cardLeft;
    Ref<ui::Rect> img_hand;
    Ref<Node> ps_Stars, spot_SingleCard_FinaleLocation, allCardsRow, contantParent;
    Ref<ui::Group> infoPanel;
    Ref<ui::Label> dot_txt_name, dot_txt_Rarity, dot_txt_Speciality;
    Ref<AudioSource> source_KitbagName, source_Kitbag_Drop, source_Woosh, source_LightSfx,
        source_LightFlickering, source_CoinsCard, source_CashCard, source_UpgradableCards,
        source_CardGrade;
    /// Rookie to Legend.
    std::array<Asset<AudioClip>, 4> gradeClips;

    std::vector<Ref<Node>> all_CardsUi;
    tween::Sequence m_Sequence_Intro, m_Sequence_Playercard_Data, m_Sequence_Showall,
        m_playercardSequence;

    REFLECT(KitbagAnimation, m_kitbagController, kitbagLayouts, img_BlackBg, dot_img_Bg,
            dot_img_Kitbagname, dot_img_kitbag, img_Kitbag_Shadow, dot_img_backLines, img_BG_lights,
            lightBlocks, backLight, dot_img_cardLeft, img_hand, ps_Stars,
            spot_SingleCard_FinaleLocation, allCardsRow, contantParent, infoPanel, dot_txt_name,
            dot_txt_Rarity, dot_txt_Speciality, source_KitbagName, source_Kitbag_Drop, source_Woosh,
            source_LightSfx, source_LightFlickering, source_CoinsCard, source_CashCard,
            source_UpgradableCards, source_CardGrade, gradeClips);
};

}  // namespace game
