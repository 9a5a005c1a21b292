#pragma once

#include "engine/core/Reflection.h"

/// Ends the body of every component and asset class. It names the fields that content sets and that
/// instantiating copies; other members start from their initialisers in each copy. The class's .cpp says
/// `STEELHOLD_REGISTER(Self)` and includes the types that these fields point at.
#define STEELHOLD_FIELDS(Self, Base, ...)                        \
 public:                                                         \
  using ReflectedSelf = Self;                                    \
  void ListFields(::engine::FieldCollector& collector) override; \
                                                                 \
 private:                                                        \
  friend struct ::engine::ClassAccess;                           \
  template <class Collector>                                     \
  void ListOwnFields(Collector& collector) {                     \
    Base::ListFields(collector);                                 \
    collector.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);      \
  }

/// Makes a class known to content by its simple name. Abstract classes say it too.
#define STEELHOLD_REGISTER(Self) STEELHOLD_REGISTER_AS(Self, "")
/// For a class whose simple name another already has.
#define STEELHOLD_REGISTER_AS(Self, contentName)                                \
  void Self::ListFields(::engine::FieldCollector& collector) {                  \
    (void)::engine::CLASS_REGISTRATION<Self, ::engine::ClassName(contentName)>; \
    ListOwnFields(collector);                                                   \
  }

namespace engine {

class Reflected;

/// What the engine knows about one concrete component or asset class.
struct ClassInfo {
  /// Null when no class has that name.
  static const ClassInfo* Find(std::string_view name);
  /// Throws when the class lacks its `STEELHOLD_FIELDS`.
  static const ClassInfo& Of(const std::type_info& type);
  /// In name order.
  static std::vector<const ClassInfo*> All();
  static bool Register(ClassInfo info);

  /// The table of its fields, those of its bases first. Offsets count from its `Reflected` base.
  const TypeInfo& Type() const;

  std::string name;
  const std::type_info* type = nullptr;
  std::unique_ptr<Reflected> (*make)() = nullptr;
  DataNode (*expandData)(const DataNode&) = nullptr;
  /// For a component, one bit for each `Hook` that it overrides.
  std::uint32_t hooks = 0;
  std::optional<AssetSource> assetSource;
  mutable std::shared_ptr<TypeInfo> fieldTable;
  /// Counts the classes from 0 in the order of registration, for tables kept for each class.
  std::size_t serial = 0;
};

/// Base of components and assets: things that content describes field by field. A constructor sets
/// defaults and does nothing else. Like a record, a class may define `ExpandData` for a compact form.
class Reflected : public Tracked {
 public:
  Reflected() = default;
  Reflected(const Reflected&) = delete;
  Reflected& operator=(const Reflected&) = delete;

  const ClassInfo& Class() const { return ClassInfo::Of(typeid(*this)); }
  virtual void ListFields(FieldCollector&) {}

 protected:
  friend class ContentLoader;

  /// Runs once on what a file describes, when its references are resolved, and never on a copy. Fill in
  /// here the listed fields that can be found: the own body, the children of a kind.
  virtual void WhenLoaded() {}
  /// Runs after every `WhenLoaded`.
  virtual void Validate(Validator&) const {}
};

/// Shared, unchanging data with a name, owned by the content library: settings, sprites, clips. By
/// default it is read from `<CONTENT_FOLDER>/<name>.yaml`, whose `type` key names the class. A class
/// that reads other files defines `static std::unique_ptr<Self> LoadFromContent(std::string_view name)`,
/// which gives null for an unknown name.
class Asset : public Reflected {
 public:
  static constexpr std::string_view CONTENT_FOLDER = "settings";

  /// The last part of its path.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
  const std::string& Path() const { return path; }

 private:
  friend class Content;
  friend class ContentLoader;
  std::string path;
};

template <std::size_t LENGTH>
struct ClassName {
  constexpr explicit ClassName(const char (&name)[LENGTH]) { std::copy_n(name, LENGTH, text); }
  char text[LENGTH]{};
};

/// The friend through which registration sees protected hooks.
struct ClassAccess {
  template <class T>
  static constexpr std::uint32_t HooksOf();

  template <class T>
  static bool Register([[maybe_unused]] const char* name) {
    static_assert(std::is_same_v<typename T::ReflectedSelf, T>);
    if constexpr (std::is_abstract_v<T>) {
      return false;
    } else {
      ClassInfo info{name, &typeid(T), [] { return std::unique_ptr<Reflected>(new T()); }};
      if constexpr (requires { T::ExpandData(DataNode()); }) info.expandData = &T::ExpandData;
      if constexpr (std::is_base_of_v<Asset, T>) {
        info.assetSource = reflection::SourceOf<T>();
      } else {
        info.hooks = HooksOf<T>();
      }
      return ClassInfo::Register(std::move(info));
    }
  }
};

template <class T, ClassName NAME>
inline const bool CLASS_REGISTRATION = ClassAccess::Register<T>(NAME.text);

}  // namespace engine
