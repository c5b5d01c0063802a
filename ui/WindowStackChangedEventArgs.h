#pragma once
// What a change of the window stack tells its listeners: the canvas order now on top, and whether a window was
// shown or closed.
enum class StackChangeEventType { Show = 0, Close = 1 };

class WindowStackChangedEventArgs {
public:
    int SortNum = 0;
    StackChangeEventType EventType = StackChangeEventType::Show;

    static WindowStackChangedEventArgs Construct(int sortNum, StackChangeEventType eventType) {
        WindowStackChangedEventArgs args;
        args.SortNum = sortNum;
        args.EventType = eventType;
        return args;
    }
};
