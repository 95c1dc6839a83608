#include "platform/storage/prefs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "platform/storage/data_files.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "prefs.json";

template <class Value>
using Table = std::map<std::string, Value, std::less<>>;

struct Store {
    Table<int> integers;
    Table<float> reals;
    Table<std::string> texts;
    bool changed = false;
    /// The keys whose values were dropped when the file was read, until they are set or deleted.
    std::set<std::string, std::less<>> dropped;

    REFLECT(Store, integers, reals, texts);
};

Store& TheStore() {
    static Store store;
    return store;
}

template <class Value>
Value Get(const Table<Value>& table, std::string_view key, Value fallback) {
    const auto entry = table.find(key);
    return entry == table.end() ? fallback : entry->second;
}

/// The text with each bare word that JSON has no meaning for, such as NaN, and each number beyond
/// a double's range made null, so that one such value costs only itself.
std::string WithUnreadableNumbersAsNull(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto isWordChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '"') {
            std::size_t end = i + 1;
            while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
            out.append(text.substr(i, end - i));
            i = end;
        } else if (isWordChar(text[i])) {
            std::size_t end = i;
            while (end < text.size() && isWordChar(text[end])) ++end;
            const std::string_view word = text.substr(i, end - i);
            double number = 0;
            const auto [last, error] =
                std::from_chars(word.data(), word.data() + word.size(), number);
            const bool readable = word == "true" || word == "false" || word == "null" ||
                                  (error == std::errc() && last == word.data() + word.size() &&
                                   std::isfinite(number) && word.front() != '+');
            out.append(readable ? word : "null");
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

bool Read(const engine::json::Value& value, int& into) {
    if (!value.IsNumber()) return false;
    into = value.AsInt();
    return true;
}

bool Read(const engine::json::Value& value, float& into) {
    if (!value.IsNumber()) return false;
    into = value.AsFloat();
    return std::isfinite(into);
}

bool Read(const engine::json::Value& value, std::string& into) {
    if (!value.IsString()) return false;
    into = value.AsString();
    return true;
}

/// None for a value of another kind, or one that the kind can't hold.
template <class Value>
std::optional<Value> Readable(const engine::json::Value& value) {
    try {
        Value read{};
        if (Read(value, read)) return read;
        return std::nullopt;
    } catch (const engine::json::Error&) {
        return std::nullopt;  // A whole number given as 2.5, or one beyond the kind's range.
    }
}

/// The entries of one table that can be read. Each of the others is dropped, so that its key
/// reads as its default, and logged.
template <class Value>
Table<Value> ReadTable(const engine::json::Value& stored, std::string_view table,
                       std::set<std::string, std::less<>>& dropped) {
    Table<Value> entries;
    if (stored.IsNull()) return entries;
    if (!stored.IsObject()) {
        engine::log::Warning("{}: the {} cannot be read and are dropped", kFileName, table);
        return entries;
    }
    for (const auto& [key, value] : stored.AsObject()) {
        if (std::optional<Value> read = Readable<Value>(value)) {
            entries.emplace(key, std::move(*read));
        } else {
            engine::log::Warning("{}: {} cannot be read as one of the {} and is dropped", kFileName,
                                 key, table);
            dropped.insert(key);
        }
    }
    return entries;
}

template <class Value>
void Set(Table<Value>& table, std::string_view key, Value value) {
    if (const auto entry = table.find(key); entry != table.end() && entry->second == value) return;
    Prefs::DeleteKey(key);
    table.emplace(key, std::move(value));
    TheStore().changed = true;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(TheStore().integers, key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(TheStore().reals, key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    return Get(TheStore().texts, key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(TheStore().integers, key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no word for the others, and one of them must not cost the whole store.
    Set(TheStore().reals, key, std::isfinite(value) ? value : 0.0f);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Set(TheStore().texts, key, std::string(value));
}

bool Prefs::WasDropped(std::string_view key) {
    return TheStore().dropped.contains(key);
}

bool Prefs::HasKey(std::string_view key) {
    const Store& store = TheStore();
    return store.integers.contains(key) || store.reals.contains(key) || store.texts.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const std::string name(key);
    store.dropped.erase(name);
    if (store.integers.erase(name) + store.reals.erase(name) + store.texts.erase(name) > 0) {
        store.changed = true;
    }
}

void Prefs::DeleteAll() {
    TheStore() = {.changed = true};
}

void Prefs::Save() {
    Store& store = TheStore();
    if (!store.changed) return;
    // What could not be saved, on a full disk say, is saved at the next call that can.
    store.changed =
        !DataFiles::Folder().empty() && !DataFiles::Write(kFileName, engine::json::Write(store));
}

void Prefs::Load() {
    TheStore() = {};
    if (!DataFiles::Exists(kFileName)) return;
    const std::string text = DataFiles::Read(kFileName).value_or("");
    std::optional<engine::json::Value> stored = engine::json::TryParse(text);
    if (!stored) stored = engine::json::TryParse(WithUnreadableNumbersAsNull(text));
    // Only a file cut short or not of this kind costs the whole store.
    if (!stored || !stored->IsObject()) {
        DataFiles::SetAside(kFileName);
        return;
    }
    Store& store = TheStore();
    store.integers = ReadTable<int>((*stored)["integers"], "whole numbers", store.dropped);
    store.reals = ReadTable<float>((*stored)["reals"], "real numbers", store.dropped);
    store.texts = ReadTable<std::string>((*stored)["texts"], "texts", store.dropped);
}

}  // namespace platform
