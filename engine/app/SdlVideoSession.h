#pragma once
// Keeps SDL's video subsystem started for its lifetime (SDL counts starts and stops).
namespace engine {

class SdlVideoSession {
public:
    SdlVideoSession();
    ~SdlVideoSession();
    SdlVideoSession(const SdlVideoSession&) = delete;
    SdlVideoSession& operator=(const SdlVideoSession&) = delete;

    bool IsStarted() const { return started_; }

private:
    bool started_;
};

}  // namespace engine
