#pragma once
// Runs work that may throw (a game object's hook, a listener, a frame stage) and logs what it throws instead of
// letting it unwind: one faulty piece must not stop the frame for all the others. The message reads
// "<subject> threw: <reason>"; `subject` is called only after a throw, so naming it costs nothing on the common path.
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace engine {

// True when the work ran to its end.
template <class Work, class Subject>
bool RunGuarded(Work&& work, Subject&& subject) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(subject()) + " threw: " + error.what());
    } catch (...) {
        Log::Error(std::string(subject()) + " threw");
    }
    return false;
}

}  // namespace engine
