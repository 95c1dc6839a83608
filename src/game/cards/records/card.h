#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// A card's grade. Players read the first four as ROOKIE, RARE, EPIC and LEGEND.
enum class CardLevel { Common, Rare, Epic, Legendary, Basic };

enum class CardType { PlayerCard = 1, BatCard, ShotCard, HelmetCard, JerseyCard };

/// What every master card of the configuration has.
struct Card {
    std::string name;
    CardLevel card_grade = CardLevel::Common;
    int cur_level = 0;
    int drop_weight = 0;
    bool vrd = false;       ///< Tradeable, as opposed to free.
    std::string unique_id;  ///< Type code, grade code and number: "BA-RK-2".
    std::string id;         ///< The digits of `unique_id`, worked out anew whenever a card is read.

    /// "112" for "BA-RK-2"; "0" for a code that is malformed.
    std::string getId() const;
    static std::string GetPlayerTypeId(std::string_view code);
    static std::string GetPlayerGradeId(std::string_view code);
    void AfterRead() { id = getId(); }

    REFLECT(Card, name, card_grade, cur_level, drop_weight, vrd, unique_id, id);
};

struct BatCard : Card {
    REFLECT_DERIVED(BatCard, Card);
};

struct HelmetCard : Card {
    REFLECT_DERIVED(HelmetCard, Card);
};

struct JerseyCard : Card {
    std::string jersey_texture_id;

    REFLECT_DERIVED(JerseyCard, Card, jersey_texture_id);
};

}  // namespace game
