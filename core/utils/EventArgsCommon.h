#pragma once
// The empty argument of the game's own events.
struct EventArgsCommon {
    static EventArgsCommon Construct() { return {}; }
};
