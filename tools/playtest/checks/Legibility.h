#pragma once

#include <map>
#include <string>
#include <vector>

namespace playtest {

class Driver;

/// What a player would find hard to read or reach, one sentence each: a text that does not fit its box, has
/// shrunk too far, lies over another or is partly hidden by a picture, a text on a plate that a bar of
/// another layer hides in part, a text or button that the screen's edge or a notch cuts, and a pointer to the
/// world under a notch. The world's canvases count as they show on the screen. What a window covers, and what
/// a list has scrolled out of view, does not count.
std::vector<std::string> FlawsOnScreen();

/// A watch for the driver that throws a `Failure` for a flaw that outlasts any animation.
class Proofreader {
 public:
  void operator()(Driver& driver);

 private:
  /// For how many looks in a row each flaw has been there.
  std::map<std::string, int> ages;
};

}  // namespace playtest
