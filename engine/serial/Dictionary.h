#pragma once
// The game's dictionary. Entries enumerate in the order they were added, except that the slot a removed entry
// frees is taken by the next entry added (the most recently freed slot first), which then enumerates at that
// earlier place; Clear starts afresh. Saved states rely on this order, e.g. to pick the first waiting message.
// std::shared_ptr keys compare and hash by identity. Any change invalidates iterators.
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class Dictionary {
    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    struct Slot {
        std::optional<std::pair<const K, V>> entry;
        std::size_t nextFree = NoSlot;
    };

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

    // Walks the slots in order, skipping freed ones.
    template <bool Const>
    class Iterator {
    public:
        using SlotPointer = std::conditional_t<Const, const Slot*, Slot*>;
        using iterator_category = std::forward_iterator_tag;
        using value_type = Dictionary::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(SlotPointer at, SlotPointer end) : at_(at), end_(end) { SkipFree(); }

        reference operator*() const { return *at_->entry; }
        pointer operator->() const { return &*at_->entry; }
        Iterator& operator++() {
            ++at_;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

    private:
        void SkipFree() {
            while (at_ != end_ && !at_->entry) ++at_;
        }

        SlotPointer at_ = nullptr;
        SlotPointer end_ = nullptr;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;
    // Entries hold const keys, so a copy is built whole and moved in.
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) *this = Dictionary(other);
        return *this;
    }

    // Throws std::invalid_argument when the key is already present.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) throw std::invalid_argument("Dictionary::Add: the key is already present");
        Insert(key, std::move(value));
    }

    // The value under `key`, added as a default value when missing (so `dictionary[key] = value` adds or replaces
    // in place). Reads of keys that must exist use At or TryGetValue.
    V& operator[](const K& key) {
        const auto found = index_.find(key);
        if (found != index_.end()) return slots_[found->second].entry->second;
        return Insert(key, V{});
    }

    // Throws std::out_of_range when the key is missing.
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }
    const V& At(const K& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("Dictionary::At: the key is not present");
        return slots_[found->second].entry->second;
    }

    bool TryGetValue(const K& key, V& value) const {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        value = slots_[found->second].entry->second;
        return true;
    }

    bool ContainsKey(const K& key) const { return index_.contains(key); }

    bool Remove(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t slot = found->second;
        index_.erase(found);
        slots_[slot].entry.reset();
        slots_[slot].nextFree = freeHead_;
        freeHead_ = slot;
        return true;
    }

    void Clear() {
        index_.clear();
        slots_.clear();
        freeHead_ = NoSlot;
    }

    std::size_t Count() const { return index_.size(); }

    iterator begin() { return {slots_.data(), slots_.data() + slots_.size()}; }
    iterator end() { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

private:
    V& Insert(const K& key, V value) {
        std::size_t slot = freeHead_;
        if (slot != NoSlot) {
            freeHead_ = slots_[slot].nextFree;
        } else {
            slot = slots_.size();
            slots_.emplace_back();
        }
        slots_[slot].entry.emplace(key, std::move(value));
        index_.emplace(key, slot);
        return slots_[slot].entry->second;
    }

    std::vector<Slot> slots_;
    std::unordered_map<K, std::size_t, Hash, Equal> index_;
    std::size_t freeHead_ = NoSlot;
};

}  // namespace engine
