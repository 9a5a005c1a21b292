#include "shell/services/ZorbelApp.h"

#include "services/ServiceSettings.h"
#include "services/publisher/Zorbel.h"
#include "shell/config/ZorbelGameConfig.h"

namespace game {

using services::ServiceSettings;
using services::Zorbel;

void ZorbelApp::Init() {
  // Read now, so that a wrong file stops the start and not the first screen that needs it.
  ZorbelDefaultConfig::Config();
  Zorbel::Init({.applicationKey = ServiceSettings::Current().applicationKey, .disableAutoBanner = true});
  Zorbel::WhenInitialized(
      {Owner::Application(), [] { ZorbelDefaultConfig::ApplyOverrides(Zorbel::Overrides()); }});
}

const std::string& ZorbelApp::StorePageUrl() { return ServiceSettings::Current().storePageUrl; }

}  // namespace game
