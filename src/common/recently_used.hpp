#pragma once
// A few keys, each with a value of its own, the one used last first: what
// remembers measurements per font or per cell layout, where a program
// meets only a handful of them and looks one up for every text.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quarvel {

template <typename Key, typename Value, std::size_t Most>
class RecentlyUsed {
 public:
  // The value of the key, made empty where the key is new (the key used
  // longest ago is forgotten when there are `Most` already).
  Value& operator[](const Key& key) {
    auto it = std::find_if(items_.begin(), items_.end(), [&key](const auto& item) { return item.first == key; });
    if (it == items_.end()) {
      if (items_.size() >= Most) items_.pop_back();
      it = items_.insert(items_.begin(), {key, Value{}});
    } else if (it != items_.begin()) {
      std::rotate(items_.begin(), it, it + 1);
      it = items_.begin();
    }
    return it->second;
  }

 private:
  std::vector<std::pair<Key, Value>> items_;
};

// The value a table (a QHash or the like) remembers for a key, worked out by
// `measure` the first time it is asked for; a table grown to `most` entries
// starts afresh, so that a long session's tables stay bounded.
template <typename Table, typename Key, typename Measure>
typename Table::mapped_type remembered(Table& table, const Key& key, typename Table::size_type most,
                                       Measure measure) {
  if (auto it = table.constFind(key); it != table.constEnd()) return *it;
  if (table.size() >= most) table.clear();
  return *table.insert(key, measure());
}

}  // namespace quarvel
