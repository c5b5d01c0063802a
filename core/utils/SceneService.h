#pragma once
// The one look-up of a scene service (Timer, TimerController, RemoteConfigManager, ServerTimeManager, FontManager,
// CoreMono, the language-change screen): the first component of its type on an object of a loaded scene, inactive
// objects included, templates never. It is found on first use and kept while it lives; a destroyed one is looked up
// afresh. When there is none a warning names the type once, and again only after one was found and lost, so a
// caller asking every frame does not flood the log; the miss is kept until the world changes, so a caller asking
// every tick does not walk the world each time.
#include <typeinfo>

#include "engine/object/Handle.h"
#include "engine/object/ObjectFind.h"
#include "engine/object/WorldVersion.h"

// The miss streaks of every service type, kept apart from the template so that the reset reaches them all.
class SceneServiceLog {
public:
    // Logs the first miss of a streak.
    static void Missing(const std::type_info& type);
    static void Found(const std::type_info& type);
    // No streak is open; ResetCoreState calls it.
    static void ResetStatics();
};

template <class T>
class SceneService {
public:
    static T* Find() {
        if (T* kept = kept_.Get()) return kept;
        const std::uint64_t world = engine::WorldVersion::Current();
        if (missedAt_ == world) return nullptr;
        T* found = engine::FindObjectOfType<T>(/*includeInactive=*/true);
        if (!found) {
            missedAt_ = world;
            SceneServiceLog::Missing(typeid(T));
            return nullptr;
        }
        SceneServiceLog::Found(typeid(T));
        kept_ = found;
        return found;
    }

private:
    // Reads as empty once its target is destroyed, so it needs no reset of its own.
    static inline engine::Handle<T> kept_;
    static inline std::uint64_t missedAt_ = 0;
};
