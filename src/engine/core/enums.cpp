/*
 * Turns a function signature that spells out enum values into a table of names, then searches that
 * table by value or by name. An entry's place in the list gives its number, counted up from
 * `first`, so the list must be gapless and in order.
 */
#include "engine/core/enums.h"

#include "engine/core/text.h"

namespace engine::enums {

// The signature ends "[Values = <(E)-1, ns::E::First, (E)1>]": a value without a name is a cast.
Table Table::FromSignature(std::string_view signature, int first) {
    const size_t start = signature.find("= <") + 3;
    Table table;
    int value = first;
    for (const std::string& entry :
         text::Split(signature.substr(start, signature.size() - start - 2), ", ")) {
        // With `first` -1, "(E)-1", "ns::E::First" and "(E)1" are cut to "-1", "First" and "1".
        // The numeric ones are dropped but still counted, which leaves First as 0.
        std::string name = entry.substr(entry.find_last_of(":)") + 1);
        if (!text::ToLong(name)) {
            if (name.ends_with('_')) name.pop_back();
            table.members.push_back({value, std::move(name)});
        }
        ++value;
    }
    return table;
}

std::string Table::Name(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found == members.end() ? std::to_string(value) : found->name;
}

std::optional<int> Table::Find(std::string_view name, bool ignoreCase) const {
    for (const Member& member : members) {
        if (ignoreCase ? text::EqualsIgnoringCase(member.name, name) : member.name == name)
            return member.value;
    }
    return std::nullopt;
}

}  // namespace engine::enums
