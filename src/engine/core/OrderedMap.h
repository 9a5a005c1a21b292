#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Look-up is a linear search, and
/// adding or removing an entry moves the others, as in a vector.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }
  /// Throws when the key is absent.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range("the map has no such key");
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
  /// Adds the key at the end when it is absent.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries.emplace_back(key, Value{}).second;
  }
  bool Remove(Key key) {
    return std::erase_if(entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const Entry& entry : entries) keys.push_back(entry.first);
    return keys;
  }
  std::vector<Entry>& Entries() { return entries; }
  const std::vector<Entry>& Entries() const { return entries; }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  void clear() { entries.clear(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace engine
