/*
 * Decides which special shots the batsman can play and gathers the fielding, ball and marketplace
 * data of cards. Cards name a shot by a code, which is translated to the id that begins the shot's
 * name in the scene's SpecialShotSet. BattingAnimationsNFT_IDS and the counts on the scene's shots
 * are shared by the three methods that add shots, so the order in which those are called matters.
 * They need a scene that holds the shot set, and unlock nothing without it.
 */
#include "game/session/store/data_bank_manager.h"

#include "game/batting/outcome/special_shot_set.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/find.h"
#include "game/session/records/card_replies.h"

namespace game {
namespace {

// The code is what a card carries as its shotId; the id is what the scene's shot names start with.
struct ShotCode {
    std::string_view code, id;
};

constexpr ShotCode kStandardShots[] = {
    {"RES", "#32"}, {"BUC", "#17"}, {"LEG", "#05"}, {"SCL", "#90"}, {"SKS", "#63"},
    {"MWL", "#01"}, {"WCV", "#07"}, {"PUS", "#45"}, {"CUS", "#19"}, {"SWH", "#24"},
    {"NAS", "#44"}, {"COL", "#03"}, {"POP", "#14"}, {"POS", "#42"}, {"BFS", "#77"},
    {"SLS", "#66"}, {"PAS", "#91"}, {"SUS", "#23"}, {"LSD", "#33"}, {"SSS", "#00"}};
// Must keep as many rows as the standard table: AddAllShots chooses between the two in one
// conditional expression, which works as a range only if both arrays have the same type.
constexpr ShotCode kPremiumShots[] = {
    {"KOCS", "#101"}, {"LLS", "#102"}, {"KS", "#103"},  {"SS", "#104"},  {"ECS", "#105"},
    {"EGS", "#106"},  {"TMB", "#107"}, {"SAS", "#108"}, {"FS", "#109"},  {"RSS", "#110"},
    {"HGS", "#111"},  {"RS", "#112"},  {"CS", "#113"},  {"PS", "#114"},  {"FSS", "#115"},
    {"FLGH", "#116"}, {"SRS", "#117"}, {"HUC", "#118"}, {"WJS", "#119"}, {"TRS", "#120"}};

std::string IdOf(const DropShotsProperty& shot) {
    // "#32_Sweep" gives "#32"; a name without an underscore is returned whole.
    return shot.Shotname.substr(0, shot.Shotname.find('_'));
}

Ref<SpecialShotSet> SceneShots() {
    // Inactive objects are searched too, so the shots are found even while they are switched off.
    const Ref shots = FindByType<SpecialShotSet>(Inactive::Include);
    if (!shots) log::Error("The scene has no special shots to unlock");
    return shots;
}

void Unlock(DropShotsProperty& shot, const SaveCardData& card) {
    // Counts up, so two cards with the same shot allow it twice. Direction, name and id are
    // overwritten and end up as those of the last card.
    shot.overCount = ++shot.count;
    shot.shotDirection = card.cardProperties.shot_direction;
    shot.NftShotName = card.cardProperties.shot;
    shot.NftShotId = card.shotId;
    // A card without pitch bonuses of its own gets these three. They are appended below, so a
    // second card adds its values after those of the first.
    const auto bonuses =
        card.cardProperties.pitch.value_or(DataBankManager::Names{"10", "20", "15"});
    shot.PitchValues.insert(shot.PitchValues.end(), bonuses.begin(), bonuses.end());
}

}  // namespace

std::string DataBankManager::GetSpecialShotId(std::string_view code) {
    // No code is in both tables, so the order of the search does not affect the result. An unknown
    // code gives an empty text.
    auto shot = FindBy(kStandardShots, &ShotCode::code, code);
    if (!shot) shot = FindBy(kPremiumShots, &ShotCode::code, code);
    return shot ? std::string(shot->id) : "";
}

void DataBankManager::AddSpecialAnimations() {
    // Cleared before the early return, so ids from an earlier call do not linger when there is
    // nothing to unlock.
    BattingAnimationsNFT_IDS.clear();
    const Ref shots = SceneShots();
    if (!shots || !availableShotsData) return;
    for (const SaveCardData& card : availableShotsData->shotsData) {
        // One id is added per card even if its code is unknown, so the list keeps the order and
        // length of shotsData. The reference stays valid because the list does not grow in the
        // inner loop.
        const std::string& id =
            BattingAnimationsNFT_IDS.emplace_back(GetSpecialShotId(card.shotId));
        for (DropShotsProperty& shot : shots->dropShotProperty) {
            if (IdOf(shot) == id) Unlock(shot, card);
        }
    }
}

void DataBankManager::AddAllShots() {
    BattingAnimationsNFT_IDS.clear();
    const Ref shots = SceneShots();
    if (!shots) return;
    for (const ShotCode& shot : isBatmanPremiumPlayer() ? kPremiumShots : kStandardShots)
        BattingAnimationsNFT_IDS.emplace_back(shot.id);
    // Starts from the defaults, which discards unlocks and added pitch values from before; then
    // each shot is set to 1 if its id is listed, else to 0.
    shots->dropShotProperty = shots->defaultProperty;
    for (DropShotsProperty& shot : shots->dropShotProperty)
        shot.count = shot.overCount = Holds(BattingAnimationsNFT_IDS, IdOf(shot)) ? 1 : 0;
}

void DataBankManager::AddTestShots() {
    constexpr int kPlenty = 100;
    const Ref shots = SceneShots();
    if (!shots) return;
    // Set only after the scene check, so without shots the earlier ids remain, unlike in the two
    // methods above.
    BattingAnimationsNFT_IDS = {"#119"};
    shots->dropShotProperty = shots->testproperty;
    for (DropShotsProperty& shot : shots->dropShotProperty) shot.count = shot.overCount = kPlenty;
}

bool DataBankManager::isBatmanPremiumPlayer() const {
    const std::vector<SaveCardData>& team = User().vrd_myTeamData;
    // The first card of the VRD team stands for the batsman; an empty team is not premium.
    return !team.empty() && isPremiumPlayer(team.front().cardId);
}

DataBankManager::Names DataBankManager::GetFieldingNftForCurrentBowler(
    const MatchPlayer& player) const {
    Names keys;
    if (!availableShotsData) return keys;
    for (const SaveCardData& card : availableShotsData->fielderData) {
        // A bowler can have several fielding cards, and each gives its own key made of name,
        // animation and position. With none, or before the shots data is there, the list is empty.
        if (card.cardId != player.unique_id) continue;
        const CardProperties& fielding = card.cardProperties;
        keys.push_back(fmt::format("{}_{}_{}", fielding.bowler_meta_names,
                                   fielding.fielding_animation, fielding.fielding_positions));
    }
    return keys;
}

std::vector<int> DataBankManager::GetBallNftForOver() {
    std::vector<int> kinds{1, 2, 3, 4, 5};
    // Four times in ten one kind is left out, but never the last.
    if (Random().Range(0, 10) >= 6) std::erase(kinds, Random().Range(1, 5));
    return kinds;
}

std::vector<DataBankManager::MyFieldingNFtProp> DataBankManager::GetMyTeamFieldingNft() {
    MyTeamFieldingNft.clear();
    return MyTeamFieldingNft;
}

void DataBankManager::SetRandomNFT(std::shared_ptr<RandomNFT> card) {
    // Stored even when the details are incomplete or the card is null; only the link and the
    // picture are then skipped.
    _randomNFT = card;
    if (!card || card->order.slug.empty() || card->order.asset_url.empty()) return;
    RandomNFTOrder& order = card->order;
    order.visit_url =
        fmt::format("{}{}/{}", Config().marketplace_nft_url, order.slug, order.order_slug);
    // The cover is preferred as the picture, with the asset as the fallback.
    const std::string url = order.cover_url.empty() ? order.asset_url : order.cover_url;
    // The callback holds the card by shared pointer, so the card survives until the picture
    // arrives even if another one has replaced it meanwhile.
    SpriteDownloadManager::Instance->Get_Player_Sprite(
        url,
        [card](const Asset<Sprite>& sprite, const std::string&) { card->order.sprite = sprite; },
        order.slug, true);
}

}  // namespace game
