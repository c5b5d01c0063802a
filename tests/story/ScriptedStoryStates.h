#pragma once
// Lessons and triggers whose answers a test writes: each class reads its script by its own name, so a chain of
// them behaves as the test says. The fixture puts them in force as the known set and counts what they did.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "story/StoryStateEdu.h"
#include "story/StoryStateEduTrigger.h"
#include "story/StoryStateTypes.h"

namespace story::testing {

struct Script {
    bool validateActivate = false;
    bool validateDone = false;
    bool alreadyEducated = false;
    std::string activateTxt;
    std::string completeTxt;
    MainEngineerButtonMode buttonMode = MainEngineerButtonMode::Continue;
    bool onlyIfClosedWindows = false;
    // What happened to it.
    int views = 0;
    int closed = 0;
    int yes = 0;
    int no = 0;
};

// The scripts of the running test, by class name; the fixture clears them.
inline std::map<std::string, Script, std::less<>>& Scripts() {
    static std::map<std::string, Script, std::less<>> scripts;
    return scripts;
}

template <class Base>
class Scripted : public Base {
public:
    virtual std::string_view ClassName() = 0;
    Script& Mine() { return Scripts()[std::string(ClassName())]; }

    std::string ActivateTxt() override { return Mine().activateTxt; }
    std::string CompleteTxt() override { return Mine().completeTxt; }
    bool ValidateActivate() override { return Mine().validateActivate; }
    bool ValidateDone() override { return Mine().validateDone; }
    MainEngineerButtonMode MEMessageButtonMode() override { return Mine().buttonMode; }
    bool OnlyIfClosedWindows() override { return Mine().onlyIfClosedWindows; }
    void InitView() override { ++Mine().views; }
    void CloseMessageAction() override {
        ++Mine().closed;
        Base::CloseMessageAction();
    }
    void YesAction() override { ++Mine().yes; }
    void NoAction() override { ++Mine().no; }
};

class ScriptedLesson : public Scripted<StoryStateEdu> {
public:
    static constexpr auto Fields = SAVED_TABLE(ScriptedLesson, StoryStateEdu);
};

class ScriptedTrigger : public Scripted<StoryStateEduTrigger> {
public:
    bool IsAlreadyEducated() override { return Mine().alreadyEducated; }
    static constexpr auto Fields = SAVED_TABLE(ScriptedTrigger, StoryStateEduTrigger);
};

#define JOINERY_SCRIPTED_STATE(Class, Base, sortNum)                            \
    class Class final : public Base {                                          \
    public:                                                                    \
        std::string_view ClassName() override { return Fields.name; }          \
        std::int32_t SortNum() override { return sortNum; }                    \
        static constexpr auto Fields = SAVED_TABLE(Class, Base);               \
    }

JOINERY_SCRIPTED_STATE(LessonA, ScriptedLesson, 10);
JOINERY_SCRIPTED_STATE(LessonB, ScriptedLesson, 20);
JOINERY_SCRIPTED_STATE(LessonC, ScriptedLesson, 30);
// Shares LessonB's place in the chain.
JOINERY_SCRIPTED_STATE(LessonTwin, ScriptedLesson, 20);
JOINERY_SCRIPTED_STATE(TriggerX, ScriptedTrigger, 1000);

#undef JOINERY_SCRIPTED_STATE

// Known in this order: LessonTwin after LessonB, so the twin is the one left out of the chain.
inline const std::vector<StoryStateType>& ScriptedTypes() {
    static const std::vector<StoryStateType> types = {
        StoryStateType::Of<LessonC>(), StoryStateType::Of<LessonA>(),    StoryStateType::Of<LessonB>(),
        StoryStateType::Of<LessonTwin>(), StoryStateType::Of<TriggerX>(), StoryStateType::Of<ScriptedLesson>(),
    };
    return types;
}

}  // namespace story::testing
