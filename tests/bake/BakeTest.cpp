/*
 * Runs whole bakes in a throwaway folder and checks, by the counts and errors reported and the
 * files left behind, what gets remade, removed, taken from the cache or refused. Each test starts
 * from the fixture's small plan or one beside it, and most bake twice, since the second run shows
 * what the first one remembered.
 */
#include "bake/core/Bake.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/core/Files.h"

namespace lark::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A checkout in which "shout" is made from the copy of a text, and one more file is copied.
class Baking : public testing::Test {
protected:
    Baking() {
        WriteBytes(mRoot / "content/word.txt", "lark");
        WriteBytes(mRoot / "content/other.txt", "wren");
        WriteBytes(mRoot / "code/Shout.cpp", "first");
    }
    ~Baking() override { fs::remove_all(mRoot); }

    Plan MakePlan() const {
        Plan plan(mRoot);
        plan.Add(
            {.name = "shout", .code = {"code"}, .needs = {"word"}, .outputs = {"shout"}, .run = [](JobOutput& out) {
                 out.Write("shout", ReadBytes(out.PathOf("word")) + "!");
             }});
        plan.AddCopy("content/word.txt", "word");
        plan.AddCopy("content/other.txt", "other");
        return plan;
    }

    // The process id keeps test processes running at once apart. Declared before mOptions, whose
    // initializer reads it.
    fs::path mRoot = fs::temp_directory_path() / ("larkspin-bake-" + std::to_string(getpid()));
    BakeOptions mOptions{.dataFolder = mRoot / "data", .threads = 4};
};

TEST_F(Baking, RemakesOnlyWhatAChangeReaches) {
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 3);
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 0);

    WriteBytes(mRoot / "content/word.txt", "spin");
    // The copy of the word and the shout made from it; the other copy is untouched.
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 2);
    EXPECT_EQ(ReadBytes(mRoot / "data/shout"), "spin!");

    WriteBytes(mRoot / "code/Shout.cpp", "second");
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 1);

    fs::remove(mRoot / "data/other");
    // A missing output is enough to run its job again, though no input changed.
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 1);
}

TEST_F(Baking, RemovesItsOwnStaleOutputsOnly) {
    Bake(MakePlan(), mOptions);
    WriteBytes(mRoot / "data/notes", "mine");
    Plan smaller(mRoot);
    smaller.AddCopy("content/word.txt", "word");
    // The smaller plan no longer makes "shout" and "other"; "notes" was never a bake's output, so
    // it stays.
    EXPECT_EQ(Bake(smaller, mOptions).removed, 2);
    EXPECT_FALSE(fs::exists(mRoot / "data/shout"));
    EXPECT_TRUE(fs::exists(mRoot / "data/notes"));
}

TEST_F(Baking, APartialBakeBringsItsNeedsAndFillsTheCache) {
    mOptions.cacheFolder = mRoot / "cache";
    mOptions.only = "shout";
    EXPECT_EQ(Bake(MakePlan(), mOptions).baked, 2);

    const auto report = Bake(MakePlan(), {.dataFolder = mRoot / "elsewhere", .cacheFolder = mRoot / "cache"});
    // The word and the shout were cached by the partial bake; "other" was left out of it, so it is
    // the one baked here.
    EXPECT_EQ(report.fromCache, 2);
    EXPECT_EQ(report.baked, 1);
    EXPECT_EQ(ReadBytes(mRoot / "elsewhere/shout"), "lark!");
}

TEST_F(Baking, AFailureNamesItsSourceAndHoldsBackOnlyWhatNeedsIt) {
    Plan plan = MakePlan();
    plan.Add({.name = "broken", .inputs = {"content/word.txt"}, .outputs = {"broken"}, .run = [](JobOutput& out) {
                  out.Write("broken", "half");
                  throw std::runtime_error("no such note");
              }});
    // Its body must never run, and it adds no error of its own: the list below holds just the one
    // from "broken".
    plan.Add({.name = "later", .needs = {"broken"}, .outputs = {"later"}, .run = [](JobOutput&) { FAIL(); }});
    const auto report = Bake(plan, mOptions);
    EXPECT_THAT(report.errors, ElementsAre("content/word.txt (broken): no such note"));
    EXPECT_EQ(report.baked, 3);
    EXPECT_FALSE(fs::exists(mRoot / "data/broken"));
    // The failed job is tried again, not taken as done.
    EXPECT_THAT(Bake(plan, mOptions).errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(Baking, RefusesUnsoundPlans) {
    Plan plan = MakePlan();
    EXPECT_THROW(plan.Add({.name = "twin", .outputs = {"word"}}), std::runtime_error);
    // A need may name an output not yet added, so this circle comes to light only in Bake, while a
    // doubled output already throws in Add.
    plan.Add({.name = "hen", .needs = {"egg"}, .outputs = {"hen"}});
    plan.Add({.name = "egg", .needs = {"hen"}, .outputs = {"egg"}});
    EXPECT_THROW(Bake(plan, mOptions), std::runtime_error);
}

}  // namespace
}  // namespace lark::bake
