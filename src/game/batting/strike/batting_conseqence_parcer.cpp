/*
 * Turns an XML table into nested maps and looks up stroke results in them. Initialize loads the
 * table and picks a difficulty, ReadXml walks the matching blocks, and ReadGroup files one list of
 * angle rows under each bowling type the group names. GetStrikeResult then goes from bowling type
 * to angle row, to stroke or loft, to length and to timing. Until a table has been read, each
 * lookup gives bp_none.
 */
#include "game/batting/strike/batting_conseqence_parcer.h"

#include "engine/assets/resources.h"
#include "engine/core/text.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/crypto/xml_encryptor_helper.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

const std::map<std::string, BowlingType> kBowlingTypes{
    {"right_arm_fast", BowlingType::RightArmFast},
    {"left_arm_fast", BowlingType::LeftArmFast},
    {"right_arm_medfast", BowlingType::RightArmMediumFast},
    {"left_arm_medfast", BowlingType::LeftArmMediumFast},
    {"right_arm_offspin", BowlingType::RightArmOffSpin},
    {"left_arm_offspin", BowlingType::LeftArmOffSpin},
    {"right_arm_legspin", BowlingType::RightArmLegSpin},
    {"left_arm_legspin", BowlingType::LeftArmLegSpin},
};
const std::map<std::string, BallLength> kLengths{
    {"ball_yorker", BallLength::Yorker},       {"ball_full", BallLength::Full},
    {"ball_good", BallLength::Good},           {"ball_short", BallLength::Short},
    {"ball_veryshort", BallLength::VeryShort},
};
const std::map<std::string, ActionTime> kTimings{
    {"early", ActionTime::Early},
    {"good", ActionTime::Good},
    {"perfect", ActionTime::Perfect},
    {"late", ActionTime::Late},
};

/// Every way of not hitting the ball reads as `bp_unconnected`.
StrikeResult ResultNamed(std::string_view name) {
    using enum StrikeResult;
    const StrikeResult result = enums::Parse<StrikeResult>(text::Trim(name)).value_or(bp_none);
    // This relies on the declaration order of StrikeResult. Values from bp0_defense to bp0_loft
    // are kept, lower ones become bp_unconnected, and higher ones count as bp_none, like names
    // that do not parse.
    if (result == bp_none || result > bp0_loft) return bp_none;
    return result < bp0_defense ? bp_unconnected : result;
}

float AngleOf(const xml::Element& shot, std::string_view name) {
    const xml::Element* element = shot.Child(name);
    const std::optional<float> angle = element ? text::ToFloat(element->text) : std::nullopt;
    // A missing element fails here just as unreadable text does, so both angles are mandatory in
    // every shot.
    if (!angle) throw xml::Error(fmt::format("{} is no number at {}", name, shot.origin));
    return *angle;
}

/// Adds the value under the key that the name stands for, if it stands for any.
template <class Key, class Value>
void AddOnce(std::map<Key, Value>& map, const std::map<std::string, Key>& keys,
             const std::string& name, Value value) {
    const auto key = keys.find(name);
    // An unknown name is skipped silently, while a known one that is already in the map throws.
    if (key != keys.end() && !map.emplace(key->second, std::move(value)).second)
        throw xml::Error(name + " is listed twice");
}

}  // namespace

REGISTER(BattingConseqenceParcer);

void BattingConseqenceParcer::Initialize() {
    // The stored difficulty counts from 1, so 1 picks the first name; at() throws when there is no
    // name for it.
    ReadXml(LoadXMLFromAssest(), GameData::DIFFICULTY_NAMES.at(GameData::StoredDifficulty() - 1));
}

xml::Element BattingConseqenceParcer::LoadXMLFromAssest() {
    std::optional<std::string> source = platform::DataFiles::Read(XML_FILE);
    if (!source) source = resources::ReadText(XML_FILE);
    xml::Element table = xml::Parse(source.value_or(""), XML_FILE);
    try {
        // A table without children is taken to be still enciphered. If deciphering fails, the
        // error is logged and the table is returned all the same; when it still has no children,
        // ReadXml ends up with no rows.
        if (table.children.empty()) XmlEncryptorHelper::Decrypt(table);
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
    }
    return table;
}

void BattingConseqenceParcer::ReadXml(const xml::Element& table, std::string_view difficulty) {
    // Without this, a second read would meet its own earlier keys and throw in AddOnce.
    results.clear();
    for (const xml::Element& modes : table.children) {
        if (modes.name != "modes" || modes.Attribute("type") != difficulty) continue;
        for (const xml::Element& group : modes.children) ReadGroup(group);
    }
}

void BattingConseqenceParcer::ReadGroup(const xml::Element& group) {
    std::vector<Shot> shots;
    for (const xml::Element& shot : group.children) {
        if (shot.name != "shot") continue;
        shots.push_back({AngleOf(shot, "swipe_from_angle"), AngleOf(shot, "swipe_to_angle"),
                         GetShotCollection(shot.Child("stroke")),
                         GetShotCollection(shot.Child("loft"))});
    }
    if (const xml::Element* types = group.Child("bowling_types")) {
        // Each bowling type gets its own copy of the rows. A type may appear only once in the
        // whole difficulty, even across groups.
        for (const xml::Element& type : types->children)
            AddOnce(results, kBowlingTypes, text::Trim(type.text), shots);
    }
}

BattingConseqenceParcer::Results BattingConseqenceParcer::GetShotCollection(
    const xml::Element* element) {
    Results byLength;
    // A shot without this element gets an empty map, which reads as bp_none later.
    if (!element) return byLength;
    for (const xml::Element& length : element->children) {
        std::map<ActionTime, StrikeResult> byTiming;
        for (const xml::Element& timing : length.children)
            AddOnce(byTiming, kTimings, timing.name, ResultNamed(timing.text));
        AddOnce(byLength, kLengths, length.name, std::move(byTiming));
    }
    return byLength;
}

StrikeResult BattingConseqenceParcer::GetStrikeResult(BowlingType bowlingType, float shotAngle,
                                                      bool isLoft, BallLength ballLength,
                                                      ActionTime actionTime) const {
    if (!results.contains(bowlingType)) return StrikeResult::bp_none;
    for (const Shot& shot : results.at(bowlingType)) {
        // The range includes its start but not its end: with rows 0 to 30 and 30 to 60, an angle
        // of 30 falls to the second.
        if (shotAngle < shot.fromAngle || shotAngle >= shot.toAngle) continue;
        const Results& byLength = isLoft ? shot.loft : shot.stroke;
        const bool listed =
            byLength.contains(ballLength) && byLength.at(ballLength).contains(actionTime);
        // The first row that holds the angle decides. If it lacks this length or timing the answer
        // is bp_none, and later rows are not tried.
        return listed ? byLength.at(ballLength).at(actionTime) : StrikeResult::bp_none;
    }
    return StrikeResult::bp_none;
}

}  // namespace game
