#pragma once
// Opens the rate-us window at a quiet moment: once it is asked to, after five frames in a row with no window open,
// no lesson message waiting and no cloud hint due. It removes itself when the question is answered for good or the
// window has been shown.
#include "engine/routine/Behaviour.h"

class FeedbackHelperController final : public engine::Behaviour {
public:
    static constexpr int SHOW_WINDOW_AFTER_FRAME = 5;

    int showWindowAfterFrame = SHOW_WINDOW_AFTER_FRAME;

    static bool ShowFeedbackWindow() { return statics_.showFeedbackWindow; }
    static void SetShowFeedbackWindow(bool value) { statics_.showFeedbackWindow = value; }
    static int FrameCounter() { return statics_.frameCounter; }
    static void ResetStatics() { statics_ = {}; }

protected:
    void Start() override;
    void Update() override;

private:
    struct Statics {
        bool showFeedbackWindow = false;
        int frameCounter = 0;
    };
    static Statics statics_;
};
