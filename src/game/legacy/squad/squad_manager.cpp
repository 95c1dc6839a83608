#include "game/legacy/squad/squad_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/objects.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "game/cards/appearance/jersey_naming_manager.h"
#include "game/cards/appearance/outfit.h"
#include "game/cards/appearance/team_kit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/foundation/players/xml_game_players.h"
#include "game/legacy/match_road/legacy_match_road.h"
#include "game/legacy/modes/legacy_scene_router.h"
#include "game/legacy/squad/squad_item.h"
#include "game/legacy/squad/squad_rules.h"
#include "game/presentation/audio/sfx_manager.h"
#include "platform/storage/prefs.h"

namespace game {

using platform::Prefs;

namespace {

constexpr int kLeagueFormat = 3, kAuctionFormat = 19;
constexpr int kMostOverseasInEleven = 4;
constexpr auto kTestTeamType = "TEST";
constexpr auto kNoShirt = "-";
constexpr auto kCaptainMark = " (C)";
constexpr auto kBowlerIdleState = "ui_idle_fast";
constexpr auto kLeft = "Left";

std::string StyleOf(const MatchPlayer& player) {
    static const OrderedMap<std::string, std::string> kBowling{
        {"fast", "FAST"}, {"medfast", "MEDIUM"}, {"offspin", "OFF SPIN"}, {"legspin", "LEG SPIN"}};
    const std::string* bowling = kBowling.Find(player.bowlingType);
    return fmt::format("{}-HAND · {}-ARM {}", text::Upper(player.battingStyle),
                       text::Upper(player.bowlingStyle), bowling ? *bowling : "");
}

void SetPair(ui::Toggle& right, ui::Toggle& left, const std::string& style) {
    const bool isRight = style == "Right";
    right.SetOnSilently(isRight);
    left.SetOnSilently(!isRight);
}

}  // namespace

REGISTER(SquadManager);

void SquadManager::Awake() {
    sfx = FindByTag("sfx");
    xmlGamePlayers->SetRootName();
}

void SquadManager::Click() {
    if (sfx && SFXManager::instance) SFXManager::instance->PlayButton();
}

void SquadManager::SetSwapMode(bool on) {
    isSwapMode = on;
    if (swapHint) swapHint->SetActive(on);
}

void SquadManager::Start() {
    // Both sides come from the team database, as the set-up screen chose them.
    xmlGamePlayers->LoadTeamSquadFromTeamType(
        Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM_TYPE, "ODI"),
        Prefs::GetString(GameData::PREFS_LAST_SEL_PLAYER_TEAM));
    xmlGamePlayers->LoadOpponentSquadFromTeamType(
        Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM_TYPE, "ODI"),
        Prefs::GetString(GameData::PREFS_LAST_SEL_OPPONENT_TEAM));
    SetSwapMode(false);
    matchFormatId = GameData::MatchFormat();
    InitializePlayerSquad();
    InitializeOppoSquad();
    ShowPlayerTeamSquad();
}

void SquadManager::Update() {
    if (!input::KeyReleased("Escape")) return;
    input::TakeKey("Escape");
    if (PanelCustomize->ActiveSelf()) {
        CloseCustomization();
    } else if (PanelOptionPopup->ActiveSelf()) {
        ClosePopup();
    } else if (PanelValidationPopup->ActiveSelf()) {
        CloseValidationPopup();
    } else {
        LoadMatchFormat();
    }
}

void SquadManager::ShowSide(const MatchTeam& team, ui::Image& flag, ui::Image& tabFlag,
                            ui::Label& country) {
    flag.SetSprite(team.flag);
    tabFlag.SetSprite(team.flag);
    country.SetText(team.country);
}

Ref<SquadItem> SquadManager::MakeRow(const MatchPlayer& player, const Ref<SquadItem>& prefab,
                                     const Ref<Node>& list, bool markCaptain) {
    const Ref<SquadItem> row = Instantiate(prefab, list);
    row->SetPlayerName(player.name + (markCaptain && player.isCaptain ? kCaptainMark : ""));
    row->SetPlayerInfo(SquadRules::RoleOf(player));
    row->SetStyle(StyleOf(player));
    row->SetProfile(player);
    row->SetBattingOrder(player.battingOrder);
    row->SetBattingSkillLevel(player.battingSkill);
    row->SetBowlingSkillLevel(player.bowlingSkill);
    row->SetSkillSprite(player.skillSprite);
    row->node->SetActive(true);
    return row;
}

void SquadManager::InitializePlayerSquad() {
    PlayerTeam = xmlGamePlayers->MyTeam;
    PlayerTeamSquad = *xmlGamePlayers->MyTeamFullSquad;
    ShowSide(PlayerTeam, *playerFlag, *playerTabFlag, *playerCountry);
    playerItems.clear();
    std::ranges::stable_sort(PlayerTeamSquad, {}, &MatchPlayer::battingOrder);
    std::string debug = fmt::format("{} %%%%  ", PlayerTeamSquad.size());
    for (int i = 0; i < std::ssize(PlayerTeamSquad); ++i) {
        const MatchPlayer& player = PlayerTeamSquad[i];
        debug += player.name + "; ";
        const bool inEleven = i < SquadRules::kElevenSize;
        playerItems.push_back(MakeRow(player, inEleven ? item_11 : item_additonal,
                                      inEleven ? content_11 : content_additonal, inEleven));
    }
    if (txtDebug) txtDebug->SetText(debug);
    RefreshPlayersList();
}

bool SquadManager::FirstTime(int playerId, int battingOrder) {
    return corrections.emplace(playerId, battingOrder).second;
}

void SquadManager::InitializeOppoSquad() {
    OppoTeam = xmlGamePlayers->OpponentTeam;
    OppoTeamSquad = *xmlGamePlayers->OpponentTeamFullSquad;
    ShowSide(OppoTeam, *oppoFlag, *oppoTabFlag, *oppoCountry);
    oppoItems.clear();
    std::ranges::stable_sort(OppoTeamSquad, {}, &MatchPlayer::battingOrder);

    int place = 0, overseas = 0, extra = 1;
    bool captainSeen = false;
    const std::vector<MatchPlayer> squad = OppoTeamSquad;
    for (const MatchPlayer& player : squad) {
        const bool inEleven =
            place < SquadRules::kElevenSize && CheckForOpponenetSquad(overseas, player);
        if (!inEleven && std::ssize(squad) <= SquadRules::kElevenSize) continue;
        const int wanted = inEleven ? place + 1 : extra + SquadRules::kElevenSize;
        if (player.battingOrder != wanted) {
            // A correction that did not show the first time would only be made again and
            // again: the side is then shown as it stands.
            if (FirstTime(player.id, wanted)) {
                xmlGamePlayers->UpdatePlayerBattingOrder(false, player.teamId, player, wanted);
                DestroyOpponentList();
                return;
            }
            log::Error("The batting order of {} of {} could not be corrected to {}", player.id,
                       player.teamId, wanted);
        }
        if (inEleven) {
            oppoItems.push_back(MakeRow(player, item_oppo_11, content_oppo_11, true));
            captainSeen |= player.isCaptain;
            if ((matchFormatId == kLeagueFormat || matchFormatId == kAuctionFormat) &&
                !player.faceId.starts_with("IND_"))
                ++overseas;
            ++place;
        } else {
            oppoItems.push_back(
                MakeRow(player, item_oppo_additonal, content_oppo_additonal, false));
            ++extra;
        }
    }
    if (!oppoItems.empty() && !captainSeen) {
        if (!std::exchange(captainCorrected, true)) {
            UpdateCaptionForAuctionSquad(oppoItems.front()->GetProfile(), true);
            return;
        }
        log::Error("The eleven of {} still has no captain", OppoTeam.id);
    }
    RefreshOpponentsList();
}

void SquadManager::ShowPlayerTeamSquad() {
    SetSwapMode(false);
    SubPanelPlayerSquad->SetActive(true);
    SubPanelOppoSquad->SetActive(false);
    RefreshPlayersList();
    RefreshOpponentsList();
}

void SquadManager::ShowOpponentTeamSquad() {
    Click();
    SetSwapMode(false);
    SubPanelOppoSquad->SetActive(true);
    SubPanelPlayerSquad->SetActive(false);
    RefreshPlayersList();
    RefreshOpponentsList();
}

void SquadManager::OnOppoTabChanged(bool on) {
    on ? ShowOpponentTeamSquad() : ShowPlayerTeamSquad();
}

void SquadManager::Reorder(std::vector<Ref<SquadItem>>& items) {
    std::erase_if(items, [](const Ref<SquadItem>& item) { return !item; });
    std::ranges::stable_sort(items, {},
                             [](const Ref<SquadItem>& item) { return item->battingOrder; });
    for (const Ref<SquadItem>& item : items) item->Toggle(false);
}

void SquadManager::RefreshPlayersList() {
    Reorder(playerItems);
}

void SquadManager::RefreshOpponentsList() {
    Reorder(oppoItems);
}

void SquadManager::DestroyPlayersList() {
    for (const Ref<SquadItem>& item : playerItems) {
        if (!item) continue;
        // The row that was tapped may still be telling of it.
        item->node->SetActive(false);
        item->DestroyItself();
    }
    playerItems.clear();
    InitializePlayerSquad();
}

void SquadManager::DestroyOpponentList() {
    for (const Ref<SquadItem>& item : oppoItems) {
        if (!item) continue;
        item->node->SetActive(false);
        item->DestroyItself();
    }
    oppoItems.clear();
    InitializeOppoSquad();
}

void SquadManager::OnPlayerSelected(MatchPlayer player) {
    Click();
    if (isSwapMode) {
        SwapPlayers(fromPlayer, player, player.teamId == PlayerTeam.id);
        return;
    }
    PanelOptionPopup->SetActive(true);
    FillPlayerDetails(player);
    fromPlayer = player;
}

void SquadManager::OnSwapPlayerClicked() {
    Click();
    PanelOptionPopup->SetActive(false);
    SetSwapMode(true);
}

void SquadManager::SwapPlayers(MatchPlayer from, MatchPlayer to, bool isPlayerTeam) {
    const int f = from.battingOrder, t = to.battingOrder;
    xmlGamePlayers->UpdatePlayerBattingOrder(isPlayerTeam, from.teamId, from, t);
    xmlGamePlayers->UpdatePlayerBattingOrder(isPlayerTeam, to.teamId, to, f);
    if (isPlayerTeam) {
        DestroyPlayersList();
    } else {
        DestroyOpponentList();
    }
    SetSwapMode(false);
}

void SquadManager::ShowCustomize() {
    ClosePopup();
    PanelSquad->SetActive(false);
    PanelCustomize->SetActive(true);
}

void SquadManager::ClosePopup() {
    Click();
    PanelOptionPopup->SetActive(false);
    RefreshPlayersList();
    RefreshOpponentsList();
}

void SquadManager::FillPlayerDetails(const MatchPlayer& player) {
    DressingRoomObj->SetActive(true);
    const std::string room =
        text::Lower(GameData::DIR_DRESSING_ROOM_THEME + player.teamId + "_dressingroom");
    RoomTheme->OwnMaterial().texture = Asset<Texture>::Find(room);

    curEditedPlayer = player;
    PlayerName->SetTextSilently(player.name);
    PlayerFlag->SetSprite(XMLGamePlayers::GetTeamFlag(player.teamType, player.teamId));
    PlayerTeamId->SetText(player.teamId);
    const bool isTest = player.teamType == kTestTeamType;
    JerseyName->SetTextSilently(isTest ? kNoShirt : player.jerseyName);
    JerseyNum->SetTextSilently(isTest ? kNoShirt : std::to_string(player.jerseyNum));
    // A test side plays in plain whites: its shirt can't be changed.
    JerseyName->SetInteractable(!isTest);
    JerseyNum->SetInteractable(!isTest);

    Captain->SetOnSilently(player.isCaptain);
    WKeeper->SetOnSilently(player.isWicketKeeper);
    WKeeper->SetInteractable(player.bowlingSkill < SquadRules::kRoleSkill);
    BattingSkill->SetValueSilently(player.battingSkill / 100);
    BowlingSkill->SetValueSilently(player.bowlingSkill / 100);

    SetPlayerAvatar(player, player.battingSkill >= SquadRules::kRoleSkill);

    SetPair(*BattingStyle_Right, *BattingStyle_Left, player.battingStyle);
    SetPair(*BowlingStyle_Right, *BowlingStyle_Left, player.bowlingStyle);
    const std::pair<const char*, Ref<ui::Toggle>> types[] = {{"fast", BowlingType_Fast},
                                                             {"medfast", BowlingType_MedFast},
                                                             {"offspin", BowlingType_OffSpin},
                                                             {"legspin", BowlingType_LegSpin}};
    const bool known = std::ranges::any_of(
        types, [&](const auto& type) { return player.bowlingType == type.first; });
    if (known) {
        for (const auto& [name, toggle] : types) toggle->SetOnSilently(player.bowlingType == name);
    }
}

void SquadManager::DressAvatar(const MatchPlayer& player, const Ref<Node>& figure, bool withProps) {
    const Outfit outfit(figure);
    outfit.SetMaterial("Skin", Asset<Material>::Find(GameData::DIR_FACES + player.faceId));
    if (const std::optional<std::string> costume =
            TeamKit::Costume(player.teamType, player.teamId)) {
        outfit.SetTexture("Costume", Asset<Texture>::Find(*costume));
        if (withProps) {
            const Asset<Texture> props =
                Asset<Texture>::Find(TeamKit::Props(player.teamType, player.teamId).value());
            for (const char* part : {"Helmet", "Pads", "Gloves"}) outfit.SetTexture(part, props);
        }
    }
    const Ref<Renderer> back = outfit.BackPrint();
    const bool isTest = player.teamType == kTestTeamType;
    back->SetEnabled(!isTest);
    const Color* color = GameData::JerseyTextColors.Find(player.teamId);
    if (!isTest) {
        jerseyNamingManager->Print(*back, player.jerseyName, std::to_string(player.jerseyNum), true,
                                   color ? *color : kWhite);
    }
}

void SquadManager::SetPlayerAvatar(const MatchPlayer& player, bool isBatsman) {
    BatsmanModel->SetActive(isBatsman);
    BowlerModel->SetActive(!isBatsman);
    if (!isBatsman) BowlerAnimator->Play(kBowlerIdleState);
    DressAvatar(player, isBatsman ? BatsmanModel : BowlerModel, isBatsman);
    FaceHands(player.battingStyle == kLeft, player.bowlingStyle == kLeft);

    const bool isTest = player.teamType == kTestTeamType;
    jerseyNameText->node->SetActive(!isTest);
    jerseyNumText->node->SetActive(!isTest);
    jerseyNameText->SetText(player.jerseyName);
    jerseyNumText->SetText(std::to_string(player.jerseyNum));
    const Color* color = GameData::JerseyTextColors.Find(player.teamId);
    jerseyNameText->SetColor(color ? *color : kWhite);
    jerseyNumText->SetColor(color ? *color : kWhite);
}

void SquadManager::FaceHands(bool batsLeft, bool bowlsLeft) {
    // The figures are right-handed: a left-hander is their mirror, as at the crease. The turn
    // towards the camera is mirrored too, so that he shows the camera the same side.
    const auto mirror = [](const Ref<Node>& figure, bool left) {
        const Vec3 scale = figure->LocalScale();
        if (left == (scale.x < 0)) return;
        figure->SetLocalScale({-scale.x, scale.y, scale.z});
        const Quat turn = figure->LocalRotation();
        figure->SetLocalRotation(Quat(turn.w, turn.x, -turn.y, -turn.z));
    };
    mirror(BatsmanModel, batsLeft);
    mirror(BowlerModel, bowlsLeft);
}

void SquadManager::OnHandsChanged() {
    FaceHands(BattingStyle_Left->IsOn(), BowlingStyle_Left->IsOn());
}

void SquadManager::OnJerseyNameChanged() {
    jerseyNameText->SetText(JerseyName->Text());
}

void SquadManager::OnJerseyNumChanged() {
    jerseyNumText->SetText(JerseyNum->Text());
}

void SquadManager::UpdateNewPlayerInfo() {
    Click();
    const bool isTest = curEditedPlayer.teamType == kTestTeamType;
    if (const auto refused = SquadRules::CheckEdit(PlayerName->Text(), JerseyName->Text(),
                                                   JerseyNum->Text(), curEditedPlayer.teamType))
        return ShowValidationPopup(*refused);

    MatchPlayer edited = curEditedPlayer;
    edited.name = PlayerName->Text();
    // A test side keeps the shirt it has; its fields only show "-".
    if (!isTest) {
        edited.jerseyName = JerseyName->Text();
        edited.jerseyNum = SquadRules::ShirtNumber(JerseyNum->Text()).value();
    }
    edited.isCaptain = Captain->IsOn();
    edited.isWicketKeeper = WKeeper->IsOn();
    edited.battingStyle = BattingStyle_Right->IsOn() ? "Right" : "Left";
    edited.bowlingStyle = BowlingStyle_Right->IsOn() ? "Right" : "Left";
    const std::pair<const char*, Ref<ui::Toggle>> types[] = {{"fast", BowlingType_Fast},
                                                             {"medfast", BowlingType_MedFast},
                                                             {"offspin", BowlingType_OffSpin},
                                                             {"legspin", BowlingType_LegSpin}};
    for (const auto& [name, toggle] : types) {
        if (toggle->IsOn()) {
            edited.bowlingType = name;
            break;
        }
    }
    const bool isPlayerSide = IsPlayerTeam(edited.teamId);
    xmlGamePlayers->SaveEditedPlayerInfo(isPlayerSide, edited.teamId, curEditedPlayer, edited,
                                         false);
    if (isPlayerSide) {
        DestroyPlayersList();
    } else {
        DestroyOpponentList();
    }
    SaveCustomization();
}

void SquadManager::SaveCustomization() {
    Click();
    PanelCustomize->SetActive(false);
    DressingRoomObj->SetActive(false);
    PanelSquad->SetActive(true);
    RefreshPlayersList();
    RefreshOpponentsList();
}

void SquadManager::CloseCustomization() {
    SaveCustomization();
}

void SquadManager::UpdateCaptionForAuctionSquad(const MatchPlayer& player, bool isCaption) {
    MatchPlayer edited = player;
    edited.isCaptain = isCaption;
    const bool isPlayerSide = IsPlayerTeam(player.teamId);
    xmlGamePlayers->SaveEditedPlayerInfo(isPlayerSide, player.teamId, player, edited, false);
    if (isPlayerSide) {
        DestroyPlayersList();
    } else {
        DestroyOpponentList();
    }
    RefreshPlayersList();
    RefreshOpponentsList();
}

bool SquadManager::CheckForOpponenetSquad(int awayCount, const MatchPlayer& player) const {
    if ((matchFormatId == kLeagueFormat || matchFormatId == kAuctionFormat) &&
        awayCount >= kMostOverseasInEleven)
        return player.faceId.starts_with("IND_");
    return true;
}

bool SquadManager::IsPlayerTeam(const std::string& teamId) const {
    return teamId == PlayerTeam.id;
}

void SquadManager::ShowValidationPopup(const std::string& msg) {
    textValidationMsg->SetText(msg);
    PanelValidationPopup->SetActive(true);
}

void SquadManager::CloseValidationPopup() {
    Click();
    PanelValidationPopup->SetActive(false);
}

bool SquadManager::IsSquadValidationSuccessful() {
    if (const auto broken = SquadRules::Check(PlayerTeamSquad, OppoTeamSquad, matchFormatId)) {
        ShowValidationPopup(*broken);
        return false;
    }
    return true;
}

void SquadManager::LoadGame() {
    Click();
    if (!IsSquadValidationSuccessful()) return;
    if (matchRoad) {
        matchRoad->Begin();
    } else {
        scenes::Load(scene_names::kLoadingMatch);
    }
}

void SquadManager::LoadMatchFormat() {
    // A challenge comes to its squad straight from its own screen, with no ground to choose: the
    // way back goes there, not to a stadium screen that the way in never showed.
    if (matchFormatId == GameData::kFormatChallenges)
        return scenes::Load(LegacySceneRouter::SceneForFormat(matchFormatId));
    scenes::Load(matchFormatId == GameData::kFormatLiveEvents ? "SceneEvents"
                                                              : scene_names::kStadiumSelection);
}

}  // namespace game
