/*
 * Walks a recipe's elements depth first and gathers the shapes they describe into the nodes of one
 * model. Each step inwards carries a Shape, which finds inherited attributes, and a Place, which
 * holds the node and the transform gathered since that node. Shapes end in Paint, which appends
 * them to the node's surface for their material, then colours and lights just the new vertices.
 * Random choices come from one Dice in the order of the walk, so reordering elements can change
 * the outcome.
 */
#include "content_builder/scenery/modeller.h"

#include <sstream>

#include "content_builder/formats/image.h"
#include "content_builder/scenery/baked_light.h"
#include "content_builder/scenery/shape.h"

namespace builder {
namespace {

const std::map<std::string_view, Mesh (*)(const Shape&)> kShapes = {{"Lathe", MakeLathe},
                                                                    {"Box", MakeBox},
                                                                    {"Panel", MakePanel},
                                                                    {"Beam", MakeBeam},
                                                                    {"Lawn", MakeLawn}};

class Modeller {
public:
    // The dice are given the recipe's path without the light's name, so the variants of a model
    // under different lights start alike.
    Modeller(Element recipe, Element parts, Element lightRecipe)
        : recipe(recipe),
          parts(parts),
          time(lightRecipe.attribute("name").value()),
          dice(recipe.attribute("path").value()) {
        if (lightRecipe) light.emplace(lightRecipe);
    }

    Model Build() && {
        AddChildren(recipe, Shape(recipe, nullptr), {});
        return std::move(model);
    }

private:
    /// Where shapes go: the node that holds them, and their place in it.
    struct Place {
        int node = -1;
        glm::mat4 transform{1};

        // Multiplies on the right, so `by` acts first, inside the space of this place.
        Place Moved(const glm::mat4& by) const { return {node, transform * by}; }
    };

    void AddChildren(Element parent, const Shape& outer, const Place& place) {
        for (const Element child : parent.children()) {
            if (child.name() != std::string_view("Light")) Add(Shape(child, &outer), place);
        }
    }

    void Add(const Shape& shape, const Place& outer) {
        // Without a light the time is empty, so a shape marked for "Night" is left out of an unlit
        // model.
        if (shape.Has("only") && shape.Text("only") != time) return;
        const std::string_view kind = shape.element.name();
        const Place place = outer.Moved(shape.Placement());
        if (kind == "Node") {
            // The node takes just the translation of the place. Its children start again from an
            // identity transform, since their positions are relative to the node.
            const int node = model.Add(
                {.name = shape.Text("name"), .parent = place.node, .position = place.transform[3]});
            AddChildren(shape.element, shape, {node});
        } else if (kind == "Group") {
            AddChildren(shape.element, shape, place);
        } else if (kind == "Use") {
            // The children of the part get the <Use> element as their outer shape, so attributes
            // written on <Use> serve as the part's parameters.
            AddChildren(PartNamed(shape.Text("part")), shape, place);
        } else if (kind == "Around") {
            AddAround(shape, place);
        } else if (const auto maker = kShapes.find(kind); maker != kShapes.end()) {
            AddShape(maker->second(shape), shape, place);
        } else {
            throw std::runtime_error(fmt::format("<{}> is not a shape", kind));
        }
    }

    Element PartNamed(const std::string& name) const {
        // The recipe's own document is searched first, so a part there hides a shared one of the
        // same name.
        for (const Element owner : {recipe.parent(), parts}) {
            if (const Element part = owner.find_child_by_attribute("Part", "name", name.c_str()))
                return part;
        }
        throw std::runtime_error(fmt::format("no part \"{}\"", name));
    }

    void AddAround(const Shape& shape, const Place& place) {
        std::vector angles = Numbers(shape.element, "angles");
        if (angles.empty()) {
            const float every = shape.Number("every"), to = shape.Number("to", 360);
            if (every <= 0) throw std::runtime_error("<Around> needs angles or every");
            // Copies stand in the middle of their steps: every 90 up to 360 gives 45, 135, 225 and
            // 315.
            for (float angle = shape.Number("from") + every / 2; angle < to; angle += every)
                angles.push_back(angle);
        }
        // Throws the dice even if the attribute is absent, so adding a range to one copy doesn't
        // shift the throws that follow.
        const auto draw = [&](const char* range, float fallback) {
            return Along(Numbers(shape.element, range, {fallback}), dice.Next());
        };
        for (const float angle : angles) {
            // Turns to the angle, moves out along the turned z axis, spins on the spot, then
            // stretches the height. Spinning before moving out would swing the copy round the
            // middle instead.
            glm::mat4 copy = glm::rotate(glm::mat4(1), glm::radians(angle), {0, 1, 0});
            copy = glm::translate(copy, {0, 0, draw("out", 0)});
            copy = glm::rotate(copy, glm::radians(draw("spin", 0)), {0, 1, 0});
            copy = glm::scale(copy, glm::vec3(1, draw("grow", 1), 1));
            AddChildren(shape.element, shape, place.Moved(copy));
        }
    }

    void AddShape(const Mesh& mesh, const Shape& shape, const Place& place) {
        // A shape with both colours glows at night and shows its plain colour otherwise; one with
        // `glow` alone glows under any light.
        const bool glows = shape.Has("glow") && (time == "Night" || !shape.Has("colour"));
        std::string material = shape.Text("material");
        // With the light "Night", "Seats*" becomes "SeatsNight"; without a light the star just
        // goes.
        if (material.ends_with('*')) material.replace(material.size() - 1, 1, time);
        // Picked even when the glow replaces it, so the dice are used alike by day and at night.
        const glm::vec4 colour = ColourOf(shape, "colour");
        Paint(mesh, place, material, glows ? HexColour(shape.Text("glow")) : colour, glows);
        if (shape.Has("back")) {
            Paint(Reversed(mesh), place, recipe.attribute("material").value(),
                  ColourOf(shape, "back"), false);
        }
        if (shape.element.attribute("ends")) {
            Paint(MakeLatheEnds(shape), place, recipe.attribute("material").value(),
                  ColourOf(shape, "ends"), false);
        }
    }

    /// One of the attribute's words: a colour, or the name of an attribute that holds one.
    glm::vec4 ColourOf(const Shape& shape, const std::string& attribute) {
        std::istringstream text(shape.Text(attribute.c_str()));
        const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
        if (words.empty() && attribute == "colour") return glm::vec4(1);
        if (words.empty()) throw std::runtime_error(fmt::format("no colour \"{}\"", attribute));
        const std::string& word = dice.Pick(words);
        // A word without # names another attribute, looked up from the same shape outwards, so a
        // part can leave its colour to whoever uses it. A chain of names has to end in a colour.
        return word.starts_with('#') ? HexColour(word) : ColourOf(shape, word);
    }

    static Mesh Reversed(Mesh mesh) {
        for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
        // Reversing the whole list turns each triangle's winding: 0 1 2, 0 2 3 becomes 3 2 0, 2 1
        // 0.
        std::ranges::reverse(mesh.indices);
        return mesh;
    }

    void Paint(const Mesh& mesh, const Place& place, const std::string& material, glm::vec4 colour,
               bool glows) {
        Mesh& target = SurfaceOf(place.node, material);
        // The surface may already hold other shapes, whose vertices must not be coloured and lit
        // twice.
        const size_t first = target.vertices.size();
        target.Append(mesh, place.transform);
        for (Vertex& vertex : std::span(target.vertices).subspan(first)) {
            vertex.colour *= colour;
            if (!light || glows) continue;
            const glm::vec3 lit = glm::vec3(vertex.colour) * light->On(vertex);
            vertex.colour = glm::vec4(light->Hazed(lit, vertex.position), vertex.colour.a);
        }
    }

    Mesh& SurfaceOf(int node, const std::string& material) {
        if (node < 0) throw std::runtime_error("a shape must be inside a <Node>");
        std::vector<Model::Surface>& surfaces = model.nodes[node].surfaces;
        const auto found = std::ranges::find(surfaces, material, &Model::Surface::material);
        // Adding a surface may move the others in memory, so the reference holds only until the
        // next one is added to this node.
        return (found != surfaces.end() ? *found : surfaces.emplace_back(Mesh(), material)).mesh;
    }

    const Element recipe, parts;
    /// The name of the light; empty for a model that is lit as it is drawn.
    const std::string time;
    std::optional<BakedLight> light;
    Dice dice;
    Model model;
};

}  // namespace

Model MakeScenery(Element recipe, Element parts, Element light) {
    return Modeller(recipe, parts, light).Build();
}

}  // namespace builder
