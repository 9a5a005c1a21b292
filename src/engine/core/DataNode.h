#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Something is wrong with a content file. The message reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a YAML file: nothing, a scalar, a list, or a map in written order. It is immutable, cheap
/// to copy, and remembers where it was written. Asking it to be what it is not throws a `ContentError`.
class DataNode {
 public:
  using Entry = std::pair<std::string, DataNode>;

  DataNode() = default;
  static DataNode ReadFile(const std::filesystem::path& file);
  static DataNode Parse(const std::string& text, const std::string& fileName);

  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  explicit operator bool() const { return !IsNull(); }

  const std::string& Text() const;
  float Float() const;
  int Int() const;
  bool Bool() const;
  /// A null node has no items and no entries.
  const std::vector<DataNode>& Items() const;
  const std::vector<Entry>& Entries() const;

  /// A null node when the key is absent.
  const DataNode& operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  const DataNode& Required(std::string_view key) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // For expanding compact forms. What these make reports this node's file and line.
  DataNode MakeText(std::string text) const;
  DataNode MakeNumber(float number) const;
  DataNode MakeNumbers(std::initializer_list<float> numbers) const;
  DataNode MakeList(std::vector<DataNode> items) const;
  DataNode MakeMap(std::vector<Entry> entries = {}) const;
  DataNode With(std::string_view key, DataNode value) const;
  DataNode Without(std::string_view key) const;
  /// Maps merge key by key, and anything else in `over` replaces what it covers. A null changes nothing.
  DataNode MergedWith(const DataNode& over) const;

  const std::string& File() const;
  /// "file:line".
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Body;
  friend class YamlReader;
  explicit DataNode(std::shared_ptr<const Body> body) : body(std::move(body)) {}
  DataNode Make(Body made) const;

  std::shared_ptr<const Body> body;
};

}  // namespace engine
