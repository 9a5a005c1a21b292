/*
 * Checks that progress written through `Store` outlives restarts, kills, damaged or missing files,
 * a full disk and a read-only folder. The tests write keys, end the application in one of two ways
 * and read the keys back after a restart. `Close` quits first, while `KillAndRestart` drops the
 * application without quitting, so whatever is found afterwards must have been saved earlier.
 * Faults are made on the real file system, and a log listener gathers the warnings they cause.
 */
#include "engine/storage/Store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <mutex>
#include <random>
#include <thread>

#include "engine/storage/ProgressFile.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class StoreTest : public EngineTest {
 protected:
  fs::path File() const { return options.dataFolder / ProgressFile::FILE_NAME; }
  fs::path Backup() const { return options.dataFolder / ProgressFile::BACKUP_NAME; }

  void Close() {
    application->Quit();
    application.reset();
  }
  void KillAndRestart() {
    application.reset();
    Restart();
  }

  /// Launches the game in a process of its own, which exits with 0 if `play` returns true.
  pid_t PlayInChild(const std::function<bool()>& play) {
    const pid_t child = fork();
    if (child != 0) return child;
    // _exit skips the exit handlers and static destructors that the child copied from its parent.
    // The inner call ends the child as soon as `play` returns, so the outer one is reached only if
    // `play` did not return normally.
    _exit(Guarded({}, [&] { _exit(play() ? 0 : 1); }) ? 0 : 2);
  }
  /// Until the end of the test, with RLIMIT_FSIZE at 0, or until `Free` is called.
  static void FillTheDisk() {
    getrlimit(RLIMIT_FSIZE, &Room());
    // Only the soft limit drops to 0. The hard one stays, because an unprivileged process could
    // not raise it again.
    const rlimit noRoom{0, Room().rlim_max};
    // By default this signal ends the process at a write past the limit; when ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &noRoom);
  }
  static void FreeTheDisk() { setrlimit(RLIMIT_FSIZE, &Room()); }
  static rlimit& Room() {
    static rlimit room{};
    return room;
  }

  void TearDown() override {
    // The limit holds for the whole process, so one left in place would reach the tests that
    // follow. A hard limit of 0 here means that `FillTheDisk` has not run.
    if (Room().rlim_max != 0) FreeTheDisk();
    EngineTest::TearDown();
  }

  // Leaves the list empty, so a later call gives only the warnings logged since.
  std::vector<std::string> TakeWarnings() {
    const std::lock_guard lock(warningsMutex);
    return std::exchange(warnings, {});
  }

  std::mutex warningsMutex;
  std::vector<std::string> warnings;
  // Declared after the mutex and the list that it uses, so it is destroyed before them.
  LogListener warningListener{[this](LogLevel level, std::string_view message) {
    const std::lock_guard lock(warningsMutex);
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  }};

  // Gives the raw wait status, which is 0 only for an exit with 0. If waitpid fails it stays -1,
  // which counts neither as that nor as death by a signal.
  static int StatusOf(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }
};

TEST_F(StoreTest, KeepsKindsApartAcrossARestart) {
  // The explicit length keeps the text after the null character, which would otherwise end the
  // string at "12".
  const std::string awkward("12\0'); DROP TABLE prefs; --", 27);
  Store::SetInt("int", 7);
  Store::SetFloat("float", 2);
  Store::SetString("text", awkward);
  Store::SetString("empty", "");
  Store::SetInt("changes kind", 1);
  Store::SetInt("deleted", 1);
  // Saves the first values, so that the change of kind and the deletion below act on entries
  // already stored.
  RunFrames();
  Store::SetFloat("changes kind", 1);
  Store::DeleteKey("deleted");
  Restart();

  EXPECT_THAT(Store::Keys(), ElementsAre("changes kind", "empty", "float", "int", "text"));
  EXPECT_EQ(Store::GetInt("int"), 7);
  EXPECT_EQ(Store::GetFloat("float"), 2);
  EXPECT_EQ(Store::GetString("text"), awkward);
  EXPECT_EQ(Store::GetString("empty", "fallback"), "");
  // A value is found only as the kind last written: asking for another kind gives the fallback,
  // with no conversion.
  EXPECT_EQ(Store::GetFloat("int", -1), -1);
  EXPECT_EQ(Store::GetInt("changes kind", -1), -1);

  Store::DeleteAll();
  Restart();
  EXPECT_TRUE(Store::Keys().empty());
}

TEST_F(StoreTest, CommitsAtTheEndOfAFrameAndAtAPauseButNotOnAFlush) {
  Store::SetInt("by frame", 1);
  RunFrames();
  Store::SetInt("by flush", 1);
  Store::Flush();
  // Nothing has ended the frame since "by flush" was set, so that key is lost here.
  KillAndRestart();
  Store::SetInt("by pause", 1);
  application->SetPaused(true);
  KillAndRestart();

  EXPECT_THAT(Store::Keys(), ElementsAre("by frame", "by pause"));
}

TEST_F(StoreTest, AKillAtAnyMomentNeverSeparatesTheWritesOfOneFrame) {
  constexpr int TOTAL = 1'000'000;
  Store::SetInt("purse", TOTAL);
  std::mt19937 random(1);

  for (int round = 0; round < 40; round++) {
    // The parent must let go of the file first, since a second copy on the same folder refuses to
    // start.
    Close();
    const pid_t child = PlayInChild([this] {
      Restart();
      for (int frame = 1;; frame++) {
        Store::SetInt("purse", Store::GetInt("purse") - 1);
        // Falls between the two halves of a transfer. If a flush committed, a kill just after it
        // would leave the sum one short.
        if (frame % 7 == 0) Store::Flush();
        Store::SetInt("bank", Store::GetInt("bank") + 1);
        if (frame % 50 == 0) Restart();
        RunFrames();
      }
      return false;
    });
    // Waits between 0 and 59,999 microseconds, so kills land during start-up as well as during
    // play.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 60'000));
    kill(child, SIGKILL);
    // Also waits until the child is gone, so that its hold on the file has ended before the parent
    // opens it.
    ASSERT_TRUE(WIFSIGNALED(StatusOf(child))) << "the child ended by itself";

    Restart();
    ASSERT_EQ(Store::GetInt("purse") + Store::GetInt("bank"), TOTAL) << "round " << round;
  }
  // Without this the sums would hold even if no child had ever saved a frame.
  EXPECT_GT(Store::GetInt("bank"), 0);
  EXPECT_FALSE(fs::exists(File().string() + ".damaged-1"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndItsBackupUsed) {
  const struct {
    const char* name;
    // Gets the sound file's bytes and returns the damaged ones. The overwritten page covers bytes
    // 4096 to 8191, so the sound file must be at least 4096 bytes long.
    std::string (*damage)(std::string sound);
    bool isBackupDamaged;
  } cases[] = {
      {"garbage", [](std::string) { return std::string(9000, 'x'); }, false},
      {"empty", [](std::string) { return std::string(); }, false},
      {"cut short", [](std::string sound) { return sound.substr(0, 5000); }, false},
      {"a page overwritten", [](std::string sound) { return sound.replace(4096, 4096, 4096, '\xff'); },
       false},
      {"the backup too", [](std::string) { return std::string("garbage"); }, true},
  };
  int number = 0;
  for (const auto& [name, damage, isBackupDamaged] : cases) {
    SCOPED_TRACE(name);
    // A new level for each case tells this round's backup from an older one. The same number names
    // the file set aside, from .damaged-1 to .damaged-5.
    Store::SetInt("level", ++number);
    Close();
    const std::string damaged = damage(ReadWholeFile(File()));
    // The temporary stream closes at the end of the statement, so the damage is on disk before the
    // restart.
    std::ofstream(File()) << damaged;
    if (isBackupDamaged) std::ofstream(Backup()) << damaged;

    Restart();
    EXPECT_EQ(Store::GetInt("level"), isBackupDamaged ? 0 : number);
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.damaged-{}", File().string(), number)), damaged);
    Store::SetInt("afterwards", number);
    Restart();
    EXPECT_EQ(Store::GetInt("afterwards"), number);
  }
}

TEST_F(StoreTest, AMissingFileIsTakenFromItsBackupAndADamagedBackupIsKeptAside) {
  Store::SetInt("level", 3);
  application->SetPaused(true);
  Close();
  fs::remove(File());

  Restart();
  EXPECT_EQ(Store::GetInt("level"), 3);
  // Taking the warnings here leaves the last check of the test with only those of the second half.
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("missing")));
  application->SetPaused(true);
  EXPECT_EQ(Store::GetInt("level"), 3);

  // A new player's first pause must not write over what might still be mended.
  Close();
  fs::remove(File());
  std::ofstream(Backup()) << "garbage";
  Restart();
  EXPECT_FALSE(Store::HasKey("level"));
  Store::SetInt("level", 1);
  application->SetPaused(true);
  EXPECT_EQ(ReadWholeFile(Backup().string() + ".damaged-1"), "garbage");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("backup is damaged")));
}

TEST_F(StoreTest, AFullDiskAtTheStartGivesTheProgressAndSavesItOnceThereIsRoom) {
  Store::SetInt("level", 3);
  Close();
  FillTheDisk();
  Restart();
  Tracked owner;
  std::vector<bool> saving;
  // Subscribed after the restart, so the list below holds just the two changes: saving stops, then
  // resumes.
  Store::OnSavingChanged.Subscribe(owner, [&](bool isSaving) { saving.push_back(isSaving); });
  EXPECT_EQ(Store::GetInt("level"), 3);
  Store::SetInt("level", 4);
  RunSeconds(3);
  EXPECT_FALSE(Store::IsSaving());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));

  FreeTheDisk();
  RunSeconds(2);
  EXPECT_TRUE(Store::IsSaving());
  // There is no quit that could save level 4, so the retry must already have done it.
  KillAndRestart();
  EXPECT_EQ(Store::GetInt("level"), 4);
  EXPECT_THAT(saving, ElementsAre(false, true));
}

TEST_F(StoreTest, ABackupThatCannotBeWrittenIsNamedAsSuchAndTriedAgainAtTheNextPauseOnly) {
  // A directory that is not empty cannot be replaced by a file, and this holds for root too.
  fs::create_directories(Backup() / "in the way");
  Tracked owner;
  std::vector<bool> saving;
  Store::OnSavingChanged.Subscribe(owner, [&](bool isSaving) { saving.push_back(isSaving); });
  for (int pause = 1; pause <= 3; pause++) {
    Store::SetInt("level", pause);
    application->SetPaused(true);
    application->SetPaused(false);
    RunSeconds(3);
  }
  // Three pauses meet the same obstacle, yet one warning is logged, and the main file goes on
  // being saved.
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("its backup cannot be written")));
  EXPECT_TRUE(Store::IsSaving());
  EXPECT_THAT(saving, ::testing::IsEmpty());
  KillAndRestart();
  EXPECT_EQ(Store::GetInt("level"), 3);
}

TEST_F(StoreTest, AFailingDiskIsLoggedOnceAndTriedAgain) {
  Store::SetInt("before", 1);
  RunFrames();

  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  const rlimit noRoom{0, room.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &noRoom);
  Store::SetInt("during", 2);
  RunSeconds(5);
  setrlimit(RLIMIT_FSIZE, &room);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));

  // "during" is not set again, so the failed write must have been kept for the retry.
  RunSeconds(2);
  KillAndRestart();
  EXPECT_THAT(Store::Keys(), ElementsAre("before", "during"));
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsProgress) {
  Store::SetInt("level", 3);
  Close();
  const std::string saved = ReadWholeFile(File());
  const auto readOnly = static_cast<fs::perms>(0555);
  for (const fs::path& path : {File(), Backup(), options.dataFolder, folder}) fs::permissions(path, readOnly);

  const pid_t child = PlayInChild([this] {
    application.emplace(options);
    // Permissions do not hold for root.
    constexpr uid_t NOBODY = 65534;
    // Done in the child only, because a process that gives up root this way cannot get it back.
    if (getuid() == 0 && setuid(NOBODY) != 0) return false;
    application->Start();
    Store::SetInt("level", Store::GetInt("level") + 1);
    RunSeconds(3);
    // The new level counts in memory although it cannot be saved, and three seconds of failing
    // give one error.
    return Store::GetInt("level") == 4 && TakeErrors().size() == 1;
  });
  EXPECT_EQ(StatusOf(child), 0);
  EXPECT_EQ(ReadWholeFile(File()), saved);
  // Removing entries needs write permission on their folder, not on the files themselves.
  for (const fs::path& path : {folder, options.dataFolder}) fs::permissions(path, fs::perms::owner_all);
}

TEST_F(StoreTest, ASecondCopyOfTheGameSaysSoAndStops) {
  Close();
  // Held in an optional so that the test can release the folder at a chosen moment.
  std::optional<ProgressFile> firstCopy(options.dataFolder);
  EXPECT_THAT([this] { Restart(); }, ThrowsMessage<StorageError>(HasSubstr("already running")));

  firstCopy.reset();
  EXPECT_NO_THROW(KillAndRestart());
}

}  // namespace
}  // namespace engine
