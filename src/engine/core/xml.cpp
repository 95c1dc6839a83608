/*
 * Converts between XML text and a tree of Element values. Parse lets pugixml read the text, then
 * Converter copies the nodes into Elements that own their strings and so outlive the pugixml
 * document. On the way it works out each element's line from its byte offset. Dump goes the other
 * way, with Fill building a pugixml document that StringWriter collects as a string.
 */
#include "engine/core/xml.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace engine::xml {
namespace {

constexpr int kMaxDepth = 128;

class Converter {
public:
    Converter(std::string_view text, std::string_view fileName)
        : source(text), fileName(fileName) {}

    /// Offsets must be asked for in rising order.
    std::string Origin(std::ptrdiff_t offset) {
        for (; counted < offset && counted < std::ssize(source); ++counted)
            line += source[counted] == '\n';
        return fmt::format("{}:{}", fileName, line);
    }

    Element Convert(pugi::xml_node node, int depth) {
        Element element{.name = node.name(), .origin = Origin(node.offset_debug())};
        // Checked before descending, which bounds the recursion. The root is depth 1, so depth 129
        // is the first to throw.
        if (depth > kMaxDepth) throw Error(element.origin + ": nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            element.attributes[attribute.name()] = attribute.value();
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Convert(child, depth + 1));
            } else {
                // Text on both sides of a child is joined. Comments and blank-only text never
                // arrive, since pugixml's default parsing drops them.
                element.text += child.value();
            }
        }
        return element;
    }

private:
    std::string_view source, fileName;
    std::ptrdiff_t counted = 0;
    int line = 1;
};

void Fill(pugi::xml_node parent, const Element& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [key, value] : element.attributes)
        node.append_attribute(key.c_str()) = value.c_str();
    // Text goes before the children, whatever its place in the source: "a", a child, then "c" is
    // dumped as "ac" and the child.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const Element& child : element.children) Fill(node, child);
}

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

std::string Element::Attribute(std::string_view key, std::string_view fallback) const {
    // An attribute that is present but empty gives the empty text, not the fallback.
    const std::string* value = attributes.Find(key);
    return value ? *value : std::string(fallback);
}

const Element* Element::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Element::name);
    return found == children.end() ? nullptr : &*found;
}

std::string Element::Dump() const {
    pugi::xml_document document;
    Fill(document, *this);
    StringWriter writer;
    // Raw format adds no indentation or line breaks. Origins are not written.
    document.save(writer, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(writer.out);
}

Element Parse(std::string_view text, std::string_view fileName) {
    pugi::xml_document document;
    Converter converter(text, fileName);
    // Naming UTF-8 keeps pugixml from guessing an encoding and converting, which would shift its
    // offsets against the bytes that Origin counts.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        throw Error(fmt::format("{}: {}", converter.Origin(result.offset), result.description()));
    return converter.Convert(document.document_element(), 1);
}

}  // namespace engine::xml
