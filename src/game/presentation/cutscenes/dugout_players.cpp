#include "game/presentation/cutscenes/dugout_players.h"

#include "game/batting/batsman/batsman.h"
#include "game/batting/controller/batting_controller.h"
#include "game/cards/appearance/outfit.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/util/find.h"
#include "game/foundation/util/utility.h"
#include "game/match/score/score_controller.h"

namespace game {
namespace {

constexpr size_t kMaxFaces = 7, kPaddedUp = 2;

/// Those yet to bat. When they are too few to fill the front seats, the last two out join them.
std::vector<int> UpcomingBatsmen(const ScoreController& score) {
    std::vector<int> waiting, out;
    for (const auto& [id, card] : score.GetBatsmenScore()) {
        if (card.isOut) {
            out.insert(out.begin(), id);
        } else if (id != score.StrikerId() && id != score.NonStrikerId()) {
            waiting.push_back(id);
        }
    }
    if (waiting.size() < kPaddedUp) {
        waiting.insert(waiting.end(), out.begin(), out.begin() + std::min(out.size(), kPaddedUp));
    }
    return waiting;
}

/// A seat whose face is missing keeps the one that it has.
void ShowFaces(const std::vector<Ref<Renderer>>& seats, const std::vector<std::string>& faces) {
    for (size_t i = 0; i < std::min({seats.size(), faces.size(), kMaxFaces}); ++i) {
        if (const auto face = Asset<Material>::Find(GameData::DIR_FACES + faces[i]))
            seats[i]->SetMaterial(face);
    }
}

void Retexture(const std::vector<Ref<Renderer>>& renderers, const std::string& materialName,
               const Asset<Texture>& texture) {
    if (!texture) return;
    for (const Ref<Renderer>& renderer : renderers) {
        if (Material* material = Utility::GetMaterial(*renderer, materialName))
            material->texture = texture;
    }
}

/// The picture of that part as the figure wears it; unset when it has no such part.
Asset<Texture> Worn(const Outfit& figure, std::string_view part) {
    const std::vector<Ref<Renderer>> parts = figure.Parts(part);
    const Asset<Material> material = parts.empty() ? nullptr : parts.front()->SharedMaterial();
    return material ? material->texture : nullptr;
}

}  // namespace

REGISTER(DugoutPlayers);

void DugoutPlayers::ShowDugout(bool enable, const ScoreController& score,
                               const BattingController& batting) {
    SetActive(enable);
    if (!enable) return;
    if (batting.GetStriker()) DressAs(*batting.GetStriker());
    SetFaceTextures(score, batting);
}

void DugoutPlayers::DressAs(const Batsman& batsman) {
    // Whatever dressed him (his card's jersey, his side's costume of the team database, a premium
    // kit), the bench wears the same: the shirt, and on those padded up each prop of his. The
    // side's own folder of costumes would dress them in a kit that the men at the crease may not
    // wear, and its props alone left the figures' own red pads.
    const Outfit dressed(batsman.goBatsman);
    Retexture(costumeRenderers, costumeMaterialName, Worn(dressed, "Costume"));
    for (const std::string& part : propsMaterialNames)
        Retexture(propsRenderers, part, Worn(dressed, part));
}

void DugoutPlayers::SetFaceTextures(const ScoreController& score,
                                    const BattingController& batting) {
    const std::vector<int> upcoming = UpcomingBatsmen(score);
    std::vector<std::string> nextIn, others;
    for (const int id : upcoming) {
        nextIn.push_back(
            FindBy(*batting.players, &MatchPlayer::id, id).value_or(MatchPlayer{}).faceId);
    }

    std::vector<int> elsewhere{score.StrikerId(), score.NonStrikerId()};
    if (upcoming.size() >= kPaddedUp) elsewhere.insert(elsewhere.end(), {upcoming[0], upcoming[1]});
    for (const MatchPlayer& player : *batting.players) {
        if (!Holds(elsewhere, player.id)) others.push_back(player.faceId);
    }
    ShowFaces(batsmanSkinRenderers, nextIn);
    ShowFaces(bowlerSkinRenderers, others);
}

void DugoutPlayers::PlayAnim(Reaction reaction) {
    const auto row = FindBy(reactions, &ReactionStates::reaction, reaction);
    if (!row || row->states.empty()) return;
    const std::string& state = Random().Pick(row->states);
    for (const Ref<Animator>& player : anim) player->Play(state);
}

}  // namespace game
