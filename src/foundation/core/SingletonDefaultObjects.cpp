/*
 * Checks the registry's entries and hands its settings list to the lookup in
 * ScriptableObjectSingleton, which skips that list when the registry itself is sought, so the two
 * cannot call each other endlessly.
 */
#include "foundation/core/SingletonDefaultObjects.h"

namespace game {

STEELHOLD_REGISTER(SingletonDefaultObjects)

void SingletonDefaultObjects::DefaultObjectInfo::Validate(Validator& validator) const {
  validator.Require(monoScript, "an entry needs a template in monoScript");
}

const std::vector<Ref<Asset>>& RegisteredSettings() {
  // Static, because the returned reference has to outlive the call.
  static const std::vector<Ref<Asset>> NONE;
  const SingletonDefaultObjects* registry = SingletonDefaultObjects::FindInstance();
  return registry ? registry->scriptableObjects : NONE;
}

}  // namespace game
