#pragma once

#include "engine/storage/ProgressFile.h"

namespace playtest {

class Driver;

/// A watch for the driver, over what must hold whatever the player does: no balance is negative, the squad is
/// sound, what the player owns is what is stored, a price is stored in the frame of what it bought, and
/// input does not stay locked. What does not hold throws a `Failure`.
class Invariants {
 public:
  void operator()(Driver& driver);

 private:
  void CheckPayments(const engine::StoredValues& now) const;
  void CheckInput();

  engine::StoredValues lastFrame;
  /// Real seconds for which there has been nothing to press.
  float helplessFor = 0;
};

}  // namespace playtest
