// A settings file from elsewhere, hand-edited or damaged, may hold any number under any key. The
// values that the game counts, indexes or scales with read as their defaults then, with a line in
// the log once a run, and never as what would stop a screen or run away with a reward.

#include <functional>

#include "engine/core/log.h"
#include "game/foundation/config/game_data.h"
#include "game/legacy/home/classic_graphics.h"
#include "game/presentation/audio/stored_volume.h"
#include "platform/storage/data_files.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using platform::Prefs;

struct StoredValue {
    const char* name;
    std::string key;
    /// What the reader gives for the value.
    std::function<float()> read;
    float fallback;
    /// Values that a screen can store, and then some that it cannot.
    std::vector<float> sound, damaged;
    /// Stored as a real number, and not as a whole one.
    bool fractional = false;
    /// How many stored units make one that is read.
    float scale = 1;

    friend void PrintTo(const StoredValue& value, std::ostream* out) { *out << value.name; }
};

const std::vector<StoredValue>& Readers() {
    static const std::vector<StoredValue> readers{
        {"Difficulty",
         GameData::PREFS_MATCH_DIFFICULTY,
         [] { return float(GameData::StoredDifficulty()); },
         GameData::kDefaultDifficulty,
         {1, 2, 3},
         {0, -1, 4, 1 << 30}},
        {"Overs",
         GameData::PREFS_MATCH_OVERS,
         [] { return float(GameData::StoredOvers()); },
         GameData::kDefaultOvers,
         {1, 5, 90},
         {0, -5, 91, 1 << 30}},
        {"LiveVolume",
         PrefsKey(keys_Playerprefs::key_SFX),
         [] { return StoredVolume(keys_Playerprefs::key_SFX); },
         1,
         {0, 50, 100},
         {-1, 101, 1e6},
         false,
         kFullVolume},
        {"ClassicVolume",
         "PREFS_SFX_VOL",
         [] { return GameData::StoredInRange("PREFS_SFX_VOL", 1.0f, 0.0f, 1.0f); },
         1,
         {0, 0.25f, 1},
         {-0.5f, 1.5f, 80},
         true},
        {"ClassicGraphics",
         ClassicGraphics::kLevelKey,
         [] { return float(ClassicGraphics::StoredLevel()); },
         ClassicGraphics::kHigh,
         {1, 2, 3},
         {0, 4, -3}},
    };
    return readers;
}

class StoredValuesTest : public ServicesTest, public testing::WithParamInterface<StoredValue> {
protected:
    StoredValuesTest() {
        StartServices();
        log::SetListener([this](log::Level level, std::string_view line) {
            if (level >= log::Level::Warning) warnings.append(line) += '\n';
        });
    }
    ~StoredValuesTest() override { log::SetListener({}); }

    static void Store(const StoredValue& reader, float value) {
        if (reader.fractional) return Prefs::SetFloat(reader.key, value);
        Prefs::SetInt(reader.key, static_cast<int>(value));
    }

    std::string warnings;
};

TEST_P(StoredValuesTest, AValueOutsideWhatAScreenStoresReadsAsTheDefaultAndIsLogged) {
    const StoredValue& reader = GetParam();
    EXPECT_EQ(reader.read(), reader.fallback) << "missing";
    EXPECT_EQ(warnings, "");

    for (const float value : reader.sound) {
        Store(reader, value);
        EXPECT_EQ(reader.read() * reader.scale, value) << value;
    }
    EXPECT_EQ(warnings, "");

    for (const float value : reader.damaged) {
        warnings.clear();
        Store(reader, value);
        EXPECT_EQ(reader.read(), reader.fallback) << value;
        EXPECT_THAT(warnings, testing::HasSubstr(reader.key)) << value;
        // Read again, as a screen and the sound both read a volume: the log has it once.
        warnings.clear();
        EXPECT_EQ(reader.read(), reader.fallback) << value;
        EXPECT_EQ(warnings, "") << value;
    }
}

// The set-up's difficulty and overs that cannot be read, or that no file holds, are the one
// default for every reader, so that the set-up screen, the batting tables and the match never
// play different difficulties or lengths.
TEST_F(StoredValuesTest, EveryReaderTakesTheOneDefaultForAChoiceThatCannotBeRead) {
    const struct {
        const char* name;
        std::string file;
    } damages[] = {
        {"beyond the range",
         R"({"integers":{"PREFS_MATCH_DIFFICULTY":9,"PREFS_MATCH_OVERS":500}})"},
        {"a text for a number",
         R"({"integers":{"PREFS_MATCH_DIFFICULTY":"abc","PREFS_MATCH_OVERS":"x"}})"},
        {"not whole", R"({"integers":{"PREFS_MATCH_DIFFICULTY":2.5,"PREFS_MATCH_OVERS":NaN}})"},
        {"among the texts", R"({"texts":{"PREFS_MATCH_DIFFICULTY":"2","PREFS_MATCH_OVERS":"3"}})"},
        {"never chosen", "{}"},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        platform::DataFiles::Write("prefs.json", damage.file);
        Prefs::Load();
        EXPECT_EQ(GameData::StoredDifficulty(), GameData::kDefaultDifficulty);
        EXPECT_EQ(GameData::StoredOvers(), GameData::kDefaultOvers);
    }
    // Chosen again, a value that was dropped is read.
    Prefs::SetInt(GameData::PREFS_MATCH_DIFFICULTY, 3);
    EXPECT_EQ(GameData::StoredDifficulty(), 3);
}

INSTANTIATE_TEST_SUITE_P(Prefs, StoredValuesTest, testing::ValuesIn(Readers()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
