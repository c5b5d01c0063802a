/*
 * Pairs a list ordered from newest to oldest use with an index from key to list position.
 */
#include "engine/render/TextTextureCache.h"

#include <utility>

namespace engine {

const TextTexture* TextTextureCache::Find(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    // Splicing moves the node without invalidating its iterator, so the index needs no update.
    entries_.splice(entries_.begin(), entries_, found->second);
    return &found->second->second;
}

const TextTexture& TextTextureCache::Store(const std::string& key, TextTexture line) {
    if (const auto found = index_.find(key); found != index_.end()) {
        entries_.erase(found->second);
        index_.erase(found);
    }
    entries_.emplace_front(key, std::move(line));
    index_[key] = entries_.begin();
    // The newest entry survives even a capacity of 0, because a reference to it is returned.
    while (entries_.size() > capacity_ && entries_.size() > 1) {
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }
    return entries_.front().second;
}

}  // namespace engine
