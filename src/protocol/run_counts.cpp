/*
 * Sums run counts and writes them into a JSON object, taking the names from the reflected members.
 */
#include "protocol/run_counts.h"

#include "engine/core/json_records.h"

namespace protocol {

RunCounts& RunCounts::operator+=(const RunCounts& other) {
    six += other.six;
    four += other.four;
    three += other.three;
    two += other.two;
    one += other.one;
    dot += other.dot;
    return *this;
}

void WriteRunCounts(const RunCounts& counts, engine::json::Object& object) {
    engine::json::Value written = engine::json::ToValue(counts);
    // A count already in `object` under the same name is replaced; other members stay.
    for (auto& [name, count] : written.AsObject()) object[name] = std::move(count);
}

}  // namespace protocol
