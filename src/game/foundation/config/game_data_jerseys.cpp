#include "game/foundation/config/game_data.h"

namespace game {
namespace {

constexpr Color kBlueKit = Color::Bytes(28, 57, 145);
constexpr Color kBlackKit = Color::Bytes(29, 31, 30);
constexpr Color kRedKit = Color::Bytes(244, 45, 24);
constexpr Color kWhiteKit = Color::Bytes(227, 227, 227);
/// Has no folder of its own, and so gets the red one.
constexpr Color kEmberKit = Color::Bytes(244, 45, 25);

struct Country {
    const char* id;
    Color number;
    /// The colour of the number unless it is given.
    std::optional<Color> helmet;
};

constexpr Country kCountries[] = {
    {"AFG", Color::Bytes(229, 229, 231)},
    {"AUS", Color::Bytes(13, 113, 1), Color::Bytes(207, 205, 7)},
    {"BAN", Color::Bytes(227, 227, 227), Color::Bytes(49, 172, 91)},
    {"CAN", Color::Bytes(53, 49, 48)},
    {"ENG", Color::Bytes(10, 11, 31), Color::Bytes(244, 27, 18)},
    {"IND", Color::Bytes(255, 114, 0), Color::Bytes(18, 149, 231)},
    {"IRE", Color::Bytes(23, 44, 73)},
    {"KEN", kWhite},
    {"NED", kWhite},
    {"NEP", Color::Bytes(250, 95, 99)},
    {"NZ", Color::Bytes(225, 225, 225), Color::Bytes(87, 87, 87)},
    {"PAK", Color::Bytes(228, 228, 228), Color::Bytes(59, 191, 72)},
    {"HK", Color::Bytes(247, 222, 31)},
    {"RSA", Color::Bytes(239, 226, 0), Color::Bytes(37, 234, 162)},
    {"SCO", Color::Bytes(67, 170, 245)},
    {"SL", Color::Bytes(236, 235, 233), Color::Bytes(17, 136, 230)},
    {"UAE", Color::Bytes(255, 1, 63)},
    {"USA", Color::Bytes(254, 0, 50)},
    {"WI", Color::Bytes(225, 220, 128), Color::Bytes(198, 56, 96)},
    {"ZIM", Color::Bytes(255, 255, 1)},
};

GameData::ColorTable NumberColors(const GameData::NameTable& aliases = {}) {
    GameData::ColorTable table;
    for (const Country& country : kCountries) {
        table[country.id] = country.number;
        for (const auto& [alias, id] : aliases) {
            if (id == country.id) table[alias] = country.number;
        }
    }
    return table;
}

GameData::ColorTable HelmetColors() {
    GameData::ColorTable table;
    for (const Country& country : kCountries)
        table[country.id] = country.helmet.value_or(country.number);
    return table;
}

}  // namespace

const GameData::Names GameData::_NFT_AllJerseys{"AUS", "BAN", "NZ",  "IND", "SL",
                                                "WI",  "RSA", "ENG", "PAK"};

const GameData::NameTable GameData::JerseyCodeBasedOnFlagID{
    {"IN", "IND"}, {"AU", "AUS"}, {"NZ", "NZ"},  {"PK", "PAK"}, {"WI", "WI"},
    {"SL", "SL"},  {"SA", "RSA"}, {"BD", "BAN"}, {"EN", "ENG"}, {"AF", "AFG"}};

const GameData::ColorTable GameData::VEK_ColorBasedOnJerseyName{{"Ape", kBlueKit},
                                                                {"Black Red", kBlackKit},
                                                                {"Blue Yellow", kBlueKit},
                                                                {"Cyber Ninja", kBlackKit},
                                                                {"Duotone Streaks", kBlueKit},
                                                                {"Green Perpendicular", kBlackKit},
                                                                {"Multi Colour", kBlueKit},
                                                                {"ODI", kEmberKit},
                                                                {"Test", kBlueKit},
                                                                {"Art", kBlueKit},
                                                                {"Bullish", kEmberKit},
                                                                {"Hexagon Lightning", kBlackKit},
                                                                {"Jungle Rumble", kBlackKit},
                                                                {"Liquid Ember", kEmberKit},
                                                                {"Metaverse Green", kBlackKit},
                                                                {"Ocean BTC", kBlueKit},
                                                                {"Victory Waves", kBlueKit},
                                                                {"Vintage", kWhiteKit},
                                                                {"Bitcoin", kEmberKit},
                                                                {"Blue BTC", kBlackKit},
                                                                {"Ethereum", kBlueKit},
                                                                {"Gold BTC", kBlackKit},
                                                                {"Golden Wave", kBlackKit},
                                                                {"Green BTC", kBlackKit},
                                                                {"Red Wing", kEmberKit},
                                                                {"Violet Wing", kBlueKit},
                                                                {"White Wave", kBlueKit},
                                                                {"IND", kBlueKit},
                                                                {"AFG", kBlueKit},
                                                                {"NZ", kBlackKit},
                                                                {"ENG", kRedKit},
                                                                {"WI", kRedKit},
                                                                {"AUS", kBlackKit},
                                                                {"IRE", kBlackKit},
                                                                {"PAK", kBlackKit},
                                                                {"SA", kBlackKit},
                                                                {"BAN", kBlackKit},
                                                                {"Default", kRedKit}};

const OrderedMap<Color, std::string> GameData::VEK_ColorBasedMaterialPath{
    {kBlueKit, "Blue"}, {kBlackKit, "Black"}, {kRedKit, "Red"}, {kWhiteKit, "White"}};

const GameData::ColorTable GameData::JerseyTextColors = NumberColors();
const GameData::ColorTable GameData::JerseyTextColors_fyrLive =
    NumberColors(JerseyCodeBasedOnFlagID);
const GameData::ColorTable GameData::FYRLIVE_HELMETCOLORCODE = HelmetColors();
const GameData::ColorTable GameData::FYRLIVE_NAMENUMBERCOLORCODE = NumberColors();

std::string GameData::PropsFolder(std::string_view jerseyName) {
    const Color* color = VEK_ColorBasedOnJerseyName.Find(jerseyName);
    const std::string* folder = color ? VEK_ColorBasedMaterialPath.Find(*color) : nullptr;
    return "Props/" + (folder ? *folder : "Red") + "/";
}

}  // namespace game
