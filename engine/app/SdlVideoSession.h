#pragma once
// Keeps SDL's video subsystem started for its lifetime (SDL counts starts and stops).
#include <string>

namespace engine {

class SdlVideoSession {
public:
    // Starts on the first of `drivers` (comma-separated, as SDL_HINT_VIDEODRIVER) that works, or on SDL's own
    // choice when empty; a driver named in the SDL_VIDEODRIVER environment variable outranks them. Once video is
    // started, later sessions share the driver already chosen.
    explicit SdlVideoSession(const std::string& drivers = {});
    ~SdlVideoSession();
    SdlVideoSession(const SdlVideoSession&) = delete;
    SdlVideoSession& operator=(const SdlVideoSession&) = delete;

    bool IsStarted() const { return started_; }
    // SDL's reason when it did not start; the caller decides whether that is worth a log line.
    const std::string& Error() const { return error_; }

private:
    std::string error_;  // before started_, which is made by filling it
    bool started_;
};

}  // namespace engine
