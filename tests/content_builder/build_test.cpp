/*
 * Runs Build on a small tree in a temporary folder and checks which jobs it does again, removes,
 * takes from the cache or reports as failed. Two steps form a chain: one makes a file from each
 * content file, the other joins what was made. The counts in the reports show how far a change
 * travelled, and the joined file shows whether the right bytes arrived.
 */
#include "content_builder/frame/build.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace builder {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Each file of content/ gives one of the same name, with "!" added. One that says "bad" fails.
void PlanShouts(Plan& plan) {
    for (const Path& file : FilesBelow(plan.content)) {
        // Passes over `content/replacements/a`, which has no extension and is no source.
        if (!file.has_extension()) continue;
        plan.Add({.name = file.filename(), .inputs = {file}, .make = [=](Outputs& outputs) {
                      if (ReadFile(file) == "bad") throw std::runtime_error("no good");
                      // The output drops the extension, so `b.txt` and `b.text` both make `b`.
                      outputs[file.stem()] = ReadFile(file) + "!";
                  }});
    }
}

// Takes its inputs from what the earlier step made, so it must be planned after it.
void PlanJoin(Plan& plan) {
    std::vector<Path> inputs;
    for (const std::string& path : plan.built) inputs.push_back(plan.output / path);
    plan.Add({.name = "join", .inputs = inputs, .make = [=](Outputs& outputs) {
                  for (const Path& input : inputs) outputs["joined"] += ReadFile(input);
              }});
}

class BuildTest : public testing::Test {
protected:
    BuildTest() {
        WriteFile(root / "content/a.txt", "one");
        WriteFile(root / "content/b.txt", "two");
        WriteFile(root / "code/shouts/step.cpp", "first");
    }

    // Lists Join first although it needs what Shouts makes, so the order must come from the
    // stages.
    BuildReport Run(const std::string& output = "out", const Path& cache = {}) {
        return Build({root / "content", root / "code", root / output, cache, 4},
                     {{"Join", PlanJoin, Stage::Pack, {"join"}},
                      {"Shouts", PlanShouts, Stage::Make, {"shouts"}}});
    }

    TemporaryFolder folder;
    // Declared after `folder`, whose path it is initialized from.
    const Path root = folder.path;
};

TEST_F(BuildTest, RedoesOnlyWhatAChangeReaches) {
    // The three are `a`, `b` and `joined`.
    EXPECT_EQ(Run().built, 3);
    EXPECT_EQ(Run().built, 0);

    WriteFile(root / "content/a.txt", "uno");
    EXPECT_EQ(Run().built, 2);
    EXPECT_EQ(ReadFile(root / "out/joined"), "uno!two!");

    WriteFile(root / "code/other/step.cpp", "unrelated");
    EXPECT_EQ(Run().built, 0);
    WriteFile(root / "code/shouts/step.cpp", "second");
    EXPECT_EQ(Run().built, 2) << "the same bytes need no joining again";

    // `b` comes back with the same bytes, so `joined` stands.
    remove(root / "out/b");
    EXPECT_EQ(Run().built, 1);
}

TEST_F(BuildTest, RemovesWhatNoJobMakesButNeverFromAStrangeFolder) {
    Run();
    remove(root / "content/a.txt");
    EXPECT_EQ(Run().removed, 1);
    EXPECT_EQ(ReadFile(root / "out/joined"), "two!");

    // This folder holds a file but was never an output of Build, which must refuse it rather than
    // clear it.
    WriteFile(root / "letters/dear.txt", "keep me");
    EXPECT_THROW(Run("letters"), std::runtime_error);
    EXPECT_TRUE(exists(root / "letters/dear.txt"));
}

TEST_F(BuildTest, ASecondCheckoutIsFilledFromTheCache) {
    // The length is given because the text holds a zero byte, where a plain literal would end. A
    // cache that trimmed spaces or stopped at that byte would fail the comparison.
    WriteFile(root / "content/a.txt", std::string("\n 12 \0\n", 7));
    Run("out", root / "cache");
    EXPECT_EQ(Run("other", root / "cache").fromCache, 3);
    EXPECT_EQ(ReadFile(root / "other/joined"), ReadFile(root / "out/joined"));
}

TEST_F(BuildTest, AReplacementHoldsUntilItIsDeletedAndNeverEntersTheCache) {
    // Has no "!" because it stands in for the output `a` itself, not for its source.
    WriteFile(root / "content/replacements/a", "by hand,");
    Run("out", root / "cache");
    EXPECT_EQ(ReadFile(root / "out/joined"), "by hand,two!");

    remove(root / "content/replacements/a");
    // Uses the same cache: had the replacement been stored there as `a`, it would come back now.
    Run("out", root / "cache");
    EXPECT_EQ(ReadFile(root / "out/joined"), "one!two!");
}

TEST_F(BuildTest, FailuresAreReportedUntilTheyAreMended) {
    WriteFile(root / "content/a.txt", "bad");
    WriteFile(root / "content/b.text", "rival");
    // Nothing changes between the turns, so the second shows that a failure is not taken for
    // finished work.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_THAT(Run().errors,
                    ElementsAre(HasSubstr("\"a.txt\": no good"), HasSubstr("also makes b")));
    }
    WriteFile(root / "content/a.txt", "good");
    remove(root / "content/b.text");
    EXPECT_THAT(Run().errors, ElementsAre());
    EXPECT_EQ(ReadFile(root / "out/joined"), "good!two!");
}

}  // namespace
}  // namespace builder
