// steelhold-playtest: plays the game from a scenario. docs/playtest.md describes the commands.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/driver/Driver.h"
#include "playtest/driver/Vocabulary.h"

namespace {

// Works for commands and conditions alike, as each kind of word has its own table, already filled
// when `main` begins.
template <class Word>
std::string ListOf(std::string_view title) {
  std::string list = fmt::format("{}:\n", title);
  for (const auto& [name, word] : Word::All()) list += fmt::format("  {} {}\n", name, word->arguments);
  return list;
}

void Play(std::istream& scenario, const playtest::DriverOptions& options) {
  playtest::Driver driver(options);
  // Each line runs before the next is read, so someone typing into standard input sees it act at
  // once. A failing line throws past `Finish`.
  for (std::string line; std::getline(scenario, line);) driver.Run(line);
  driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
  playtest::DriverOptions options;
  // Holds the defaults until parsing replaces them: `720x1280` is split at the `x`, each number is
  // checked against the range, and both are copied back below.
  std::vector<int> size{options.width, options.height};
  std::string scenario;

  CLI::App app("Plays Steelhold from a scenario, on a virtual clock and with no window.");
  app.add_option("--data", options.dataFolder,
                 "Stands for the user's data folder; by default a temporary one");
  app.add_option("--out", options.pictureFolder, "Takes the pictures");
  app.add_option("--seed", options.seed, "Of the random numbers")->capture_default_str();
  app.add_option("--size", size, "Of the screen, as WxH")
      ->delimiter('x')
      ->expected(2)
      ->allow_extra_args(false)
      ->check(CLI::Range(16, 8192));
  app.add_option("scenario", scenario, "A file, or - to run each line as it arrives")
      ->required()
      ->check(CLI::ExistingFile | CLI::IsMember({"-"}));
  app.footer(ListOf<playtest::Command>("Commands") +
             ListOf<playtest::Condition>("Conditions, or `not` and one"));
  // Returns from `main` by itself after showing the help or refusing an argument.
  CLI11_PARSE(app, argc, argv);
  options.width = size[0];
  options.height = size[1];

  try {
    std::ifstream file;
    if (scenario != "-") file.open(scenario);
    // A stream that was never opened counts as good, so `-` passes here and `is_open` then chooses
    // standard input.
    if (!file) throw playtest::Failure("the file cannot be read");
    Play(file.is_open() ? file : std::cin, options);
    return EXIT_SUCCESS;
  } catch (const std::exception& problem) {
    std::cerr << "FAILED " << scenario << ", " << problem.what() << '\n';
    return EXIT_FAILURE;
  }
}
