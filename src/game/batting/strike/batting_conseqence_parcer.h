#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/xml.h"
#include "engine/scene/behaviour.h"
#include "game/batting/batting_enums.h"
#include "game/batting/outcome/strike_result.h"
#include "game/bowling_fielding/bowling/bowling_enums.h"
#include "game/prelude.h"

namespace game {

/// The table from which net practice takes the result of a stroke, in place of a pot's odds.
class BattingConseqenceParcer : public Behaviour {
public:
    static constexpr auto XML_FILE = "batting_conseq_fyr2_v170a_3";

    /// Loads the rows of the stored difficulty. A file in the data folder outranks the built-in
    /// one.
    void Initialize();
    /// Takes the rows of that difficulty from a deciphered table. Throws on a repeated key or an
    /// angle that is no number.
    void ReadXml(const xml::Element& table, std::string_view difficulty);
    /// `bp_none` for whatever the table does not hold.
    StrikeResult GetStrikeResult(BowlingType bowlingType, float shotAngle, bool isLoft,
                                 BallLength ballLength, ActionTime actionTime) const;

private:
    using Results = std::map<BallLength, std::map<ActionTime, StrikeResult>>;
    struct Shot {
        float fromAngle = 0, toAngle = 0;
        Results stroke, loft;
    };

    static xml::Element LoadXMLFromAssest();
    void ReadGroup(const xml::Element& group);
    static Results GetShotCollection(const xml::Element* element);

    std::map<BowlingType, std::vector<Shot>> results;

    REFLECT(BattingConseqenceParcer, Initialize);
};

}  // namespace game
