/*
 * Pins down the edge cases of the core helpers that other code counts on: maths, random numbers,
 * text, dates, JSON records and the log file. Most tests compare a call with an exact result, so a
 * change in rounding, clamping or refusal shows up at once. Row is the sample record of the JSON
 * tests. The log test differs in that it works with a live writer thread, whose pauses it controls
 * through semaphores.
 */
#include <atomic>
#include <chrono>
#include <memory>
#include <semaphore>

#include "engine/core/files.h"
#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/temporary_folder.h"
#include "engine/core/text.h"

namespace engine {
namespace {

TEST(MathTest, AnglesAreLeftHandedAndReadBack) {
    EXPECT_LT(math::Distance(math::Euler(0, 90, 0) * kForward, kRight), 1e-6f);
    EXPECT_LT((math::Euler(30, 0, 0) * kForward).y, 0);
    for (const Vec3& angles :
         {Vec3(8, 180, 0), Vec3(300, 10, 200), Vec3(90, 45, 0), Vec3(0, 0, 0)}) {
        // A rotation has more than one set of angles, and these must come back as they went in:
        // (8, 180, 0) and not (172, 0, 180). At a pitch of 90, yaw and roll turn about the same
        // axis, and the reading must put it all in yaw.
        EXPECT_LT(math::Distance(math::EulerAngles(math::Euler(angles)), angles), 0.05f);
    }
    EXPECT_LT(math::Angle(math::LookRotation({1, -1, 0}), math::Euler(45, 90, 0)), 0.01f);
    // Opposite directions have no single axis between them, as their cross product is zero, so one
    // has to be chosen.
    EXPECT_LT(math::Distance(math::FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(MathTest, EdgesAreExact) {
    EXPECT_EQ(math::Lerp(1.0f, 2.0f, 7), 2);
    EXPECT_EQ(math::MoveTowards(Vec3(0.1f), Vec3(0.7f), 5), Vec3(0.7f));
    EXPECT_EQ(math::Normalized(Vec3(0)), Vec3(0));
    // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(math::RoundToInt(2.5), 2);
    EXPECT_EQ(math::RoundToInt(3.5), 4);
    EXPECT_EQ(math::RoundToInt(NAN), 0);
}

TEST(RandomTest, IntegersExcludeTheTop) {
    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    // Fixes the sequence that a seed gives, so a change of generator cannot go unnoticed.
    EXPECT_EQ(RandomGenerator(0).Next(), 0xE220A8397B1DCDAF);
}

TEST(TextTest, FormatsAndParsesNumbers) {
    const std::tuple<double, const char*, const char*> cases[] = {{1234567.5, "N0", "1,234,568"},
                                                                  {-1234.56, "N1", "-1,234.6"},
                                                                  {0.4, "F0", "0"},
                                                                  {-0.001, "F2", "0.00"},
                                                                  {7, "00", "07"},
                                                                  {123, "D2", "123"},
                                                                  {2.5, "0.##", "2.5"},
                                                                  {3, "0.00", "3.00"}};
    // Among the cases, -0.001 with two decimals must lose its minus sign along with its digits,
    // and 123 is not cut by a format that asks for two digits.
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(text::Number(value, format), expected);
    // The shortest text that reads back as the same float, not the digits of its value as a
    // double.
    EXPECT_EQ(text::Number(1.1f), "1.1");
    EXPECT_EQ(text::ToInt(" +12 "), 12);
    for (const char* bad : {"", "1.5", "12a", "99999999999"})
        EXPECT_EQ(text::ToInt(bad), std::nullopt) << bad;
    // Counts characters, not bytes: é is two bytes but one character, and the invalid byte becomes
    // a replacement character.
    EXPECT_EQ(text::Left("né\xFFx", 3), "né\uFFFD");
}

TEST(DateTimeTest, ReadsIsoAndWritesPatterns) {
    const DateTime time = DateTime::Parse("2024-03-01T01:05:09.1234+05:30").value();
    // 01:05 less 5:30 is 19:35 on the day before, which in a leap year is 29 February.
    EXPECT_EQ(time.ToString(), "2024-02-29T19:35:09.123Z");
    EXPECT_EQ(time.Format("ddd, d MMM yy 'at' hh:mm tt"), "Thu, 29 Feb 24 at 07:35 PM");
    for (const char* bad : {"", "2023-02-29", "2024-01-01T25:00", "2024-01-01x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

// The values are far apart and one is negative, so listing them cannot rely on counting up from 0.
// The underscore is there because register is a keyword, and the name leaves it out.
enum class Grade { Low = -1, register_ = 2, High = 120 };

// A record with a default for each field, to tell what was read from what was left alone. reads is
// not in REFLECT, so it stays out of the JSON and only counts the calls of AfterRead.
struct Row {
    std::string name = "default";
    Grade grade = Grade::Low;
    float rate = 1.1f;
    std::optional<std::vector<int>> runs;
    OrderedMap<std::string, bool> flags;
    int reads = 0;

    void AfterRead() { ++reads; }
    REFLECT(Row, name, grade, rate, runs, flags);
};

TEST(RecordTest, EnumsHaveTheirNames) {
    EXPECT_EQ(enums::Name(Grade::register_), "register");
    EXPECT_EQ(enums::Parse<Grade>("High"), Grade::High);
    EXPECT_EQ(enums::Values<Grade>().size(), 3u);
}

TEST(RecordTest, JsonKeepsOrderDefaultsAndAbsence) {
    const Row row =
        json::Read<Row>(R"({"flags":{"z":true,"a":false},"runs":[],"grade":120,"extra":[1]})");
    EXPECT_EQ(row.reads, 1);
    // The empty list is written as [], since it was given, while null below reads as no list at
    // all. The flags keep the order of the text, z before a, and the unknown "extra" is ignored.
    EXPECT_EQ(
        json::Write(row),
        R"({"name":"default","grade":120,"rate":1.1,"runs":[],"flags":{"z":true,"a":false}})");
    EXPECT_FALSE(json::Read<Row>(R"({"runs":null})").runs);
    EXPECT_EQ(json::Read<Row>(R"({"NAME":12})", json::Reading::Lenient).name, "12");
    EXPECT_EQ(json::Parse(json::Value("\"\\\n\x01é").Dump()).AsString(), "\"\\\n\x01é");
    EXPECT_EQ(json::Value("plain \"quoted\\\tand\x1f end").Dump(),
              R"("plain \"quoted\\\tand\u001f end")");
}

TEST(RecordTest, BadJsonIsAnErrorNeverACrash) {
    const std::string cases[] = {"",
                                 "{",
                                 "[]",
                                 R"({"name":12})",
                                 R"({"runs":[1.5]})",
                                 R"({"grade":1e12})",
                                 R"({"rate":1e39})",
                                 std::string(100'000, '[')};
    // 1e39 is beyond the largest float, and 1e12 does not fit the enum. The run of brackets would
    // exhaust the stack of a parser that recursed without a limit.
    for (const std::string& bad : cases)
        EXPECT_THROW(json::Read<Row>(bad), json::Error) << bad.substr(0, 20);
}

// A game that is killed keeps its log up to the last second: what went wrong is in its tail.
TEST(LogTest, TheFileHasEveryWarningAtOnceAndTheRestWithinASecond) {
    // The writer's pauses, which the test lets pass one at a time. Shared with the writer, which
    // outlives the test, waiting in its next pause for good.
    struct Pauses {
        std::counting_semaphore<> begun{0}, passed{0};
        std::atomic<std::chrono::milliseconds::rep> longest = 0;
    };
    const auto pauses = std::make_shared<Pauses>();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "game.log";
    log::OpenFile(file, [pauses](std::chrono::milliseconds time) {
        pauses->longest = std::max(pauses->longest.load(), time.count());
        pauses->begun.release();
        pauses->passed.acquire();
    });
    const auto written = [&](std::string_view line) {
        return files::Read(file).value_or("").find(line) != std::string::npos;
    };
    // Waits until the writer is in its pause. It cannot write anything then, so the warning can
    // only get into the file through the call to Warning itself.
    pauses->begun.acquire();
    log::Warning("a warning to be read at once");
    EXPECT_TRUE(written("a warning to be read at once"));
    log::Info("a plain line");
    pauses->passed.release();
    pauses->begun.acquire();  // The writer is in its next pause: the one before is written out.
    EXPECT_TRUE(written("a plain line"));
    // A line waits for one pause at most, so the longest pause bounds the delay. It is stored
    // before begun is released, so the value is in place by now.
    EXPECT_LE(pauses->longest.load(), 1000);
}

}  // namespace
}  // namespace engine
