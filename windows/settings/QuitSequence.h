#pragma once
// Quitting from the settings, the same for the window and the strip: the saving screen, a wait of two frames (once
// per holder: the counter is kept), a wait of at most quitMaxTime seconds for a change of the state to end, both
// backups written under a save hold, then the app's quit, which saves as closing the window does. A state still
// half changed after the wait is not written over the last good backups: one log line says so and the quit goes on.
class QuitSequence {
public:
    static constexpr float QUIT_MAX_TIME = 5.0f;

    bool quit = false;
    int quitLoopCounter = 0;
    float quitTimer = 0.0f;
    float quitMaxTime = QUIT_MAX_TIME;

    void Start() {
        quit = true;
        quitTimer = 0.0f;
    }
    // One frame of the sequence while `quit` is set; the frame lasted `deltaTime` seconds.
    void Step(float deltaTime);

private:
    static void WriteBackups();
};
