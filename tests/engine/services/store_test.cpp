/*
 * Checks that Store keeps its entries on disk through restarts, kills, damage and a full disk.
 * Writes gather in memory and are saved together by a frame, a pause or the teardown. A folder
 * admits one Store at a time, so the tests close one, by a scope or a temporary, before they open
 * the next. Crashes are real: a forked child writes and is killed.
 */
#include "engine/services/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/random.h"
#include "tests/engine/services/scratch_folder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class SavesOnNotices : public Component {
    void OnAppPause(bool) override { Saved().SetInt("paused", 1); }
    void OnDestroy() override { Saved().SetInt("destroyed", 1); }
};

/// Runs the function in a process of its own, which ends without any clean-up.
template <class Function>
pid_t Spawn(Function function) {
    const pid_t child = fork();
    if (child != 0) return child;
    // Leaves without destructors or exit handlers, so the child neither saves by accident nor runs
    // the remaining tests. The status is 1 if the function threw.
    _exit(MessageOf(function).empty() ? 0 : 1);
}

int StatusOf(pid_t child) {
    int status = 0;
    // Waits until the child has ended, so its hold on the folder is gone too.
    waitpid(child, &status, 0);
    return status;
}

TEST(Store, EachKindOfAKeyIsKeptApartAcrossRuns) {
    const ScratchFolder folder;
    // A quote that would end an SQL text, a zero byte and a byte that is not UTF-8; the length of
    // 25 keeps the zero inside.
    const std::string awkward("'); DROP TABLE entries;\0\xff", 25);
    {
        World world;
        Store& store = World::Use<Store>(folder.File("new/data"));
        store.SetInt("best", -7);
        store.SetString("best", "012");
        store.SetFloat("speed", 0.1f);
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
        store.SetInt("gone", 1);
        store.SetFloat("gone", 1);
        // Saves "gone" first, so that the deletion has to remove it from the disk, for both of its
        // kinds.
        world.RunFrame();
        store.DeleteKey("gone");
    }
    {
        Store store(folder.File("new/data"));
        EXPECT_EQ(store.GetInt("best"), -7);
        EXPECT_EQ(store.GetString("best"), "012");
        // The key exists as a whole number and as a text but not as a float, so the default comes
        // back.
        EXPECT_EQ(store.GetFloat("best", 5), 5);
        EXPECT_EQ(store.GetFloat("speed"), 0.1f);
        EXPECT_EQ(store.GetString(awkward), awkward);
        EXPECT_EQ(store.GetString("empty", "absent"), "");
        EXPECT_FALSE(store.HasKey("gone"));
        store.DeleteAll();
        store.SetInt("speed", 1);
    }
    const Store store(folder.File("new/data"));
    EXPECT_THAT(store.Keys(), ElementsAre("speed"));
    EXPECT_FALSE(store.FindFloat("speed"));
}

TEST(Store, WritesOfThePauseNoticeAndOfTheLastTeardownAreKept) {
    const ScratchFolder folder;
    const auto start = [&] {
        World::Use<Store>(folder.path);
        Node::Create("Saver").Add<SavesOnNotices>();
    };
    StatusOf(Spawn([&] {
        World world;
        start();
        world.NotifyPause(true);
        // No frame runs after the notice, so the pause itself must have saved, including what the
        // component wrote during it. The kill lets no OnDestroy run, hence "paused" alone.
        raise(SIGKILL);
    }));
    EXPECT_THAT(Store(folder.path).Keys(), ElementsAre("paused"));
    {
        const World world;
        start();
    }
    EXPECT_THAT(Store(folder.path).Keys(), ElementsAre("destroyed", "paused"));
}

TEST(Store, AWriterKilledAtAnyMomentLeavesWholeFrames) {
    constexpr int kKeys = 20;
    const auto textOf = [](int frame) { return std::string(3000, 'x') + std::to_string(frame); };
    const ScratchFolder folder;
    Random random(1);
    int frame = 0;
    // On a busy machine a writer may be killed before its first frame, so go on until enough have written.
    for (int roundsWithWrites = 0; roundsWithWrites < 25;) {
        int finishedFrames[2];
        ASSERT_EQ(pipe(finishedFrames), 0);
        const pid_t writer = Spawn([&] {
            World world;
            Store& store = World::Use<Store>(folder.path);
            // Goes on from the frame the last writer saved, so the numbers keep rising from round
            // to round.
            for (int next = store.GetInt("frame") + 1;; ++next) {
                store.SetInt("frame", next);
                for (int key = 0; key < kKeys; ++key) store.SetString(std::to_string(key), textOf(next));
                world.RunFrame();
                // Reported after the frame has saved, so a number in the pipe stands for a frame
                // that must be on the disk.
                if (write(finishedFrames[1], &next, sizeof next) < 0) return;
            }
        });
        // With this end left open in the parent, the read below would never see the end of the
        // pipe.
        close(finishedFrames[1]);
        usleep(random.Range(0, 60'000));
        kill(writer, SIGKILL);
        // A writer that stopped through an error would have exited by itself, not by the signal.
        ASSERT_TRUE(WIFSIGNALED(StatusOf(writer)));
        int finished = frame;
        while (read(finishedFrames[0], &finished, sizeof finished) > 0) {
        }
        close(finishedFrames[0]);
        if (finished > frame) ++roundsWithWrites;

        const Store store(folder.path);
        ASSERT_EQ(store.Notice(), "");
        frame = store.GetInt("frame");
        // The kill can fall between saving a frame and reporting it: if 7 was the last number
        // read, the store may hold 7 or 8.
        ASSERT_THAT(frame, testing::AnyOf(finished, finished + 1));
        // The 20 texts belong to the same frame as the number. With nothing saved yet, frame is 0
        // and the default fits.
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.GetString(std::to_string(key), textOf(0)), textOf(frame));
    }
}

TEST(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    const ScratchFolder folder;
    // The temporary store closes at the end of the statement, so the file is complete when it is
    // read.
    Store(folder.path).SetString("long", std::string(50'000, 'x'));
    const std::string sound = folder.Read("store.db");
    // Not a database at all, a file cut in half, and one with 4096 bytes overwritten in its
    // middle. The names count up, as a copy set aside earlier must stay.
    const std::pair<std::string, std::string> cases[] = {
        {"store.db.damaged", std::string(5000, '?')},
        {"store.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"store.db.damaged-3", std::string(sound).replace(4096, 4096, 4096, '\xff')},
    };
    for (const auto& [aside, bytes] : cases) {
        folder.Write("store.db", bytes);
        {
            Store store(folder.path);
            EXPECT_THAT(store.Notice(), AllOf(HasSubstr("damaged ("), HasSubstr(folder.File(aside))));
            EXPECT_THAT(store.Keys(), ElementsAre());
            store.SetInt("fresh", 1);
        }
        EXPECT_EQ(Store(folder.path).GetInt("fresh"), 1);
    }
    for (const auto& [aside, bytes] : cases) EXPECT_TRUE(folder.Read(aside) == bytes) << aside;
}

TEST(Store, AFolderInUseOrUnwritableIsRefusedByName) {
    const ScratchFolder folder;
    const Store first(folder.path);
    EXPECT_THAT(MessageOf([&] { Store second(folder.path); }),
                AllOf(HasSubstr("another copy"), HasSubstr(folder.path)));

    // Permissions would not stop a test that runs as root.
    std::filesystem::create_directories(folder.File("taken/store.db"));
    // A folder below a plain file, one where the system lets nobody create files, and one where a
    // folder has the database's name.
    for (const std::string& path : {folder.Write("file", "") + "/data", std::string("/proc"), folder.File("taken")}) {
        EXPECT_THAT(MessageOf([&] { Store store(path); }), HasSubstr(path + " cannot be written"));
    }
}

TEST(Store, AFullDiskIsReportedOnceAndTheWritesFollowWhenThereIsRoom) {
    const ScratchFolder folder;
    {
        World world;
        World::Use<Store>(folder.path).SetString("long", std::string(500'000, 'x'));
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers the soft limit alone; the hard one stays, so the usual value can be restored.
        const rlimit tight{100'000, usual.rlim_max};
        // Going over the limit raises this signal, which would end the process; ignored, it lets
        // the write fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tight);
        world.RunFor(0.1f);
        setrlimit(RLIMIT_FSIZE, &usual);
        // The text is still held in memory, and the teardown at the end of this scope saves it.
        EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("cannot be saved")));
    }
    EXPECT_EQ(Store(folder.path).GetString("long").size(), 500'000u);
}

}  // namespace
