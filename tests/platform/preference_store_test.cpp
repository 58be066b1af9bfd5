/*
 * Checks that a preference store keeps what was flushed and nothing half-written, through full
 * disks, background writes, damaged files and killed processes. Most tests open a second store on
 * the same path, because only that shows what has reached the file rather than what the first
 * store holds in memory. The last tests fork a child that saves without end, kill it at shifting
 * moments and compare the file with what the child reported through a pipe.
 */
#include "platform/device/preference_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/scratch_folder.h"

namespace platform {
namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    ScratchFolder folder;
    // Built from the folder, which therefore has to be declared before it.
    std::string path = folder.File("prefs.db");
};

TEST_F(PreferenceStoreTest, KeepsWhatWasFlushedWithItsKind) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a". The quote and the SQL behind it must be stored as text, both as key and as value.
    const std::string awkward("a\0'); DROP TABLE prefs; --", 26);
    {
        PreferenceStore store(path);
        store.SetInt("int", -5);
        store.SetFloat("float", 1 / 3.0f);
        // A whole number saved as a float must come back as a float, just as the digits below must
        // stay a string.
        store.SetFloat("whole", 2);
        store.SetString("digits", "42");
        store.SetString(awkward, awkward);
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Flush());
        // The key is already in the file by now, so the deletion itself has to be committed.
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Flush());
        // Setting the value that is already stored changes nothing, so this flush adds no commit
        // and the count stays at 2.
        store.SetInt("int", -5);
        store.Flush();
        EXPECT_EQ(store.CommitCount(), 2);
        // Never flushed, so it must be gone when the store is opened again.
        store.SetInt("unflushed", 1);
    }
    EXPECT_FALSE(ReadFile(path + "-wal")) << "a closed store is one file";
    PreferenceStore store(path);
    const std::map<std::string, PreferenceStore::Value> expected = {
        {"int", -5}, {"float", 1 / 3.0f}, {"whole", 2.0f}, {"digits", "42"}, {awkward, awkward}};
    EXPECT_EQ(store.Entries(), expected);
    // A value of another kind isn't converted: the string "42" yields the given default.
    EXPECT_EQ(store.GetInt("digits", 7), 7);

    store.DeleteAll();
    // Set after the deletion and flushed with it, so this is the one entry left.
    store.SetInt("after", 1);
    store.Flush();
    EXPECT_EQ(PreferenceStore(path).Entries().size(), 1u);
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheOldStateAndTheNextFlushCatchesUp) {
    PreferenceStore store(path);
    store.SetInt("gold", 1);
    store.Flush();
    store.SetInt("gold", 2);
    // One mebibyte, far above the 64 KiB that a file may reach below.
    store.SetString("big", std::string(1 << 20, 'x'));

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, so the process can raise the limit
    // again.
    const rlimit small{64 << 10, limit.rlim_max};
    // The signal sent for crossing the limit would end the process by default. Ignored, it leaves
    // the write to fail with an error the store can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool flushed = store.Flush();
    // The limit holds for the whole process, so it is lifted before the checks, which may write
    // files of their own.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(flushed);
    // The small change failed along with the big one: a flush is stored whole or not at all.
    EXPECT_EQ(PreferenceStore(path).GetInt("gold"), 1);
    // The failed changes are still pending, so a flush without any new change writes them.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(path).Entries(), store.Entries());
}

TEST_F(PreferenceStoreTest, AWriteInTheBackgroundKeepsTheOrderOfChangesAndReportsItsFailure) {
    {
        PreferenceStore store(path);
        store.SetInt("gold", 1);
        store.FlushInBackground();
        // Changed while the first write is under way, so it goes with the next.
        store.SetInt("gold", 2);
        store.SetString("big", std::string(1 << 16, 'x'));
        store.FlushInBackground();
        // The two writes asked for before this still have to land, which is why the file is
        // expected to hold 2 and not 3.
        store.SimulateFullDisk(true);
        store.SetInt("gold", 3);
        store.FlushInBackground();
        while (store.FailureReason().empty()) store.Update();
        EXPECT_EQ(store.FailureReason(), "the disk is full");
        EXPECT_EQ(PreferenceStore(path).GetInt("gold"), 2);
        store.SimulateFullDisk(false);
        // The block ends while this write may still be under way, so closing the store has to see
        // it through.
        store.FlushInBackground();
    }
    const PreferenceStore reopened(path);
    EXPECT_EQ(reopened.GetInt("gold"), 3);
    EXPECT_EQ(reopened.GetString("big").size(), 1u << 16);
}

// Each write copies the long records into the memory of those the last one wrote, which may be longer or shorter.
TEST_F(PreferenceStoreTest, LongRecordsWrittenOneAfterAnotherInTheBackgroundAreStoredAsTheyStood) {
    PreferenceStore store(path);
    const std::size_t sizes[] = {40000, 25000, 60000, 17000, 100};
    for (std::size_t round = 0; round < std::size(sizes); ++round) {
        store.SetString("record", std::string(sizes[round], static_cast<char>('a' + round)));
        // Takes the next size in the list, so in the first round the two records are 40000 and
        // 25000 long, and in the last 100 and 40000.
        store.SetString("copy", std::string(sizes[(round + 1) % std::size(sizes)], static_cast<char>('A' + round)));
        store.FlushInBackground();
        // Follows the background write at once, so it must not return before that write's data is
        // in the file.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(path).Entries(), store.Entries()) << "after write " << round;
    }
}

TEST_F(PreferenceStoreTest, WhileFlushesAreHeldNothingIsWrittenInTheBackgroundEither) {
    PreferenceStore store(path);
    {
        const PreferenceStore::HeldFlushes held(store);
        store.SetInt("gold", 1);
        // Under the hold this must write nothing, or the count below would be 2.
        store.FlushInBackground();
        store.SetInt("gems", 1);
    }
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.CommitCount(), 1) << "what changed under the hold goes in one commit";
    EXPECT_EQ(PreferenceStore(path).GetInt("gold") + PreferenceStore(path).GetInt("gems"), 2);
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsKept) {
    std::map<std::string, std::string> kept;
    for (const bool cut : {false, true}) {
        {
            PreferenceStore store(path);
            store.SetString("record", std::string(50000, 'x'));
            store.Flush();
        }
        // The first round replaces the whole file, the second cuts it at 20000 bytes, well inside
        // the long record.
        const std::string damaged = cut ? ReadFile(path)->substr(0, 20000) : "This is not a database at all.";
        WriteFile(path, damaged);
        const PreferenceStore store(path);
        EXPECT_TRUE(store.Entries().empty());
        // Keyed by the copy's name: if the second copy took the name of the first, the map would
        // end up with one entry.
        kept[store.DamagedCopy()] = damaged;
    }
    EXPECT_EQ(kept.size(), 2u);
    for (const auto& [copy, content] : kept) EXPECT_EQ(ReadFile(copy), content);
}

/// A store backed up at a start, then saved once more: what the backup holds is the first generation.
void SaveTwiceWithABackupBetween(const std::string& path) {
    {
        PreferenceStore store(path);
        store.SetInt("generation", 1);
        store.SetString("record", std::string(50000, 'x'));
        store.Flush();
    }
    PreferenceStore store(path);
    // Taken before the next change, so the backup is one generation behind the file. A restore can
    // be told by its 1.
    store.KeepBackup();
    store.SetInt("generation", 2);
    store.Flush();
}

struct FileDamage {
    const char* name;
    std::string (*spoil)(std::string bytes);
};

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAndTheStoreComesBackFromItsBackup) {
    const FileDamage kDamages[] = {
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() / 3); }},
        {"cut to nothing", [](std::string) { return std::string(); }},
        {"scribbled over", [](std::string) { return std::string("This is not a database at all."); }},
    };
    for (const auto& [name, spoil] : kDamages) {
        SCOPED_TRACE(name);
        // Starts each kind of damage in an empty folder, so no backup or damaged copy from the
        // last one can help.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directory(folder.path);
        SaveTwiceWithABackupBetween(path);
        const std::string damaged = spoil(ReadFile(path).value());
        WriteFile(path, damaged);

        // A damaged file still counts as a store, even one cut to nothing.
        EXPECT_TRUE(PreferenceStore::Exists(path));
        {
            PreferenceStore store(path);
            EXPECT_TRUE(store.IsRestoredFromBackup());
            EXPECT_EQ(store.GetInt("generation"), 1);
            EXPECT_EQ(store.GetString("record").size(), 50000u);
            // The spoiled bytes are set aside unchanged before the restored store takes their
            // place.
            EXPECT_EQ(ReadFile(store.DamagedCopy()), damaged);
            store.SetInt("generation", 3);
            store.Flush();
        }
        const PreferenceStore reopened(path);
        // Once restored and saved, the main file is whole again and a later start doesn't go to
        // the backup.
        EXPECT_FALSE(reopened.IsRestoredFromBackup());
        EXPECT_EQ(reopened.GetInt("generation"), 3);
    }
}

TEST_F(PreferenceStoreTest, WithItsBackupDamagedTooTheStoreStartsEmpty) {
    SaveTwiceWithABackupBetween(path);
    const std::string backup = PreferenceStore::BackupPath(path);
    // Cuts the backup inside its data, so it exists but can't be used.
    WriteFile(backup, ReadFile(backup)->substr(0, 3000));
    WriteFile(path, "This is not a database at all.");
    const PreferenceStore store(path);
    EXPECT_FALSE(store.IsRestoredFromBackup());
    EXPECT_TRUE(store.Entries().empty());
    // The copy kept is that of the main file, not of the backup.
    EXPECT_EQ(ReadFile(store.DamagedCopy()), "This is not a database at all.");
}

// The records of a generation are saved in one flush, so finding two generations among them would
// show a torn write.
constexpr int kRecords = 6;

std::string Record(int generation) {
    // Length and letter both follow from the generation, so a reader can rebuild what it should
    // find: generation 8 gives 20000 + 1 * 9000 = 29000 times "i". Lengths run from 20000 to
    // 74000, so records both grow and shrink.
    return std::string(20000 + generation % 7 * 9000, static_cast<char>('a' + generation % 26));
}

/// Saves one generation after another, and reports each through the pipe once it is committed.
[[noreturn]] void FlushForEver(const std::string& path, Durability durability, int pipe) {
    PreferenceStore store(path, durability);
    // Goes on from what the file holds, so the numbers keep rising from one child to the next.
    for (int generation = store.GetInt("generation") + 1;; ++generation) {
        store.SetInt("generation", generation);
        for (int i = 0; i < kRecords; ++i) store.SetString(std::to_string(i), Record(generation));
        // The report follows the flush, so a number in the pipe is surely committed. _exit leaves
        // without running the exit handlers copied from the test process.
        if (!store.Flush() || write(pipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, KilledDuringFlushesItReopensAsTheOldOrTheNewState) {
    int committed = 0;
    for (int round = 0; round < 60; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Every third round uses the cached mode. A kill ends the process but not the system,
        // which keeps what was already written, so both modes must pass the same checks.
        if (child == 0) FlushForEver(path, round % 3 == 2 ? Durability::Cached : Durability::OnDisk, ends[1]);
        // While the parent holds this end open, the pipe never reports its end, and the loop that
        // drains it after the kill would wait for ever.
        close(ends[1]);
        // The first rounds aim at the making of the file; the rest wait until the child is surely flushing.
        const bool isFlushing = round < 10 || read(ends[0], &committed, sizeof committed) > 0;
        // Moves the kill through the work in steps of 373 microseconds, wrapping at 4000: round 11
        // waits 4103 - 4000 = 103.
        usleep(round * 373 % 4000);
        kill(child, SIGKILL);
        // The child must be gone before its file is opened here.
        waitpid(child, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);
        // Checked only now, so that a failure leaves no child running.
        ASSERT_TRUE(isFlushing);

        const PreferenceStore store(path);
        const int generation = store.GetInt("generation");
        ASSERT_EQ(store.DamagedCopy(), "");
        // With 12 as the last report, the file may hold 13, if the kill fell after the commit but
        // before its report.
        ASSERT_THAT(generation, testing::AnyOf(committed, committed + 1));
        for (int i = 0; i < kRecords; ++i) {
            // Generation 0 means that nothing was saved yet, and then the records must be missing
            // too.
            ASSERT_TRUE(store.GetString(std::to_string(i)) == (generation > 0 ? Record(generation) : ""));
        }
        // Takes over a generation that was committed but not reported, since the next child counts
        // on from it.
        committed = generation;
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

/// Makes one generation after another, each flushed, read again at a start and backed up, and reports each through
/// the pipe once its backup is in place.
[[noreturn]] void BackUpForEver(const std::string& path, Durability durability, int pipe) {
    // This store lives only for the reading and is closed before the loop opens the next.
    for (int generation = PreferenceStore(path, durability).GetInt("generation") + 1;; ++generation) {
        {
            PreferenceStore store(path, durability);
            store.SetInt("generation", generation);
            for (int i = 0; i < kRecords; ++i) store.SetString(std::to_string(i), Record(generation));
            if (!store.Flush()) _exit(1);
        }
        // Without the spare threads, which a forked process doesn't have.
        if (!PreferenceStore(path, durability).BackupWriter()().empty()) _exit(1);
        // Sent only after the backup succeeded, so the parent can expect at least this generation
        // in it.
        if (write(pipe, &generation, sizeof generation) < 0) _exit(1);
    }
}

TEST_F(PreferenceStoreTest, KilledWhileBackingUpItLeavesTheOldBackupOrTheNewOne) {
    const std::string backup = PreferenceStore::BackupPath(path);
    int backedUp = 0;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BackUpForEver(path, round % 3 == 2 ? Durability::Cached : Durability::OnDisk, ends[1]);
        close(ends[1]);
        const bool isBackingUp = round < 5 || read(ends[0], &backedUp, sizeof backedUp) > 0;
        usleep(round * 373 % 6000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &backedUp, sizeof backedUp) > 0) continue;
        close(ends[0]);
        ASSERT_TRUE(isBackingUp);

        // Opened under another name, so that nothing of the store's own is touched.
        const std::string opened = folder.File("opened.db");
        // An early kill may come before any backup exists. The store then opens empty and counts
        // as generation 0.
        if (const auto bytes = ReadFile(backup)) WriteFile(opened, *bytes);
        const PreferenceStore store(opened, Durability::Cached);
        const int generation = store.GetInt("generation");
        ASSERT_EQ(store.DamagedCopy(), "");
        // A kill between a flush and its backup leaves the store a generation ahead, which the next backup skips.
        ASSERT_GE(generation, backedUp);
        // A backup is made from the saved store, so it can lag behind it but never be ahead.
        ASSERT_LE(generation, PreferenceStore(path).GetInt("generation"));
        for (int i = 0; i < kRecords; ++i) {
            ASSERT_TRUE(store.GetString(std::to_string(i)) == (generation > 0 ? Record(generation) : ""));
        }
        backedUp = generation;
        // Removes the copy, so a round that finds no backup can't read the one from the round
        // before.
        std::filesystem::remove(opened);
    }
}

}  // namespace
}  // namespace platform
