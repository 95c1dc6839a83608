#include "game/presentation/edge_review/ultra_edge_batsman.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/batting/batsman/batsman.h"
#include "game/cards/appearance/jersey_naming_manager.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/players/match_player.h"
#include "game/foundation/util/utility.h"

namespace game {
namespace {

using Print = UltraEdgeBatsman::Costume::Print;

/// The bat's middle meets the ball at this event of a stroke.
constexpr auto kContactEvent = "AnimationClipFrame";
/// The ball's pace, in units a second of the shot's own time, and the length of its way: from the
/// bowler's end to its bounce, and on to the bat.
constexpr float kBallSpeed = 300, kToBounce = 60, kBounceToBat = 30;
/// How far past the bat the ball is followed before it goes out of sight, in seconds of the shot.
constexpr float kCarry = 0.5f;

/// The league types, each with a kit folder named after its code.
constexpr std::string_view kLeagues[] = {"GWK", "MPL", "CSL", "ICL", "SBL", "HPL"};

/// On each renderer, the first material of one of those names. A texture that is missing leaves
/// the kit as it is.
void Retexture(const std::vector<Ref<Renderer>>& renderers,
               const std::vector<std::string>& materialNames, const Asset<Texture>& texture) {
    if (!texture) return;
    for (const Ref<Renderer>& renderer : renderers) {
        for (const std::string& name : materialNames) {
            if (Material* material = Utility::GetMaterial(*renderer, name)) {
                material->texture = texture;
                break;
            }
        }
    }
}

}  // namespace

REGISTER(UltraEdgeBatsman);

std::optional<UltraEdgeBatsman::Costume> UltraEdgeBatsman::CostumeOf(std::string_view teamType,
                                                                     bool isLeftHand) {
    const std::string handed = isLeftHand ? GameData::COSTUME_L : GameData::COSTUME_R;
    if (teamType == "ODI" || teamType == "U19" || teamType == "TEAMA")
        return Costume{"odi/", handed, Print::Normal};
    if (std::ranges::find(kLeagues, teamType) != std::end(kLeagues))
        return Costume{text::Lower(teamType) + "/", handed, Print::Normal};
    if (teamType == "STREET" || teamType == "STATE" || teamType == "CLUB")
        return Costume{text::Lower(teamType) + "/", GameData::COSTUME_R, Print::Normal};
    if (teamType == "SCHOOL") return Costume{"school/", GameData::COSTUME_R, Print::Hidden};
    // Our own code for a test side is "TEST"; the older product wrote "Test".
    if (teamType == "TEST" || teamType == "Test")
        return Costume{"test/", GameData::COSTUME_R, Print::Unchanged};
    return std::nullopt;
}

bool UltraEdgeBatsman::IsLeftHanded(const MatchPlayer& player) {
    return player.battingStyle == "LEFT" || player.battingStyle == "Left";
}

void UltraEdgeBatsman::SetPlayer(const MatchPlayer& player) {
    IsLeftHand = IsLeftHanded(player);
    node->SetLocalScale({IsLeftHand ? -1 : 1, 1, 1});
    SetCostume(player.teamType, player.teamId);
    SetFaceTexture(player);
    SetNameAndJerseyNum(player);
}

void UltraEdgeBatsman::SetCostume(std::string_view teamType, std::string_view teamId) {
    const std::optional<Costume> costume = CostumeOf(teamType, IsLeftHand);
    if (!costume) return;
    const std::string base =
        fmt::format("{}{}{}/", GameData::DIR_COSTUMES, costume->folder, teamId);
    // The figure is mirrored for a left-hander, so a kit without a left-handed picture of its own
    // is worn as the match's left-hander wears it: the right-handed one, mirrored.
    Asset<Texture> kit = Asset<Texture>::Find(base + costume->texture);
    if (!kit) kit = Asset<Texture>::Find(base + GameData::COSTUME_R);
    Retexture(costumeRenderers, {costumeMaterialName}, kit);
    Retexture(propsRenderers, propsMaterialNames,
              Asset<Texture>::Find(base + GameData::COSTUME_BATSMAN_KEEPER_PROPS));
    switch (costume->print) {
        case Print::Normal:
            // The figure is mirrored for a left-hander, so his print is mirrored back.
            IsLeftHand ? SetLeftHandedJTextsScale() : SetDefaultJTextsScale();
            break;
        case Print::Hidden: HideJerseyNameAndNumber(); break;
        case Print::Unchanged: break;
    }
}

void UltraEdgeBatsman::SetFaceTexture(const MatchPlayer& player) {
    if (!skinMesh || costumeRenderers.empty() || skinMesh->materials.empty()) return;
    if (const Asset<Material> face = FaceMaterial(player.faceId, player.teamId))
        skinMesh->SetMaterial(face);
}

void UltraEdgeBatsman::SetNameAndJerseyNum(const MatchPlayer& player) {
    const Ref<JerseyNamingManager> printer = FindByType<JerseyNamingManager>(Inactive::Include);
    if (!JerseyName || !printer || !JerseyName->node->ActiveSelf()) return;
    // A side without a colour of its own prints in white.
    const Color* colour = GameData::JerseyTextColors.Find(player.teamId);
    printer->Print(*JerseyName, text::Upper(player.jerseyName), std::to_string(player.jerseyNum),
                   isPrintMirrored, colour ? *colour : kWhite);
}

void UltraEdgeBatsman::HideJerseyNameAndNumber() {
    if (JerseyName) JerseyName->node->SetActive(false);
}

void UltraEdgeBatsman::SetProps(const Batsman& striker) {
    if (!bat || bat->materials.empty()) return;
    if (const Asset<Texture> texture = striker.GetCurrentBatTexture())
        bat->OwnMaterial(0).texture = texture;
}

void UltraEdgeBatsman::SetBallTexture(const Asset<Texture>& texture) {
    if (!ballObject || !texture) return;
    for (const Ref<Renderer>& renderer : ballObject->GetAllInChildren<Renderer>(Inactive::Include))
        renderer->OwnMaterial().texture = texture;
}

void UltraEdgeBatsman::ShowShot(const std::string& shot, bool edged) {
    animator = node->Get<Animator>();
    shownShot = shot;
    flight = hitPoint && batBone && ball ? PlanFlight(*animator, shot, *hitPoint, *batBone, edged)
                                         : std::nullopt;
    if (ball) ball->SetActive(false);
    animator->speed = kSlowMotion;
    showings.Stop();
    showings = StartRoutine(Showings(shot));
}

std::optional<Vec3> UltraEdgeBatsman::BallPasses() const {
    return flight ? std::optional(flight->pass) : std::nullopt;
}

float UltraEdgeBatsman::ClipTime() const {
    return animator ? animator->NormalizedTime() * animator->Length(shownShot) : 0;
}

std::optional<float> UltraEdgeBatsman::ContactTime() const {
    return flight ? std::optional(flight->contact) : std::nullopt;
}

std::optional<UltraEdgeBatsman::Flight> UltraEdgeBatsman::PlanFlight(Animator& animator,
                                                                     const std::string& shot,
                                                                     const Node& hitPoint,
                                                                     const Node& batBone,
                                                                     bool edged) {
    const std::optional<float> contact = animator.EventTime(shot, kContactEvent);
    if (!contact) return std::nullopt;
    // Posed as he meets it: the bat's middle, and the line of its edges.
    animator.Sample(shot, *contact);
    const Vec3 middle = hitPoint.Position();
    Vec3 across = batBone.Rotation() * kRight;
    across.y = 0;
    across = glm::length(across) > 1e-3f ? glm::normalize(across) : kRight;
    // The ball passes on the side of the bat away from his body, where the camera can see it.
    const Vec3 hips = animator.Bone("Hips")->Position();
    if (glm::dot(across, middle - hips) < 0) across = -across;
    Flight way;
    way.contact = *contact;
    way.pass = middle + across * (edged ? kEdge : kWide);
    // Down the pitch from the bowler's end, which is towards -z, rising off its bounce.
    way.bounce = Vec3(way.pass.x + 0.4f, 0.5f, way.pass.z - kBounceToBat);
    way.release = Vec3(way.pass.x + 1.2f, 12, way.bounce.z - kToBounce);
    const Vec3 rising = glm::normalize(way.pass - way.bounce);
    // An edge takes it finer and lower towards the keeper; a miss carries straight on.
    Vec3 carry = rising;
    if (edged) {
        carry = glm::normalize(rising + across * 0.25f + Vec3(0, -0.12f, 0)) * 0.85f;
    }
    way.away = carry * kBallSpeed;
    return way;
}

Routine UltraEdgeBatsman::Showings(std::string shot) {
    while (true) {
        // Shown afresh, so that its trail starts at the bowler's end.
        if (ball) {
            ball->SetActive(false);
            ball->SetActive(flight.has_value());
        }
        animator->PlayFrom(shot, 0);
        co_await NextFrame();
        co_await Until([this] { return animator->NormalizedTime() >= 1; });
        co_await Seconds(kPause);
    }
}

void UltraEdgeBatsman::LateUpdate() {
    if (!flight || !ball || !ball->ActiveSelf()) return;
    const float t = ClipTime(), untilContact = flight->contact - t;
    const float toBounce = kBounceToBat / kBallSpeed,
                total = (kToBounce + kBounceToBat) / kBallSpeed;
    Vec3 at;
    if (untilContact >= total) {
        at = flight->release;
    } else if (untilContact >= toBounce) {
        at = math::Lerp(flight->bounce, flight->release,
                        (untilContact - toBounce) / (total - toBounce));
    } else if (untilContact >= 0) {
        at = math::Lerp(flight->pass, flight->bounce, untilContact / toBounce);
    } else {
        at = flight->pass + flight->away * std::min(-untilContact, kCarry);
    }
    ball->SetPosition(at);
    if (ballObject) ballObject->SetLocalRotation(math::Euler(t * 2400, 0, 0));
}

}  // namespace game
