#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace services {

/// Base of the local providers' modal dialogs, which lie over the whole game and outlast a scene change. A
/// dialog answers exactly once, and then goes; one that is destroyed first answers no.
class ServiceDialog : public engine::Component {
 public:
  /// The one that was opened last, until it has answered; otherwise null.
  static ServiceDialog* Showing();

  void Accept() { Answer(true); }
  void Decline() { Answer(false); }

 protected:
  using Reply = std::function<void(bool)>;

  /// Throws when there is no such template, and then never replies.
  static ServiceDialog& Open(std::string_view templatePath, Reply reply);

  void WhenCreated() override;
  void WhenDestroyed() override { Decline(); }
  void Validate(engine::Validator& validator) const override;

  static void RequireText(engine::Validator& validator, const std::string& key);

 private:
  void Answer(bool isYes);

  /// Pops up as the dialog opens.
  engine::Ref<engine::SceneObject> panel;
  /// Labels whose text in content is a localisation key.
  std::vector<engine::Ref<engine::Label>> captions;
  Reply reply;

  STEELHOLD_FIELDS(ServiceDialog, engine::Component, panel, captions)
};

}  // namespace services
