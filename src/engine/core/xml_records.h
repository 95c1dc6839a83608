#pragma once

#include "engine/core/reflection.h"
#include "engine/core/xml.h"

/// Reflected records from XML, in the form that scene files use (docs/scenes.md): an attribute or a
/// child element to a field, any child element to a list item, `key` to a map entry.
namespace engine::xml {

/// Reads values; the scene builder extends it with references and collects the problems.
class RecordReader {
public:
    virtual ~RecordReader() = default;

    void ReadElement(const reflect::Type& type, void* object, const Element& element);
    void ReadText(const reflect::Type& type, void* object, std::string_view text,
                  const Element& where);

protected:
    /// Throws `Error` unless overridden.
    virtual void Problem(const Element& where, const std::string& message);
    /// A chance to read a text specially. Returns whether it did.
    virtual bool ReadSpecial(const reflect::Type& type, void* object, std::string_view text,
                             const Element& where);

private:
    void ReadFields(const reflect::Type& type, void* object, const Element& element);
    void ReadItems(const reflect::Type& type, void* object, const Element& element);
};

/// Throws `Error`, with file and line, on an unknown field or a value that does not parse.
template <class T>
T Read(const Element& element) {
    T record{};
    RecordReader().ReadElement(reflect::TypeOf<T>(), &record, element);
    return record;
}

}  // namespace engine::xml
