/*
 * Tests that preferences survive restarts, damaged files, failing disks and a killed process. Each
 * test works in its own temporary folder and collects the log in a list, because how often a
 * problem is reported is part of what is checked. A save goes through a draft file, and the copy
 * it replaces is kept as the previous one. The tests spoil one of these three paths and then read
 * the folder with a new store.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/SafeFile.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    void SaveLevel(int level) const {
        PreferenceStore store(folder.path());
        store.SetInt("level", level);
        // The store goes away right after this, and callers count on the save being on disk by
        // then.
        store.Save();
    }

    // Declared first because the paths below are built from it.
    Pelmo::Tests::TempFolder folder;
    const fs::path file = folder / PreferenceStore::kFileName;
    const fs::path draft = file.string() + ".new";
    const fs::path previous = folder / PreferenceStore::kPreviousFileName;
    std::vector<std::string> logged;
    // Declared after the list it writes to, so it is destroyed first and cannot log into a list
    // that is gone.
    Log::Redirect redirect{[this](Log::Level, std::string_view text) { logged.emplace_back(text); }};
};

TEST_F(PreferenceStoreTest, TheNewestValuesOutliveTheStoreInAFolderItMakes) {
    {
        PreferenceStore store(folder / "new/folder");
        store.SetInt("mode", -1);
        store.SetString("text", "{\"a\":\"é\n\"}");
        // Many saves in quick succession; whichever of them reach the disk, the last values have
        // to win.
        for (int step = 0; step <= 100; ++step) {
            store.SetFloat("volume", static_cast<float>(step) * 0.003f);
            store.Save();
        }
    }
    const PreferenceStore store(folder / "new/folder");
    EXPECT_EQ(store.GetInt("mode"), -1);
    // Compared exactly, so the written number must read back as the very same float.
    EXPECT_EQ(store.GetFloat("volume"), 100.0f * 0.003f);
    EXPECT_EQ(store.GetString("text"), "{\"a\":\"é\n\"}");
    EXPECT_EQ(store.GetInt("absent", 7), 7);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PreferenceStoreTest, ValuesOfTheWrongKindAreLoggedOnceAndKept) {
    std::ofstream(file) << R"({"text": "loud", "huge": 1e300, "long": 99999999999, "list": [1]})";
    PreferenceStore store(folder.path());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(store.GetFloat("text", 1.0f), 1.0f);
        EXPECT_EQ(store.GetFloat("huge", 1.0f), 1.0f);
        EXPECT_EQ(store.GetInt("long", -1), -1);
        EXPECT_EQ(store.GetString("list"), "");
        store.SetFloat("nan", std::nanf(""));
    }
    // Five keys are misused in two rounds, and each is logged only the first time.
    EXPECT_EQ(logged.size(), 5U);
    store.Save();
    ASSERT_TRUE(store.Flush());
    // Asking for a value as the wrong kind must not replace it, even when the store is saved
    // afterwards.
    EXPECT_EQ(PreferenceStore(folder.path()).GetString("text"), "loud");
    EXPECT_FALSE(store.HasKey("nan"));
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsSetAsideAndThePreviousCopyUsed) {
    int number = 0;
    // In turn: text cut short, an empty file, valid JSON that is not an object, and nesting deep
    // enough to exhaust the stack of a plainly recursive parser.
    for (const std::string& damage : {std::string(R"({"level": 2, "vol)"), std::string(), std::string("[2]"),
                                      "{\"a\":" + std::string(100000, '[')}) {
        SaveLevel(1);
        // The second save turns level 1 into the previous copy, which is what the store has to
        // fall back to.
        SaveLevel(2);
        std::ofstream(file) << damage;
        logged.clear();
        EXPECT_EQ(PreferenceStore(folder.path()).GetInt("level"), 1);
        EXPECT_EQ(logged.size(), 1U);
        SaveLevel(3);
        // The number goes up each round, so files set aside earlier are not overwritten, and the
        // damaged bytes are kept as they were.
        EXPECT_EQ(ReadFileIfPresent(fmt::format("{}.unreadable-{}", file.string(), ++number)), damage);
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeOpenedIsNotTakenForAMissingOne) {
    // A link to itself exists but fails to open, with an error other than the one for a missing
    // file.
    fs::create_symlink(file, file);
    SaveLevel(1);
    EXPECT_EQ(logged.size(), 1U);
    EXPECT_TRUE(fs::is_symlink(file.string() + ".unreadable-1"));
}

TEST_F(PreferenceStoreTest, AFailedStepIsReportedOnceAndLeavesTheOldFileWhole) {
    // Each entry pairs words expected in the log with a way to make that step fail. A directory
    // cannot be opened for writing, /dev/full refuses the data, /dev/null takes it but cannot be
    // synced, and a directory with something in it cannot be replaced by a file.
    const std::vector<std::pair<std::string, std::function<void()>>> faults = {
        {"cannot open", [&] { fs::create_directory(draft); }},
        {"cannot write", [&] { fs::create_symlink("/dev/full", draft); }},
        {"cannot sync", [&] { fs::create_symlink("/dev/null", draft); }},
        {"cannot keep", [&] { fs::remove(previous), fs::create_directories(previous / "in the way"); }},
    };
    for (const auto& [step, cause] : faults) {
        SaveLevel(1);
        logged.clear();
        PreferenceStore store(folder.path());
        store.SetInt("level", 2);
        // The same failure twice in a row must be logged once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            cause();
            store.Save();
            EXPECT_FALSE(store.Flush()) << step;
            fs::remove_all(draft);
            fs::remove_all(previous);
        }
        ASSERT_EQ(logged.size(), 1U) << step;
        EXPECT_NE(logged[0].find(step), std::string::npos) << logged[0];
        EXPECT_EQ(PreferenceStore(folder.path()).GetInt("level"), 1) << step;

        // No value is set again here, so after a failed save the store must still know that it has
        // something to write.
        store.Save();
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(folder.path()).GetInt("level"), 2) << step;
    }
}

TEST_F(PreferenceStoreTest, AFailedRenameIsAnErrorAndLeavesNoDraft) {
    // A directory that is not empty cannot be replaced by a rename, so everything up to that last
    // step succeeds.
    fs::create_directories(file / "in the way");
    EXPECT_THROW(ReplaceFile(file, "text"), FileError);
    EXPECT_TRUE(fs::exists(file / "in the way"));
    EXPECT_FALSE(fs::exists(draft));
}

/// Saves level after level, each with a long text that matches it, and reports each finished save on the pipe.
[[noreturn]] void SaveForEver(const fs::path& folder, int pipe) {
    PreferenceStore store(folder);
    // Goes on from the level found on disk, so the numbers keep rising from one round to the next.
    for (int level = store.GetInt("level") + 1;; ++level) {
        store.SetInt("level", level);
        store.SetString("filler", std::string(50000, 'x') + std::to_string(level));
        store.Save();
        // A level is reported only once it is flushed. The _exit leaves without running exit
        // handlers that the child has copied from the test process.
        if (!store.Flush() || write(pipe, &level, sizeof level) < 0) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, AProcessKilledWhileSavingLeavesACompleteSave) {
    RandomGenerator random(5);
    for (int round = 0; round < 60; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForEver(folder.path(), ends[1]);
        // While the parent holds a writing end, reading would not come to an end after the child's
        // death.
        close(ends[1]);

        int finished = 0;
        const auto readReport = [&] { return read(ends[0], &finished, sizeof finished) == sizeof finished; };
        // Waits for one finished save, so that the kill cannot come before there is anything to
        // find.
        EXPECT_TRUE(readReport());
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 5000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Empties the pipe, which leaves the last reported level in the variable; a read at the
        // end of the pipe does not change it.
        while (readReport()) {
        }
        close(ends[0]);

        const PreferenceStore store(folder.path());
        const int level = store.GetInt("level");
        // The kill may fall between a finished save and its report. After a report of 41 the file
        // can therefore hold 41 or 42, but nothing older.
        EXPECT_TRUE(level == finished || level == finished + 1) << level << " after " << finished;
        // Level and filler must come from the same save. The x keeps a filler ending in 112 from
        // passing for level 12.
        EXPECT_TRUE(store.GetString("filler").ends_with("x" + std::to_string(level)));
        ASSERT_TRUE(logged.empty()) << logged[0];
    }
}

}
}
