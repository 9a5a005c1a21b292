/*
 * Starts a private X server and runs programs on it, talking to them through signals, exit codes
 * and files in the home folder. `Process` is the base: the server, xdotool and the game's command
 * line are meant to run through it.
 */
#include "support/Desktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/Text.h"
#include "support/Files.h"

namespace engine {

// The condition is asked before the clock, so one that holds at once costs no wait.
bool Eventually(const std::function<bool()>& holds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

Process::Process(const std::string& command) {
  // With `exec` the shell gives way to the command, so `id` is the command's own and signals reach
  // it. The line is built before the fork to keep the child from allocating.
  const std::string line = "exec " + command;
  id = fork();
  // Also the way out when fork fails with -1. The checks for `id > 0` then matter, as kill(-1)
  // would signal every process it may.
  if (id != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  // Reached when the shell cannot be started. `_exit` skips the exit handlers and buffers
  // inherited from the test.
  _exit(127);
}

Process::~Process() {
  Signal(SIGTERM);
  if (id > 0) waitpid(id, nullptr, 0);
}

void Process::Signal(int signal) const {
  if (id > 0) kill(id, signal);
}

int Process::ExitCode() {
  int status = 0;
  if (!Eventually([&] { return waitpid(id, &status, WNOHANG) == id; })) return -1;
  // The process has been reaped and its number may be given to another, so the destructor must not
  // signal it. SIGTERM, which is 15, gives 143 below.
  id = 0;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Desktop::Desktop(std::filesystem::path folder, int width, int height)
    : home(std::move(folder)),
      server(fmt::format("Xvfb -displayfd 1 -noreset -screen 0 {}x{}x24 >'{}/display'", width, height,
                         home.string())) {
  // The server picks a free display and writes its number to the file. The line break shows that
  // the number is complete.
  if (!Eventually([&] { return ReadWholeFile(home / "display").ends_with('\n'); })) {
    throw std::runtime_error("Xvfb does not start");
  }
  displayName = ":" + std::string(Trim(ReadWholeFile(home / "display")));
}

std::string Desktop::GameCommand(const std::filesystem::path& program, const std::string& log) const {
  // Without the Wayland and driver variables, SDL cannot be led to the developer's own desktop.
  return fmt::format(
      "env -C / -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_CURRENT_DESKTOP DISPLAY={1} "
      "XDG_DATA_HOME='{0}/data' XDG_CONFIG_HOME='{0}/config' ALSOFT_DRIVERS=null '{2}' 2>'{0}/{3}'",
      home.string(), displayName, program.string(), log);
}

int Desktop::Xdotool(const std::string& words) const {
  return Process(fmt::format("env DISPLAY={} xdotool {} >'{}/found'", displayName, words, home.string()))
      .ExitCode();
}

unsigned long Desktop::FindWindow() const {
  const bool isFound = Xdotool("search --sync --onlyvisible --name '^Steelhold$'") == 0;
  // Reads the first number found, as `stoul` stops at the line break.
  return isFound ? std::stoul(ReadWholeFile(home / "found")) : 0;
}

}  // namespace engine
