#pragma once
// A bounded memory of values by text key that drops the least recently used entry, one at a time, when a new one
// would overflow it: caches keep what is on screen now however much passed through them. Looking up by a
// string_view allocates nothing. The capacity counts entries, or what `Weigh` says each value weighs (bytes of a
// picture, say); the newest entry stays however much it weighs.
#include <algorithm>
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

// Every entry weighs one.
struct WeighOne {
    template <class Value>
    std::size_t operator()(const Value&) const {
        return 1;
    }
};

template <class Value, class Weigh = WeighOne>
class RecentlyUsed {
public:
    // Holds one entry at least.
    explicit RecentlyUsed(std::size_t capacity, Weigh weigh = {})
        : capacity_(std::max<std::size_t>(capacity, 1)), weigh_(std::move(weigh)) {}

    // The value under `key`, now the most recently used; nullptr when absent.
    Value* Find(std::string_view key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->second;
    }

    // Stores or replaces the value under `key` as the most recently used.
    Value& Store(std::string_view key, Value value) {
        if (Value* existing = Find(key)) {
            weight_ -= weigh_(*existing);
            *existing = std::move(value);
            weight_ += weigh_(*existing);
        } else {
            entries_.emplace_front(std::string(key), std::move(value));
            // The key lives in the list node, which never moves, so the index may point into it.
            index_.emplace(std::string_view(entries_.front().first), entries_.begin());
            weight_ += weigh_(entries_.front().second);
        }
        while (weight_ > capacity_ && entries_.size() > 1) {
            weight_ -= weigh_(entries_.back().second);
            index_.erase(std::string_view(entries_.back().first));
            entries_.pop_back();
        }
        return entries_.front().second;
    }

    std::size_t Size() const { return entries_.size(); }
    std::size_t Weight() const { return weight_; }

private:
    using Entries = std::list<std::pair<std::string, Value>>;

    std::size_t capacity_;
    Weigh weigh_;
    std::size_t weight_ = 0;
    Entries entries_;  // most recently used first
    std::unordered_map<std::string_view, typename Entries::iterator> index_;
};

}  // namespace engine
