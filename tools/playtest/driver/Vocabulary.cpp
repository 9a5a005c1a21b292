/*
 * Finds a condition by name and runs it, turning its answer round for each `not` before it but
 * leaving its text alone.
 */
#include "playtest/driver/Vocabulary.h"

namespace playtest {

Finding Check(Driver& driver, Words& words) {
  const std::string name = words.Next();
  if (name == "not") {
    Finding finding = Check(driver, words);
    finding.holds = !finding.holds;
    return finding;
  }
  const Condition* condition = Condition::Find(name);
  if (!condition) throw Failure("there is no condition \"{}\"", name);
  return condition->function(driver, words);
}

}  // namespace playtest
