#pragma once
// Shows the main engineer's waiting messages one at a time, and paces the deferred hint bubble, so that neither
// opens while a window moves or in the frame the screen became free: each is shown on the second frame in a row
// in which it may be. The main queue goes first; the W0 queue only when the main one is empty and no window is open.
#include "engine/routine/Behaviour.h"

class StoryStateMainEngineerMessageHelper : public engine::Behaviour {
public:
    bool isFirstFrameStoryStateQueue = true;
    bool isFirstFrameStoryStateQueueW0 = true;
    bool isFirstFrameInfoCloud = true;
    // Frames a pending level-up has waited while something else held the screen.
    int newLevelFrameCounter = 0;

    // No message while a window shows or hides.
    static bool CanShowMessage();
    void Update() override;

private:
    // The frame that finds the way clear only arms; the next one shows. Answers whether this frame may show.
    static bool SecondFrame(bool& isFirstFrame);
};
