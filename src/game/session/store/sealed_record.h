#pragma once

#include <optional>
#include <string>

#include "engine/core/json_records.h"
#include "game/foundation/crypto/xml_encryptor_helper.h"

namespace game {

/// A record that is kept as encrypted JSON, and parsed once after each save.
template <class Record>
class SealedRecord {
public:
    void Save(const Record& record) {
        encrypted = XmlEncryptorHelper::EncryptString(json::Write(record, json::Absent::LeftOut));
        isStale = true;
    }
    void Clear() {
        encrypted.clear();
        isStale = true;
    }
    bool Exists() const { return !encrypted.empty(); }

    /// An empty record when there is none.
    const Record& View() const {
        if (isStale) {
            parsed = Exists() ? json::Read<Record>(XmlEncryptorHelper::DecryptString(encrypted))
                              : Record{};
            isStale = false;
        }
        return parsed;
    }
    std::optional<Record> Copy() const { return Exists() ? std::optional(View()) : std::nullopt; }

private:
    std::string encrypted;
    mutable Record parsed;
    mutable bool isStale = false;
};

}  // namespace game
