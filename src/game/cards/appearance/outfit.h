#pragma once

#include "engine/render/renderer.h"
#include "game/cards/records/player_card.h"
#include "game/prelude.h"

namespace game {

/// The jersey of that name. A man without one gets the default, and a woman any of the women's.
Asset<Material> JerseyMaterial(std::string_view name, CharType type = CharType::Male);

/// A face of the team database's players by its id, or else the default face of that side; unset
/// when there is neither.
Asset<Material> FaceMaterial(std::string_view faceId, std::string_view teamId);

/// The parts of one figure (docs/figures.md), found by their names below a node. What the figure
/// does not have is passed over.
class Outfit {
public:
    explicit Outfit(NodeOf figure) : figure(figure) {}

    /// Every level of detail of "Costume", "Skin", "Helmet", "Pads" or "Gloves".
    std::vector<Ref<Renderer>> Parts(std::string_view name) const;
    Ref<Renderer> BackPrint() const { return Parts("BackPrint").at(0); }
    bool IsWoman() const;

    void SetMaterial(std::string_view part, const Asset<Material>& material) const;
    /// On this figure alone. An unset texture changes nothing.
    void SetTexture(std::string_view part, const Asset<Texture>& texture) const;
    void SetJersey(const Asset<Material>& material) const { SetMaterial("Costume", material); }
    /// Helmet and pads, from a folder such as "Props/Red/".
    void SetProps(const std::string& folder) const;
    /// A side's kit: the jersey, and the helmet and pads of its colour, taken from the jersey that
    /// is worn, so that one that falls back to the default gets the default's.
    void WearKit(const Asset<Material>& jersey) const;
    /// The helmet and pads of that jersey's colour; a side of the team database's costume also
    /// colours the gloves.
    void SetPropsOf(const Asset<Material>& jersey) const;
    /// In place of the plain bat; unset brings that back.
    void HoldBat(const Ref<Node>& bat) const;

private:
    Ref<Node> figure;
};

/// A copy of the material, with another picture.
Asset<Material> Retextured(const Asset<Material>& original, const Asset<Texture>& texture);

}  // namespace game
