/*
 * Plans the build steps that turn figure recipes, the cast and the face and jersey drawings into
 * game resources. PlanFigures reads the recipe book and the cast once, while planning, then adds a
 * step per face picture, one for the models and one for the wardrobe. Each step puts its results
 * in an Outputs map under their paths. Materials, prefabs and the appearance table are tied
 * together by path or number alone, so a name such as T1 or H5 has to be formed alike wherever it
 * is used.
 */
#include "content_builder/art/svg_sheet.h"
#include "content_builder/figures/cast.h"
#include "content_builder/figures/figure_model.h"
#include "content_builder/figures/figure_parts.h"
#include "content_builder/formats/enciphered_text.h"
#include "content_builder/formats/image.h"
#include "content_builder/formats/recipe.h"
#include "content_builder/frame/step.h"
#include "engine/core/json.h"

namespace builder {
namespace {

namespace json = engine::json;

// The attributes come out in name order, because Variables is a sorted map; the order in which a
// recipe sets them makes no difference to the file.
void AddMaterial(Outputs& outputs, const std::string& path, Variables attributes,
                 const Variables& more = {}) {
    // insert leaves existing keys alone, so a value in `more` counts only where `attributes` lacks
    // that name. A template recipe that set `texture` itself would keep its own.
    attributes.insert(more.begin(), more.end());
    pugi::xml_document document;
    Element material = document.append_child("Material");
    for (const auto& [name, value] : attributes)
        material.append_attribute(name.c_str()) = value.c_str();
    outputs["resources/" + path + ".mat"] = ToText(material);
}

void MakeMaterials(Outputs& outputs, const Path& content, const RecipeBook& book,
                   const Cast& cast) {
    for (const Recipe* material : book.OfKind("material"))
        AddMaterial(outputs, material->name, material->variables);
    // Faces count from 1 and `extras` is included, in step with the T names from PlanFaces: extras
    // = 3 gives T1, T2 and T3.
    for (int face = 1; face <= cast.extras; ++face) {
        AddMaterial(outputs, fmt::format("Materials/Faces/T{}", face), book.Find("Flesh").variables,
                    {{"texture", fmt::format("characterfacetextures/T{}", face)}});
    }
    for (const auto& [name, colour] : cast.hairColours) {
        AddMaterial(outputs, "Materials/Hair/" + name, book.Find("Strands").variables,
                    {{"color", colour}});
    }
    // Held in a local for the whole loop, since pugixml nodes are mere handles into a document
    // that has to outlive them.
    const auto jerseys = ReadRecipe(content / "art/figures/jerseys.svg");
    for (Element jersey :
         jerseys->document_element().find_child_by_attribute("variants", "id", "jerseys")) {
        // A jersey without a `kit` attribute counts as a kit, so it has to be ruled out
        // explicitly.
        const std::string name = jersey.attribute("name").value();
        // The commentators' and the dancers' are no side's: their pictures have materials of
        // their own, which no player is dressed in or draws at random.
        if (!jersey.attribute("kit").as_bool(true)) continue;
        // The two sexes get separate material paths but share one texture per jersey.
        for (const char* sex : {"Male", "Female"}) {
            AddMaterial(outputs, fmt::format("Materials/Jersey/{}/{}", sex, name),
                        book.Find("Cloth").variables, {{"texture", "Textures/Jersey/" + name}});
        }
    }
}

void MakeHairPrefabs(Outputs& outputs, const RecipeBook& book, const Cast& cast) {
    constexpr std::string_view kPrefix = "Hair/H";
    for (const Recipe* style : book.OfKind("prop")) {
        // What follows the prefix is the style number: "Hair/H12" leaves "12" for std::stoi below,
        // which throws if no number stands there.
        if (!style->name.starts_with(kPrefix)) continue;
        // Built once per style, outside the colour loop, because only the part names are wanted
        // and colour does not change them.
        const Model model = PropModel(*style, book);
        for (const auto& [colour, unused] : cast.hairColours) {
            std::string edits;
            for (const Model::Node& part : model.nodes) {
                edits += fmt::format(
                    "    <Edit path=\"{}\"><MeshRenderer material=\"Materials/Hair/{}\"/></Edit>\n",
                    part.name, colour);
            }
            // AppearanceTable passes the same pair of style and colour to HairNumber, which is
            // what makes its H ids match these file names.
            const int number =
                cast.HairNumber(std::stoi(style->name.substr(kPrefix.size())), colour);
            outputs[fmt::format("prefabs/figures/hair/H{}.xml", number)] = fmt::format(
                "<Prefab>\n  <Node name=\"Hair\">\n    <Model file=\"Models/{}\"/>\n{}  "
                "</Node>\n</Prefab>\n",
                style->name, edits);
        }
    }
}

std::string AppearanceTable(const Cast& cast) {
    json::Array records;
    for (const std::vector<Look>* looks : {&cast.cards, &cast.countries, &cast.worldCup}) {
        for (const Look& look : *looks) {
            // Style 0 stands for no hair. The record then holds the text "NULL", not a JSON null,
            // and HairNumber is not asked.
            const std::string hair =
                look.hairStyle == 0
                    ? "NULL"
                    : fmt::format("H{}", cast.HairNumber(look.hairStyle, look.hairColour));
            records.push_back(json::Object{{"playerId", look.id},
                                           {"skullId", fmt::format("S{}", look.head)},
                                           {"textureId", fmt::format("T{}", look.face)},
                                           {"hairStyleId", hair}});
        }
    }
    return json::Value(json::Object{{"allCharacterList", records}}).Dump();
}

void PlanFaces(Plan& plan, const Cast& cast) {
    pugi::xml_document sheet;
    // reset copies the whole tree, so the variants below are added to this function's own sheet
    // and not to the document that was read.
    sheet.reset(*ReadRecipe(plan.content / "models/face.svg"));
    Element symbol = sheet.document_element().child("symbol");
    for (size_t index = 0; index < cast.faces.size(); ++index) {
        Element variant = symbol.append_child("variant");
        // The list counts from 0 and the names from 1, so faces[0] becomes T1.
        variant.append_attribute("name") =
            fmt::format("characterfacetextures/T{}", index + 1).c_str();
        for (const auto& [name, value] : cast.faces[index])
            variant.append_attribute(name.c_str()) = value.c_str();
    }
    for (const SvgPicture& face : SplitSvg("face", ToText(sheet.document_element()))) {
        // The picture is captured by value, as a reference to the loop variable would dangle once
        // the loop moves on.
        plan.Add({.name = face.path, .recipe = face.document, .make = [face](Outputs& outputs) {
                      outputs["resources/" + face.path + ".png"] = SvgToPng(face.document);
                  }});
    }
}

void PlanFigures(Plan& plan) {
    const Path content = plan.content;
    const Path models = content / "models";
    // Shared, so that the callbacks below can be copied without copying the book and still keep it
    // alive after this function returns. It is const because both steps use the same one.
    const auto book = std::make_shared<const RecipeBook>(ReadRecipeBook(models, ".shape"));
    const Cast cast = Cast::Read(content);
    PlanFaces(plan, cast);

    plan.Add({.name = "models",
              .inputs = FilesBelow(models, ".shape"),
              .make = [book](Outputs& outputs) {
                  for (const Recipe* figure : book->OfKind("figure")) {
                      outputs["resources/Models/" + figure->name + ".glb"] =
                          FigureModel(*figure, *book).ToGlb();
                  }
                  for (const Recipe* prop : book->OfKind("prop")) {
                      outputs["resources/Models/" + prop->name + ".glb"] =
                          PropModel(*prop, *book).ToGlb();
                  }
              }});
    // The jersey drawing and the settings are opened when this step runs, not while planning, so
    // they are listed here beside the models. The callback holds its own copies of the paths and
    // the cast.
    plan.Add({.name = "wardrobe",
              .inputs = {models, content / "art/figures", content / "data/cards.json",
                         content / "resources/WorldCup/Tournament.xml", content / "settings.json"},
              .make = [=](Outputs& outputs) {
                  MakeMaterials(outputs, content, *book, cast);
                  MakeHairPrefabs(outputs, *book, cast);
                  outputs["resources/PlayerCustomization.txt"] =
                      Enciphered(AppearanceTable(cast), content / "settings.json");
              }});
}
CONTENT_STEP(PlanFigures, Stage::Make, "art");

}  // namespace
}  // namespace builder
