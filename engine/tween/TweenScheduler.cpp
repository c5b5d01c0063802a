/*
 * Owns the running tweens in one static list and steps them by index. Callbacks may add, kill or
 * take tweens during a walk, so ending one just flags its entry while walkDepth_ is above 0.
 * Flagged entries are skipped by lookups and erased when the outermost walk is over. The list has
 * no lock, so its calls belong on one thread.
 */
#include "engine/tween/TweenScheduler.h"

#include <string>
#include <utility>

#include "engine/log/RunGuarded.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

template <class Work>
bool Guarded(const char* what, Work work) {
    return RunGuarded(work, [what] { return std::string("Tween: ") + what; });
}

}  // namespace

std::uint64_t TweenScheduler::Add(std::unique_ptr<Tween> tween) {
    TweenRunner::Ensure();
    const std::uint64_t id = tween->Id();
    entries_.push_back({std::move(tween), Time::FrameCount()});
    return id;
}

// The pointer holds until entries_ grows or shrinks, so don't use it after a callback has run. The
// ended flag is tested first because a taken entry has a null tween.
TweenScheduler::Entry* TweenScheduler::FindEntry(std::uint64_t id) {
    // Newest first: handles are mostly used right after the tween was made.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry)
        if (!entry->ended && entry->tween->Id() == id) return &*entry;
    return nullptr;
}

Tween* TweenScheduler::Find(std::uint64_t id) {
    Entry* entry = FindEntry(id);
    return entry ? entry->tween.get() : nullptr;
}

std::unique_ptr<Tween> TweenScheduler::Take(std::uint64_t id) {
    Entry* entry = FindEntry(id);
    if (!entry) return nullptr;
    entry->ended = true;
    std::unique_ptr<Tween> taken = std::move(entry->tween);
    if (walkDepth_ == 0) RemoveEnded();
    return taken;
}

// The flag is set before completing, so a callback that kills the same tween finds nothing to
// complete again. The callback may also grow the list and invalidate entry, which is why the tween
// pointer is fetched first and entry isn't used afterwards.
void TweenScheduler::End(Entry& entry, bool complete) {
    entry.ended = true;
    if (!complete) return;
    Tween* tween = entry.tween.get();
    Guarded("completing", [tween] { tween->Complete(); });
}

void TweenScheduler::Kill(std::uint64_t id, bool complete) {
    Entry* entry = FindEntry(id);
    if (!entry) return;
    // Keeps the tween alive during its own callback: a nested Kill or Take would otherwise erase
    // the flagged entry.
    ++walkDepth_;
    End(*entry, complete);
    --walkDepth_;
    if (walkDepth_ == 0) RemoveEnded();
}

int TweenScheduler::KillLinkedTo(ObjectId target, bool complete) {
    int killed = 0;
    ++walkDepth_;
    // By index: completion callbacks may add tweens.
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (entries_[index].ended || !entries_[index].tween->IsLinkedTo(target)) continue;
        End(entries_[index], complete);
        ++killed;
    }
    --walkDepth_;
    if (walkDepth_ == 0) RemoveEnded();
    return killed;
}

std::size_t TweenScheduler::RunningCount() {
    std::size_t count = 0;
    for (const Entry& entry : entries_)
        if (!entry.ended) ++count;
    return count;
}

void TweenScheduler::Step(std::size_t index, float seconds) {
    Tween* tween = entries_[index].tween.get();
    if (tween->LinkBroken()) {
        entries_[index].ended = true;
        return;
    }
    const bool ok = Guarded("a step", [tween, seconds] { tween->Advance(seconds); });
    // The walk may have grown the list meanwhile: index again rather than keeping a reference.
    if (!ok || tween->IsFinished()) entries_[index].ended = true;
}

void TweenScheduler::Advance(float seconds, std::int64_t frame) {
    ++walkDepth_;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const Entry& entry = entries_[index];
        // A tween added in frame 7 is skipped in frame 7 and first moves in frame 8. The entry
        // reference must not be used after Step, which can grow the list.
        if (entry.ended || entry.addedFrame >= frame) continue;
        Step(index, seconds);
    }
    --walkDepth_;
    if (walkDepth_ == 0) RemoveEnded();
}

void TweenScheduler::RemoveEnded() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.ended; });
}

void TweenScheduler::Reset() {
    // A tween may be in the middle of its step here, so entries are flagged and the outermost walk
    // removes them.
    if (walkDepth_ > 0) {
        for (Entry& entry : entries_) entry.ended = true;
        return;
    }
    entries_.clear();
}

}  // namespace engine
