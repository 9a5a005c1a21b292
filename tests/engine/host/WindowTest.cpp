// The installed game, as a process of its own, in a real window on an X server of its own.

#include <csignal>

#include "engine/host/Platform.h"
#include "engine/storage/ProgressFile.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Desktop.h"
#include "support/EngineTest.h"
#include "support/Files.h"

// Last, since these define macros with everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using engine::Eventually;
using engine::Platform;
using engine::Process;
using engine::ReadWholeFile;
using ::testing::HasSubstr;

constexpr unsigned long RED = 0xff0000, GREEN = 0x00ff00;

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Install());
    display.reset(XOpenDisplay(desktop.DisplayName().c_str()));
    ASSERT_TRUE(display);
  }

  /// With a first scene that stays as it is until its button is pressed.
  void Install() {
    const fs::path build = Platform::ProgramFolder();
    ASSERT_EQ(
        Process(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", build.string(), root.string()))
            .ExitCode(),
        0);
    const fs::path content = root / "share/steelhold/content";
    fs::copy(build / "test-content/scenes", content / "scenes", fs::copy_options::recursive);
    std::ofstream(content / "scenes.yaml") << "scenes: [Buttons]";
  }

  std::string GameCommand(const std::string& log) const {
    return desktop.GameCommand(root / "bin/steelhold", log);
  }

  /// Of the X server's screen, from its top left corner.
  unsigned long ColorAt(int x, int y) const {
    XImage* image =
        XGetImage(display.get(), DefaultRootWindow(display.get()), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long color = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return color;
  }

  /// What a window manager does for the close button.
  void AskToClose(Window window) const {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    XFlush(display.get());
  }

  playtest::TemporaryFolder temporary;
  const fs::path& root = temporary.Path();
  engine::Desktop desktop{root, 1000, 600};
  std::unique_ptr<Display, int (*)(Display*)> display{nullptr, &XCloseDisplay};
};

TEST_F(WindowTest, SurvivesAResizeAndAPauseTakesAClickAndCloses) {
  Process game(GameCommand("log"));
  const Window window = desktop.FindWindow();
  ASSERT_NE(window, 0u) << ReadWholeFile(root / "log");
  ASSERT_TRUE(Eventually([&] { return ColorAt(500, 400) == RED; })) << ReadWholeFile(root / "log");

  // The game is now the middle 450 pixels, and its button lies in their top left corner.
  ASSERT_EQ(desktop.Xdotool(fmt::format("windowmove {0} 0 0 windowsize {0} 1000 600", window)), 0);
  ASSERT_TRUE(Eventually([&] { return ColorAt(720, 590) == RED && ColorAt(280, 590) == RED; }));
  EXPECT_NE(ColorAt(270, 590), RED);
  EXPECT_NE(ColorAt(730, 590), RED);

  // Hiding the window pauses the game, and it must come back from that.
  ASSERT_EQ(desktop.Xdotool(fmt::format("windowunmap --sync {0} sleep 0.3 windowmap --sync {0}", window)), 0);
  ASSERT_TRUE(Eventually([&] { return ColorAt(500, 400) == RED; }));

  ASSERT_EQ(desktop.Xdotool("mousemove 300 15 click 1"), 0);
  EXPECT_TRUE(Eventually([&] { return ColorAt(500, 400) == GREEN; }));

  AskToClose(window);
  EXPECT_EQ(game.ExitCode(), 0) << ReadWholeFile(root / "log");
}

TEST_F(WindowTest, ASecondCopyStopsAndASignalQuitsCleanly) {
  for (const int signal : {SIGINT, SIGTERM}) {
    ASSERT_TRUE(Eventually([&] { return ColorAt(500, 400) != RED; }));
    Process game(GameCommand("log"));
    ASSERT_TRUE(Eventually([&] { return ColorAt(500, 400) == RED; })) << ReadWholeFile(root / "log");

    EXPECT_EQ(Process(GameCommand("second")).ExitCode(), 1);
    EXPECT_THAT(ReadWholeFile(root / "second"), HasSubstr("already running"));

    game.Signal(signal);
    EXPECT_EQ(game.ExitCode(), 0) << ReadWholeFile(root / "log");
    EXPECT_TRUE(exists(root / "data/steelhold" / engine::ProgressFile::FILE_NAME));
  }
}

TEST_F(WindowTest, WithNoUsableGraphicsDriverTheGameSaysSoInOneSentence) {
  for (const char* breakage : {"LIBGL_DRIVERS_PATH=/nowhere", "MESA_GLES_VERSION_OVERRIDE=2.0"}) {
    EXPECT_EQ(Process(fmt::format("env {} {}", breakage, GameCommand("log"))).ExitCode(), 1) << breakage;
    const std::string log = ReadWholeFile(root / "log");
    EXPECT_THAT(log, HasSubstr("Steelhold: ")) << log;
    EXPECT_THAT(log, HasSubstr("OpenGL ES 3.0")) << log;
    EXPECT_THAT(log, ::testing::Not(HasSubstr("X Error"))) << log;
  }
}

}  // namespace
