/*
 * Builds a Value tree straight from the events of nlohmann's SAX parser. `open` holds the
 * containers not yet closed, innermost last, and each new value goes into the slot that NextSlot
 * picks: the root, a new list element or the member named by the latest key. Failures leave as
 * `Error`, which TryParse turns into an empty optional.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace engine::json {
namespace {

constexpr size_t kMaxDepth = 64;
/// Keys are looked up one by one, so a hostile object could otherwise cost quadratic time.
constexpr size_t kMaxMembers = 4096;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    bool number_unsigned(uint64_t value) override {
        // Whole numbers from 2^63 up don't fit int64_t and are kept as doubles, which may round
        // them.
        return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Object()); }
    bool start_array(size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        if (open.back()->AsObject().size() >= kMaxMembers) throw Error("an object is too large");
        // Kept until the value's own event. Keys inside a nested object may overwrite it, since
        // the slot has been picked by then.
        nextKey = std::move(name);
        return true;
    }
    bool parse_error(size_t at, const std::string&, const nlohmann::json::exception&) override {
        // Only the position is passed on, because the parser's own message can quote the input.
        throw Error(fmt::format("not JSON, at byte {}", at));
    }

private:
    Value& NextSlot() {
        if (open.empty()) return root;
        Value& parent = *open.back();
        return parent.IsArray() ? parent.AsArray().emplace_back() : parent.AsObject()[nextKey];
    }
    bool Put(Value value) {
        NextSlot() = std::move(value);
        return true;
    }
    bool Open(Value container) {
        if (open.size() >= kMaxDepth) throw Error("the JSON is nested too deeply");
        // The pointer stays valid while it is on the stack: a parent gets its next element, which
        // may move the earlier ones, only after this container is closed and popped.
        open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Value*> open;
    std::string nextKey;
};

}  // namespace

Value Parse(std::string_view text) {
    TreeBuilder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) throw Error("not JSON");
    return std::move(builder.root);
}

std::optional<Value> TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace engine::json
