/*
 * Cuts an SVG sheet into documents that stand alone. SplitSvg parses the source and returns it
 * whole if it has no top-level symbol; otherwise a Sheet first indexes the definitions by id and
 * then makes a picture for each pair of symbol and variant. Placeholders are filled in before
 * references are followed, so a variant can choose which definitions its picture takes along. A
 * Sheet holds handles into the parsed document, which must outlive it.
 */
#include "content_builder/art/svg_sheet.h"

#include <sstream>

#include "content_builder/formats/recipe.h"

namespace builder {
namespace {

/// Replaces each "{name}" by the variant's attribute of that name.
std::string Filled(std::string text, Element variant) {
    for (const pugi::xml_attribute attribute : variant.attributes()) {
        // The doubled braces stand for literal ones: the attribute team="red" gives the mark
        // "{team}" and turns "cap-{team}" into "cap-red".
        const std::string mark = fmt::format("{{{}}}", attribute.name());
        const std::string_view value = attribute.value();
        // The search goes on behind the inserted value, so a value that contains its own mark
        // can't loop for ever.
        for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.size()) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

class Sheet {
public:
    // Symbols are indexed along with the contents of defs, so that one symbol can refer to
    // another. Of two elements with the same id, the later one counts.
    explicit Sheet(Element root) : root(root) {
        for (const Element child : root.children()) {
            const std::string_view kind = child.name();
            if (kind == "defs") {
                for (const Element definition : child.children()) Define(definition);
            } else if (kind == "symbol" || kind == "style") {
                Define(child);
            }
        }
    }

    std::vector<SvgPicture> Pictures() const {
        std::vector<SvgPicture> pictures;
        for (const Element symbol : root.children("symbol")) {
            for (const Element variant : VariantsOf(symbol)) {
                pictures.push_back({Filled(symbol.attribute("id").value(), variant),
                                    Document(symbol, variant),
                                    Filled(symbol.attribute("data-slice").value(), variant)});
            }
        }
        return pictures;
    }

private:
    void Define(Element element) {
        if (const pugi::xml_attribute id = element.attribute("id")) {
            definitions[id.value()] = ToText(element);
        } else {
            // Nothing can refer to an element without an id, so it goes into every picture.
            common += ToText(element);
        }
    }

    /// A symbol without variants has one that fills in nothing.
    std::vector<Element> VariantsOf(Element symbol) const {
        // The variants are the symbol's own children unless data-variants names a shared table, a
        // <variants> element directly below the root.
        Element table = symbol;
        if (const pugi::xml_attribute name = symbol.attribute("data-variants")) {
            table = root.find_child_by_attribute("variants", "id", name.value());
            if (!table) throw std::runtime_error(fmt::format("no variants \"{}\"", name.value()));
        }
        const auto rows = table.children("variant");
        // The null element has no attributes, so Filled returns its text unchanged and the symbol
        // still gives one picture.
        return rows.empty() ? std::vector{Element()} : std::vector(rows.begin(), rows.end());
    }

    /// Only what a picture refers to goes into it, so that an edit redraws no other picture.
    void CollectUsed(const std::string& text, Element variant,
                     std::map<std::string, std::string>& used) const {
        // An id ends at a quote, a bracket or the '&' of an escaped quote, as in href="#a" and
        // url(#a). A colour such as "#fff" is looked up too, and passed over when no definition
        // has that id.
        for (size_t at = 0; (at = text.find('#', at)) != std::string::npos;) {
            ++at;
            const std::string id = text.substr(at, text.find_first_of("\"')&", at) - at);
            const auto definition = definitions.find(id);
            if (definition == definitions.end() || used.contains(id)) continue;
            // The entry is stored before its own text is searched, which ends circular references.
            // The reference to it stays valid during the recursion because a std::map doesn't move
            // its elements.
            CollectUsed(used[id] = Filled(definition->second, variant), variant, used);
        }
    }

    std::string Document(Element symbol, Element variant) const {
        pugi::xml_document scratch;
        Element group = scratch.append_copy(symbol);
        // A <symbol> isn't drawn by itself, but a <g> is. The change is made to a copy, so the
        // sheet stays intact for the next variant.
        group.set_name("g");
        while (group.remove_child("variant")) continue;
        for (const char* name : {"id", "viewBox", "width", "height"}) group.remove_attribute(name);
        const std::string body = Filled(common + ToText(group), variant);

        std::map<std::string, std::string> used;
        CollectUsed(body, variant, used);
        std::string defs;
        for (const auto& [id, text] : used) defs += text;
        return fmt::format("<svg {}><defs>{}</defs>{}</svg>", RootAttributes(symbol, variant), defs,
                           body);
    }

    /// The sheet's own attributes (fonts, fills) with the symbol's frame.
    std::string RootAttributes(Element symbol, Element variant) const {
        const std::string box = Filled(symbol.attribute("viewBox").value(), variant);
        float left = 0, top = 0, width = 0, height = 0;
        // The four numbers must be separated by white space; a comma stops the reading and throws.
        if (!(std::istringstream(box) >> left >> top >> width >> height)) {
            throw std::runtime_error(
                fmt::format("symbol \"{}\" has no viewBox", symbol.attribute("id").value()));
        }
        // The map lets the symbol's frame replace attributes of the same name from the root, so
        // none appears twice.
        std::map<std::string, std::string> attributes;
        for (const auto attribute : root.attributes())
            attributes[attribute.name()] = attribute.value();
        attributes["xmlns"] = "http://www.w3.org/2000/svg";
        attributes["viewBox"] = box;
        // Without a width of its own, a symbol with the viewBox "0 0 64 32" becomes 64 wide.
        attributes["width"] = fmt::to_string(symbol.attribute("width").as_float(width));
        attributes["height"] = fmt::to_string(symbol.attribute("height").as_float(height));
        std::string text;
        for (const auto& [name, value] : attributes) text += fmt::format("{}=\"{}\" ", name, value);
        return text;
    }

    Element root;
    std::map<std::string, std::string> definitions;
    /// Style sheets, which every picture gets.
    std::string common;
};

}  // namespace

std::vector<SvgPicture> SplitSvg(const std::string& path, const std::string& source) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(source.c_str()); !result) {
        const auto line = 1 + std::ranges::count(source.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    const Element root = document.document_element();
    if (root.child("symbol")) return Sheet(root).Pictures();
    return {{path, source, root.attribute("data-slice").value()}};
}

}  // namespace builder
