#include "platform/storage/prefs.h"

#include <cmath>
#include <map>

#include "engine/core/json_records.h"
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

bool Prefs::HasKey(std::string_view key) {
    const Store& store = TheStore();
    return store.integers.contains(key) || store.reals.contains(key) || store.texts.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const std::string name(key);
    if (store.integers.erase(name) + store.reals.erase(name) + store.texts.erase(name) > 0) {
        store.changed = true;
    }
}

void Prefs::DeleteAll() {
    TheStore() = {.changed = true};
}

void Prefs::Save() {
    if (std::exchange(TheStore().changed, false)) {
        DataFiles::Write(kFileName, engine::json::Write(TheStore()));
    }
}

void Prefs::Load() {
    TheStore() = {};
    if (!DataFiles::Exists(kFileName)) return;
    if (auto stored = engine::json::TryRead<Store>(DataFiles::Read(kFileName).value_or(""))) {
        TheStore() = std::move(*stored);
    } else {
        DataFiles::SetAside(kFileName);
    }
}

}  // namespace platform
