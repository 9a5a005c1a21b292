#pragma once

// The words of a scenario. Each is declared at namespace scope in a file of commands/:
//
//     const Command WAIT("wait", "SECONDS", [](Driver& driver, Words& words) { driver.Wait(words.Seconds());
//     });

#include <functional>
#include <map>
#include <string>

#include "playtest/driver/Failure.h"
#include "playtest/driver/Words.h"

namespace playtest {

class Driver;

/// One entry of a table that fills itself as the program starts.
template <class Function>
class Word {
 public:
  Word(std::string_view name, std::string_view arguments, Function* function)
      : arguments(arguments), function(function) {
    if (!Table().emplace(name, this).second) throw Failure("the word \"{}\" is declared twice", name);
  }

  /// In name order.
  static const std::map<std::string_view, const Word*>& All() { return Table(); }
  /// Null for an unknown name.
  static const Word* Find(std::string_view name) {
    const auto found = Table().find(name);
    return found == Table().end() ? nullptr : found->second;
  }

  /// As the help shows them.
  std::string_view arguments;
  Function* function;

 private:
  static std::map<std::string_view, const Word*>& Table() {
    static std::map<std::string_view, const Word*> table;
    return table;
  }
};

/// Starts a line. It reads its arguments, and throws a `Failure` when it does not hold.
using Command = Word<void(Driver&, Words&)>;

struct Finding {
  bool holds;
  /// How things stand, whether it holds or not: "the scene is SquadScene".
  std::string found;
};

/// Follows `expect` and `until`. It reads its arguments and looks at the game, which it must not change.
using Condition = Word<Finding(Driver&, Words&)>;

/// Reads and checks a whole condition, with any `not` before it.
Finding Check(Driver& driver, Words& words);

}  // namespace playtest
