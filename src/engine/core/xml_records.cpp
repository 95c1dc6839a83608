/*
 * Fills reflected values from XML elements, guided by the run-time Type. ReadElement picks a path
 * by kind: ReadFields for records, ReadItems for containers given as child elements, ReadText for
 * a single text. The first two call back into ReadElement for nested values, and each text passes
 * ReadSpecial before it is parsed. Failures go to Problem, which throws here but may return in a
 * subclass, so the code after a call to it must cope with that.
 */
#include "engine/core/xml_records.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace engine::xml {

using reflect::Kind;
using reflect::Type;

void RecordReader::ReadElement(const Type& type, void* object, const Element& element) {
    const std::string* value = element.attributes.Find("value");
    if (type.kind == Kind::Record) {
        ReadFields(type, object, element);
    } else if (type.kind == Kind::Optional) {
        // A value already present is read into, so a record inside it keeps the fields that the
        // element does not mention.
        ReadElement(type.element(),
                    type.size(object) ? type.item(object, 0) : type.add(object, 0, {}), element);
    } else if (type.kind == Kind::Map ||
               (type.kind == Kind::List && !value && element.text.empty())) {
        ReadItems(type, object, element);
    } else {
        ReadText(type, object, value ? *value : element.text, element);
    }
}

void RecordReader::ReadText(const Type& type, void* object, std::string_view text,
                            const Element& where) {
    // Comes before an optional or list is unwrapped, so an override sees the outer type first and
    // then each inner one.
    if (ReadSpecial(type, object, text, where)) return;
    if (type.kind == Kind::Optional) {
        ReadText(type.element(), type.add(object, 0, {}), text, where);
    } else if (type.kind == Kind::List) {
        type.clear(object);
        if (text::IsBlank(text)) return;
        size_t index = 0;
        for (const std::string& piece : text::Split(text, ",")) {
            void* item = type.add(object, index++, {});
            // The return matters when Problem does not throw, as item is null here.
            if (!item) return Problem(where, fmt::format("\"{}\" has too many items", text));
            // Trimming lets "1, 2" give the items "1" and "2".
            ReadText(type.element(), item, text::Trim(piece), where);
        }
    } else if (!reflect::ParseText(type, object, text)) {
        // The problem check below runs on the value already stored, so a value it complains about
        // stays in the object if Problem returns.
        Problem(where, fmt::format("\"{}\" is no {}", text, type.name));
    } else if (const std::string problem = type.problem ? type.problem(object) : "";
               !problem.empty()) {
        Problem(where, problem);
    }
}

void RecordReader::ReadFields(const Type& type, void* object, const Element& element) {
    const auto unknown = [&](const Element& where, std::string_view name) {
        Problem(where, fmt::format("{} has no field {}", type.name, name));
    };
    for (const auto& [name, value] : element.attributes) {
        if (const reflect::Field* field = type.FindField(name)) {
            // Attributes are read before child elements, so a child naming the same field is
            // applied on top.
            ReadText(field->type(), field->In(object), value, element);
        } else if (name != "key") {
            // ReadItems has already used "key" for the map entry that holds this record. A record
            // with a field of that name still reads it above.
            unknown(element, name);
        }
    }
    for (const Element& child : element.children) {
        if (const reflect::Field* field = type.FindField(child.name)) {
            ReadElement(field->type(), field->In(object), child);
        } else {
            unknown(child, child.name);
        }
    }
    // Runs once all fields are read, and for a nested record before the one around it.
    if (type.afterRead) type.afterRead(object);
}

void RecordReader::ReadItems(const Type& type, void* object, const Element& element) {
    // Items in the XML replace the existing ones rather than add to them. The names of the child
    // elements do not matter.
    type.clear(object);
    size_t index = 0;
    for (const Element& child : element.children) {
        if (void* item = type.add(object, index++, child.Attribute("key"))) {
            ReadElement(type.element(), item, child);
        } else {
            Problem(child, type.kind == Kind::Map ? "the key does not fit" : "too many items");
        }
    }
}

void RecordReader::Problem(const Element& where, const std::string& message) {
    throw Error(fmt::format("{}: {}", where.origin, message));
}

bool RecordReader::ReadSpecial(const Type&, void*, std::string_view, const Element&) {
    return false;
}

}  // namespace engine::xml
