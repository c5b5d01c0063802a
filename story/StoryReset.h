#pragma once
// The story's statics back at their start-up values; ResetGameState calls it.
void ResetStoryState();
// A new game or a cloud restore replaces the state: the lessons' statics empty and the message window forgets the
// outgoing state without its close action.
void ForgetOutgoingTutorial();
