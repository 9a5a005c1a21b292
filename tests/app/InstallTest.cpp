// What a packager gets from `cmake --install`, checked with the desktop's own validators.

#include <csignal>
#include <regex>

#include "engine/host/Platform.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Desktop.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Platform;
using engine::Process;
using engine::ReadWholeFile;
using ::testing::HasSubstr;

// Each size is used twice: in the name of the icon's folder, and as the width and height its
// picture must have.
constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

class InstallTest : public ::testing::Test {
 protected:
  // GoogleTest runs this once before the first test of the suite, so one install serves them all.
  // The exit code is only stored here; `SetUp` checks it for each test.
  static void SetUpTestSuite() {
    const fs::path build = Platform::ProgramFolder();
    installed =
        Run(fmt::format("cmake --install '{}' --prefix '{}' --strip", build.string(), root().string()));
  }

  // The folder is made on the first call and then shared, so every test sees the tree that the one
  // install filled.
  static const fs::path& root() {
    static const playtest::TemporaryFolder folder;
    return folder.Path();
  }

  /// Runs a shell command, with what it prints kept in `said`.
  static int Run(const std::string& command) {
    const fs::path output = root() / "said";
    // The file redirect comes before `2>&1`, so errors land in the file too; the other way round
    // they would miss it.
    const int code = Process(fmt::format("{} >'{}' 2>&1", command, output.string())).ExitCode();
    said = ReadWholeFile(output);
    return code;
  }

  // A fatal failure here skips the test's body, so no later command replaces the install's own
  // output in `said`.
  void SetUp() override { ASSERT_EQ(installed, 0) << said; }

  // Starts as a failure, so only an install that ran and returned 0 lets the tests go on.
  static inline int installed = -1;
  static inline std::string said;
};

TEST_F(InstallTest, TheProgramIsStrippedAndStartsFromAnyFolder) {
  const fs::path program = root() / "bin/steelhold";
  // Stripping takes the symbols, which a program of this size has by the megabyte.
  ASSERT_TRUE(exists(program));
  EXPECT_LT(file_size(program), file_size(Platform::ProgramFolder() / "steelhold"));
  EXPECT_TRUE(is_directory(root() / "share/steelhold/content/scenes"));

  const playtest::TemporaryFolder home;
  engine::Desktop desktop(home.Path(), 540, 960);
  Process game(desktop.GameCommand(program, "log"));
  ASSERT_NE(desktop.FindWindow(), 0u) << ReadWholeFile(home.Path() / "log");
  // The exit code must be 0, so the game has to answer the signal with an orderly end.
  game.Signal(SIGTERM);
  EXPECT_EQ(game.ExitCode(), 0) << ReadWholeFile(home.Path() / "log");
}

TEST_F(InstallTest, TheDesktopEntryNamesTheProgramAndItsIconPlainly) {
  const fs::path entry = root() / "share/applications/steelhold.desktop";
  const std::string text = ReadWholeFile(entry);
  EXPECT_THAT(text, HasSubstr("\nExec=steelhold\n"));
  EXPECT_THAT(text, HasSubstr("\nIcon=steelhold\n"));
  EXPECT_EQ(Run(fmt::format("desktop-file-validate '{}'", entry.string())), 0) << said;
  // A validator can print hints and still return 0, so the output must be empty as well.
  EXPECT_EQ(said, "");
}

TEST_F(InstallTest, TheIconIsThereAtEverySize) {
  const fs::path icons = root() / "share/icons/hicolor";
  EXPECT_THAT(ReadWholeFile(icons / "scalable/apps/steelhold.svg"), HasSubstr("<svg"));
  for (const int size : ICON_SIZES) {
    const std::string png = ReadWholeFile(icons / fmt::format("{0}x{0}/apps/steelhold.png", size));
    // Fatal, because the reads below reach byte 23: 8 bytes of signature, 8 of chunk length and
    // type, then 4 each for width and height.
    ASSERT_GT(png.size(), 24u) << size;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << size;
    // The header's width and height, big-endian.
    const auto number = [&](std::size_t at) {
      // A plain char may be signed: the last byte of 128 would then be -128, and its sign bits
      // would spoil the sum. For 512 the bytes are 0, 0, 2, 0, and 2 shifted by 8 gives 512.
      return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(number(16), size);
    EXPECT_EQ(number(20), size);
  }
}

TEST_F(InstallTest, TheSoftwareCentreFindsAValidDescriptionWithThePicturesOfTheDocs) {
  const fs::path folder = root() / "share/metainfo";
  ASSERT_TRUE(is_directory(folder));
  // The parentheses matter: with braces this would be a vector of two iterators, not of the
  // folder's entries.
  const std::vector files(fs::directory_iterator(folder), fs::directory_iterator{});
  ASSERT_EQ(files.size(), 1u);
  const fs::path metainfo = files[0].path();
  EXPECT_EQ(Run(fmt::format("appstreamcli validate --no-net --pedantic '{}'", metainfo.string())), 0) << said;

  const std::string text = ReadWholeFile(metainfo);
  EXPECT_THAT(text, HasSubstr("<launchable type=\"desktop-id\">steelhold.desktop</launchable>"));
  const fs::path pictures = canonical(Platform::ProgramFolder() / "content").parent_path() / "docs/pictures";
  const std::regex image("<image>[^<]*/docs/pictures/([^<]+)</image>");
  int count = 0;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), image); found != std::sregex_iterator();
       ++found, ++count) {
    EXPECT_TRUE(exists(pictures / (*found)[1].str())) << (*found)[1];
  }
  // A picture added to the docs without an image element for it makes the two counts differ.
  EXPECT_EQ(count, std::distance(fs::directory_iterator(pictures), fs::directory_iterator{}));
}

TEST_F(InstallTest, TheManualPageIsInSectionSixAndReadsWithoutWarnings) {
  const fs::path page = root() / "share/man/man6/steelhold.6";
  EXPECT_THAT(ReadWholeFile(page), HasSubstr(".TH STEELHOLD 6 "));
  EXPECT_EQ(Run(fmt::format("groff -man -ww -z '{}'", page.string())), 0) << said;
  EXPECT_EQ(said, "");
}

}  // namespace
