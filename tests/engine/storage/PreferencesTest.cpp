/*
 * Tests that saved preferences survive restarts, crashes, damage and a full disk, and that
 * settings and dates are read as written. Most of it rests on a pair of values that carry the same
 * generation number: a test saves one generation, disturbs the next and asks which of them a
 * restart finds. An observer of the write steps slows, counts or ends a write at a chosen point.
 * What would end or block the test's own process runs in a forked child, which answers with its
 * exit status.
 */
#include "engine/storage/Preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <optional>
#include <thread>

#include "engine/base/DateTime.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/SaveFolder.h"
#include "engine/storage/Settings.h"
#include "support/DiskFull.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::TempDir;

class Save : public SceneTest {
protected:
    /// Two values that must always be seen together.
    static void Purchase(int generation) {
        // The same number goes in as an int and as text, so a save mixed from two generations
        // shows as a mismatch on reading.
        Preferences::SetInt("coins", generation);
        Preferences::SetString("sword", std::to_string(generation));
    }

    static void SaveGeneration(int generation) {
        Purchase(generation);
        ASSERT_TRUE(Preferences::Commit());
    }

    static int GenerationAfterRestart() {
        // Unload drops what is in memory, so the next read comes from disk. Changes not yet
        // written are written first, unless the disk refuses them. With no save at all, both
        // defaults agree on 0.
        Preferences::Unload();
        EXPECT_EQ(Preferences::GetString("sword", "0"), std::to_string(Preferences::GetInt("coins")));
        return Preferences::GetInt("coins");
    }

    /// The exit status of a child process.
    static int InAnotherProcess(const std::function<int()>& body) {
        const pid_t child = fork();
        // The child works on a copy of the memory, so its return value is all that comes back, and
        // a failed expectation inside it doesn't reach the parent. _exit skips the exit handlers
        // and static destructors inherited from the test program. A child ended by a signal gives
        // -1.
        if (child == 0) _exit(body());
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::filesystem::path file = SaveFolder::Path() / SaveFile::kCurrentName;
    const std::filesystem::path previous = SaveFolder::Path() / SaveFile::kPreviousName;
};

TEST_F(Save, KeepsEachKindOfValueAndTheDeviceId) {
    // The lamp character takes 3 bytes in UTF-8, and with the newline, the zero byte and the x
    // that makes 6. The length is given because the text would otherwise end at the zero byte.
    const std::string device = Preferences::DeviceId(), text("灯\n\0x", 6);
    Preferences::DeleteAll();
    Preferences::SetString("text", text);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 0.1f);
    Preferences::Unload();

    EXPECT_EQ(Preferences::GetString("text"), text);
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
    // A value of another kind counts as missing, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    EXPECT_EQ(Preferences::DeviceId(), device);
}

TEST_F(Save, ManyFlushesAreOneWriteAtTheEndOfTheFrame) {
    int writes = 0;
    Files::ObserveWrites([&](Files::WriteStep step) { writes += step == Files::WriteStep::Replaced; });
    for (int generation : {1, 2, 3}) {
        Purchase(generation);
        Preferences::Flush();
    }
    EXPECT_EQ(writes, 0);
    RunFrames(3);
    EXPECT_EQ(writes, 1);
    Files::ObserveWrites({});
}

/// A slow disk holds up no frame, whether a flush or the loss of the focus asks for the write, and the write holds the
/// save as the frame left it, whatever changes after.
TEST_F(Save, AFrameDoesNotWaitForItsWriteWhichKeepsTheFramesSave) {
    const std::pair<const char*, void (*)()> askers[] = {
        {"a flush", [] { Preferences::Flush(); }},
        {"losing the focus", [] { Input::Push({InputEvent::Kind::FocusLost}); }},
    };
    for (const auto& [what, ask] : askers) {
        SCOPED_TRACE(what);
        SaveGeneration(1);
        std::atomic<bool> isReleased = false;
        Files::ObserveWrites([&](Files::WriteStep step) {
            // Holds the write before its content is on disk. It gives up after 300 * 10 ms = 3
            // seconds, so a frame that did wait would fail the one second limit below instead of
            // hanging.
            for (int wait = 0; step == Files::WriteStep::Created && wait < 300 && !isReleased; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
        Purchase(2);
        ask();
        const auto start = std::chrono::steady_clock::now();
        World::Step(kFrame);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        Purchase(3);
        isReleased = true;
        // The observer refers to isReleased, so the write has to be over before this pass ends.
        Preferences::AwaitWrites();
        Files::ObserveWrites({});
        // Read straight from the file, because memory already holds 3.
        const auto written = SaveFile::Decode(*Files::Read(file));
        ASSERT_TRUE(written);
        EXPECT_EQ(written->values.at("coins"), SaveData::Value(2));
        EXPECT_EQ(written->values.at("sword"), SaveData::Value(std::string("2")));
        EXPECT_EQ(GenerationAfterRestart(), 3);
    }
}

/// What a hold keeps back is never written, not even by a commit, so forgetting it leaves the save as the last write
/// left it; a write on its way when the save is forgotten still lands.
TEST_F(Save, ForgettingTheSaveDropsWhatAHoldKeptBackButNotTheWriteOnItsWay) {
    SaveGeneration(1);
    Purchase(2);
    Preferences::Flush();
    Files::ObserveWrites([](Files::WriteStep step) {
        if (step == Files::WriteStep::Created) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    World::Step(kFrame);
    EXPECT_FALSE(Preferences::IsHeld());
    {
        // Holds nest: letting go of the inner one still leaves the save held. No frame runs
        // between the end of the outer one and Forget, so 3 has no chance to be written.
        std::optional<Preferences::Together> outer(std::in_place), inner(std::in_place);
        Purchase(3);
        Preferences::Flush();
        World::Step(kFrame);
        inner.reset();
        EXPECT_TRUE(Preferences::IsHeld());
    }
    EXPECT_FALSE(Preferences::IsHeld());
    Preferences::Forget();
    Files::ObserveWrites({});
    EXPECT_EQ(SaveFile::Decode(*Files::Read(file))->values.at("coins"), SaveData::Value(2));
    {
        const Preferences::Together hold;
        Purchase(4);
        // Commit reports success although the hold keeps 4 back.
        EXPECT_TRUE(Preferences::Commit());
    }
    Preferences::Forget();
    EXPECT_EQ(GenerationAfterRestart(), 2);
}

TEST_F(Save, ACrashAtAnyStepLeavesTheWholeOldOrTheWholeNewSave) {
    using enum Files::WriteStep;
    constexpr int kCrashed = 9;
    for (const Files::WriteStep fatal : {Created, Written, Synced, PreviousKept, Replaced}) {
        SaveGeneration(1);
        const int status = InAnotherProcess([fatal] {
            Files::ObserveWrites([fatal](Files::WriteStep step) {
                if (step == fatal) _exit(kCrashed);
            });
            SaveGeneration(2);
            return 0;
        });
        // A status of 0 would mean that the fatal step never came.
        EXPECT_EQ(status, kCrashed);
        // Once the new save is written whole, it is the one the next start takes, and the old one is kept behind it.
        EXPECT_EQ(GenerationAfterRestart(), fatal == Created ? 1 : 2) << static_cast<int>(fatal);
        if (fatal != Created) {
            EXPECT_EQ(SaveFile::Decode(*Files::Read(previous))->values.at("coins"), SaveData::Value(1));
        }
    }
}

TEST_F(Save, ALinkWhereTheSaveIsWrittenIsReplacedNotFollowed) {
    const auto outside = std::filesystem::path(TempDir()) / "outside-the-save-folder";
    Files::Write(outside, "not the game's");
    std::filesystem::create_symlink(outside, Files::TemporaryOf(file));
    SaveGeneration(1);
    EXPECT_EQ(GenerationAfterRestart(), 1);
    EXPECT_EQ(Files::Read(outside), "not the game's");

    const auto log = SaveFolder::Path() / "log.txt";
    std::filesystem::create_symlink(outside, log);
    EXPECT_FALSE(Files::Append(log, "line"));
    std::filesystem::remove(log);
    // A hard link looks like a plain file, so a check for symbolic links alone would let it
    // through. It needs both paths on one file system.
    std::filesystem::create_hard_link(outside, log);
    EXPECT_FALSE(Files::Append(log, "line"));
    EXPECT_EQ(Files::Read(outside), "not the game's");
    std::filesystem::remove(outside);
}

TEST_F(Save, ACutOrFlippedSaveIsSetAsideForThePreviousOne) {
    SaveGeneration(1);
    SaveGeneration(2);
    const std::string whole = *Files::Read(file);
    std::vector<std::string> damaged;
    // Tries each shorter length, from the empty file up, and one flipped bit in each byte.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        damaged.push_back(whole.substr(0, i));
        damaged.emplace_back(whole)[i] ^= 0x10;
    }
    for (const std::string& bytes : damaged) {
        Files::Remove(file);
        Files::Append(file, bytes);
        ASSERT_EQ(GenerationAfterRestart(), 1);
    }
    SaveGeneration(3);
    EXPECT_EQ(GenerationAfterRestart(), 3);
    // The files set aside are numbered from 1, so the second holds damaged[1], the save with its
    // first byte flipped.
    EXPECT_EQ(Files::Read(file.string() + ".damaged-2"), damaged[1]);
}

TEST_F(Save, AFullDiskIsReportedOnceLeavesTheOldSaveAndIsTriedUntilThereIsRoom) {
    SaveGeneration(1);
    const int status = InAnotherProcess([] {
        DiskFull disk;
        Purchase(2);
        Preferences::Flush();
        RunSeconds(3 * Preferences::kRetrySeconds);
        // Several retries have failed by now with a single fault. The restart loses generation 2,
        // which had no room, and finds 1. That is why 3 is bought before the disk is cleared, and
        // one retry period later it must be written.
        if (!Preferences::IsBehind() || TakeFaults().size() != 1 || GenerationAfterRestart() != 1) return 1;
        Purchase(3);
        Preferences::Flush();
        RunFrames();
        disk.Clear();
        RunSeconds(Preferences::kRetrySeconds + kFrame);
        return Preferences::IsBehind() ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GenerationAfterRestart(), 3);
}

TEST_F(Save, ASecondProcessCannotOpenTheFolder) {
    const auto shared = std::filesystem::path(TempDir()) / SaveFolder::Path().filename().concat("-shared");
    SaveFolder::Open(shared);
    const int status = InAnotherProcess([&] {
        try {
            SaveFolder::Open(shared);
        } catch (const std::runtime_error& error) {
            return Contains(error.what(), "in use") ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    SaveFolder::Close();
    std::filesystem::remove_all(shared);
}

TEST_F(Save, AnOptionWinsOverTheSettingsFile) {
    // Covers a comment line, both kinds of line ending, spaces around the sign and a value that
    // contains an equals sign itself, so the first one splits the line.
    Files::Write(SaveFolder::Path() / "settings.txt", "# servers\r\na = http://a/?x=1\r\nb=file\n");
    EXPECT_TRUE(Settings::Assign("b=option"));
    EXPECT_FALSE(Settings::Assign("b"));
    EXPECT_EQ(Settings::Get("a"), "http://a/?x=1");
    EXPECT_EQ(Settings::Get("b"), "option");
    EXPECT_EQ(Settings::Get("c"), "");
}

TEST_F(Save, StoredDatesReadBack) {
    // 2016 is a leap year, so an hour past 23:30 on the 28th is the 29th.
    WallClock::Set(DateTime(2016, 2, 28, 23, 30, 5));
    WallClock::Advance(TimeSpan::FromHours(1));
    const DateTime now = DateTime::Now();
    EXPECT_EQ(now.ToString(), "2016-02-29 00:30:05");
    EXPECT_EQ(now.Weekday(), DayOfWeek::Monday);
    // The text has no fractions of a second; the two are equal because the clock was set to a
    // whole one.
    EXPECT_EQ(DateTime::Parse(now.ToString()), now);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    for (const char* text : {"", "2015-02-29", "2016-03", "2016-03-05 24:00:00", "2016-03-05x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
