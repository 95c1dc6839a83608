#include "content_builder/figures/cast.h"

#include <functional>
#include <sstream>

#include "content_builder/formats/recipe.h"
#include "engine/core/json.h"
#include "game/cards/appearance/bot_kits.h"

namespace builder {
namespace {

using engine::json::Value;

constexpr std::string_view kBald = "NULL";
/// What a country's women wear when no card of theirs says.
constexpr int kPonytail = 5;

/// The words on a card that decide a face.
struct Features {
    std::string tone, hairColour, beard;
    bool female = false;
    bool bald = false;

    auto operator<=>(const Features&) const = default;
};

class CastReader {
public:
    explicit CastReader(Element looks) : looks(looks) {
        for (Element hair : looks.children("hair")) {
            cast.hairColours.emplace_back(hair.attribute("name").value(),
                                          hair.attribute("hair").value());
        }
        for (Element extra : looks.children("extra")) {
            FaceNumber({extra.attribute("faceid").value(), extra.attribute("haircolor").value(),
                        extra.attribute("facehair_id").value(),
                        extra.attribute("char_type").as_bool()});
        }
        cast.extras = static_cast<int>(cast.faces.size());
    }

    void AddCard(const Value& card) {
        const std::string style = card["hairstyle_id"].AsString();
        Features features{card["faceid"].AsString(), card["haircolor"].AsString(),
                          card["facehair_id"].AsString(), card["char_type"].AsInt() == 1,
                          style == kBald};
        Look look{.id = card["unique_id"].AsString(),
                  .bowler = card["bowlingskill"].AsInt() > 0,
                  .jersey = card["jersey"].AsString(),
                  .hairStyle = features.bald ? 0 : std::stoi(style.substr(1))};
        cast.cards.push_back(Completed(look, features));
        codes.emplace(card["id"].AsString(), look.id);
        firstOfCountry.emplace(card["country"].AsString() + (features.female ? "_F" : ""),
                               std::pair(look, features));
        countries.insert(card["country"].AsString());
    }

    /// A player whose looks are named by no card gets his own, within his side's row of looks.xml.
    void AddWorldCupPlayers(Element tournament, const std::set<std::string>& cardIds) {
        for (Element team : tournament.child("tournamentTeams").children("Team")) {
            const std::string side = team.attribute("ShortName").value();
            std::set<std::tuple<Features, int, int>> faces;
            for (const char* group : {"Batsmen", "Bowlers"}) {
                for (Element player : team.child(group).children("Player")) {
                    const std::string id = player.attribute("cardId").value();
                    if (cardIds.contains(id)) continue;
                    Look look{
                        .id = id, .bowler = std::string_view(group) == "Bowlers", .jersey = side};
                    Features features;
                    // Drawn again, from the same name, until he looks like no one else of his side.
                    for (int draw = 0;; ++draw) {
                        if (draw == kDraws)
                            throw std::runtime_error(fmt::format("{} has too few looks", side));
                        const std::string seed =
                            fmt::format("{} {}", player.attribute("name").value(), draw);
                        features = Drawn(look, Row("side", side), seed);
                        if (faces.emplace(features, look.head, look.hairStyle).second) break;
                    }
                    look.female = false;
                    look.hairColour = features.hairColour;
                    look.face = FaceNumber(features);
                    cast.worldCup.push_back(look);
                }
            }
        }
    }

    /// The practice match's two sides: the free cards lent to the user's, by code, and the
    /// computer's, by number, each with the kit that his side wears.
    void AddLentCards(Element sides) {
        ForEachCard(sides.child("m_PracticeTeam"), [&](Element card, const Expand& expand) {
            InKit(expand(card.attribute("cardId").value()),
                  card.child("cardProperties").attribute("jersey").value());
        });
        ForEachCard(sides.child("m_PracticeAITeam"), [&](Element card, const Expand& expand) {
            const std::string number = expand(card.attribute("PlayerId").value());
            if (!codes.contains(number))
                throw std::runtime_error("the practice sides lend an unknown card " + number);
            InKit(codes.at(number), card.attribute("jersey").value());
        });
    }

    /// A bot's side may field any card: a free one in its country's kit, which is its own, and a
    /// tradeable one in a kit drawn among those that are no country's. When that is the user's
    /// kit, which is always some card's own, he wears the one that `bot_kits` puts in its place,
    /// and that is the same for every kit outside `bot_kits::kKits`, as a tradeable card's own is.
    void AddBotCards() {
        for (const Look& card : cast.cards)
            InKit(card.id, game::bot_kits::Instead(card.jersey, card.id));
    }

    Cast Finish() {
        for (const std::string& country : countries) {
            AddCountry(country, country, country + "_F", false);
            AddCountry(country, country + "_F", country, true);
        }
        return cast;
    }

private:
    static constexpr int kDraws = 64;

    /// The card `code` pictured in `kit` too, unless that is its own or is pictured already.
    void InKit(const std::string& code, const std::string& kit) {
        const auto card = std::ranges::find(cast.cards, code, &Look::id);
        if (card == cast.cards.end())
            throw std::runtime_error("a side in another kit fields an unknown card " + code);
        if (card->jersey == kit || !pictured.insert(kit + "/" + code).second) return;
        Look look = *card;
        look.id = fmt::format("Kits/{}/{}", kit, code);
        look.jersey = kit;
        cast.otherKits.push_back(look);
    }

    /// What an attribute of a card says, with the number of its turn in a `Repeat` for "$n".
    using Expand = std::function<std::string(std::string)>;

    static void ForEachCard(Element list,
                            const std::function<void(Element, const Expand&)>& visit) {
        for (Element child : list.children()) {
            if (std::string_view(child.name()) != "Repeat") {
                visit(child, [](std::string text) { return text; });
                continue;
            }
            for (int n = 1; n <= child.attribute("count").as_int(); ++n) {
                const Expand expand = [n](std::string text) {
                    for (size_t at; (at = text.find("$n")) != std::string::npos;)
                        text.replace(at, 2, std::to_string(n));
                    return text;
                };
                for (Element card : child.children()) visit(card, expand);
            }
        }
    }

    /// His face's words, and his head and hair style into the look.
    Features Drawn(Look& look, Element side, const std::string& seed) {
        Dice dice(seed);
        const auto words = [&](const char* name) {
            std::vector<std::string> list;
            std::istringstream text(side.attribute(name).value());
            for (std::string word; text >> word;) list.push_back(word);
            if (list.empty())
                throw std::runtime_error(fmt::format("looks.xml: side {} has no {}",
                                                     side.attribute("name").value(), name));
            return list;
        };
        static const std::array<std::string, 4> kBeards{"none", "stubble", "beard", "moustache"};
        // One in nine is bald.
        static constexpr std::array kStyles{0, 1, 1, 2, 2, 3, 3, 4, 4};
        look.hairStyle = dice.Pick(kStyles);
        look.head = static_cast<int>(dice.Pick(Numbers(Row("sex", "male"), "heads")));
        return {dice.Pick(words("tones")), dice.Pick(words("hair")), dice.Pick(kBeards), false,
                look.hairStyle == 0};
    }

    /// A country looks like its first card of that sex, or takes after the first of the other.
    void AddCountry(const std::string& country, const std::string& id, const std::string& other,
                    bool female) {
        auto [look, features] = firstOfCountry.at(firstOfCountry.contains(id) ? id : other);
        if (features.female != female) {
            features = {features.tone, features.hairColour, "none", female};
            look.hairStyle = female ? kPonytail : 1;
        }
        look.id = id;
        look.jersey = country;
        cast.countries.push_back(Completed(look, features));
    }

    Look Completed(Look look, const Features& features) {
        look.female = features.female;
        look.hairColour = features.hairColour;
        look.face = FaceNumber(features);
        const std::vector<float> heads = Numbers(Row("sex", SexOf(features)), "heads");
        look.head = static_cast<int>(Dice(look.id).Pick(heads));
        return look;
    }

    static std::string SexOf(const Features& features) {
        return features.female ? "female" : "male";
    }

    Element Row(const char* table, const std::string& name) const {
        const Element row = looks.find_child_by_attribute(table, "name", name.c_str());
        if (!row) throw std::runtime_error(fmt::format("looks.xml has no {} \"{}\"", table, name));
        return row;
    }

    int FaceNumber(const Features& features) {
        Variables face{{"sex", SexOf(features)},
                       {"beard", features.beard},
                       {"scalp", features.bald ? "0.12" : "0.9"}};
        for (Element row : {Row("tone", features.tone), Row("hair", features.hairColour),
                            Row("sex", SexOf(features))}) {
            for (pugi::xml_attribute value : row.attributes()) face[value.name()] = value.value();
        }
        face.erase("name");
        const auto number = std::ranges::find(cast.faces, face) - cast.faces.begin();
        if (number == std::ssize(cast.faces)) cast.faces.push_back(face);
        return static_cast<int>(number) + 1;
    }

    Element looks;
    Cast cast;
    std::set<std::string> countries;
    std::map<std::string, std::pair<Look, Features>> firstOfCountry;
    /// A card's code by its number.
    std::map<std::string, std::string> codes;
    /// "KIT/CODE" of each card in another kit.
    std::set<std::string> pictured;
};

}  // namespace

std::vector<Path> Cast::Sources(const Path& content) {
    return {content / "models/looks.xml", content / "data/cards.json",
            content / "resources/WorldCup/Tournament.xml",
            content / "prefabs/Home/PracticeSides.xml"};
}

Cast Cast::Read(const Path& content) {
    const std::vector<Path> sources = Sources(content);
    const auto looks = ReadRecipe(sources[0]);
    const Value catalogue = engine::json::Parse(ReadFile(sources[1]));
    CastReader reader(looks->document_element());
    std::set<std::string> cardIds;
    for (const char* economy : {"nonVrdPlayerCards", "vrdPlayerCards"}) {
        for (const Value& card : catalogue[economy].AsArray()) {
            reader.AddCard(card);
            cardIds.insert(card["unique_id"].AsString());
        }
    }
    const auto tournament = ReadRecipe(sources[2]);
    reader.AddWorldCupPlayers(tournament->document_element(), cardIds);
    const auto practice = ReadRecipe(sources[3]);
    reader.AddLentCards(
        practice->document_element().child("Node").child("PracticeMode_TeamManager"));
    reader.AddBotCards();
    return reader.Finish();
}

int Cast::HairNumber(int style, std::string_view colour) const {
    const auto row =
        std::ranges::find_if(hairColours, [&](const auto& each) { return each.first == colour; });
    return static_cast<int>((style - 1) * std::ssize(hairColours) + (row - hairColours.begin())) +
           1;
}

}  // namespace builder
