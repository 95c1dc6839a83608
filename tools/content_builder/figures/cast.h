#pragma once

#include "content_builder/figures/recipe_book.h"
#include "content_builder/frame/files.h"

namespace builder {

/// How one cricketer looks.
struct Look {
    std::string id;  ///< A card's code, a country, or a country and "_F" for its women.
    bool female = false;
    bool bowler = false;
    std::string jersey;
    int face = 1;       ///< The texture T<face>.
    int head = 1;       ///< The model S<head>.
    int hairStyle = 0;  ///< The model H<hairStyle>; 0 is bald.
    std::string hairColour;
};

/// Everyone who can appear, worked out from the card catalogue and content/models/looks.xml.
struct Cast {
    /// The variables of face.svg for T1, T2, ...; the first `extras` belong to no card.
    std::vector<Variables> faces;
    int extras = 0;
    /// The colour of each kind of hair, by its name.
    std::vector<std::pair<std::string, std::string>> hairColours;
    std::vector<Look> cards;
    /// Free cards are dressed by their country alone.
    std::vector<Look> countries;
    /// The World Cup's players who have no card: each has a face of his own, drawn from his name
    /// within his side's tones and hair, and no two of a side alike.
    std::vector<Look> worldCup;
    /// Cards that a match dresses in another kit than their own, each pictured in that kit too,
    /// under the id "Kits/KIT/CODE": the practice match's lent cards in their sides' kits, and
    /// every card in the kit that a bot's side gives it in place of the user's.
    std::vector<Look> otherKits;

    static std::vector<Path> Sources(const Path& content);
    static Cast Read(const Path& content);

    /// The game has one hair prefab, H1, H2, ..., for each style in each colour.
    int HairNumber(int style, std::string_view colour) const;
};

}  // namespace builder
