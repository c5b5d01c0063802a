#pragma once
// One per component class, made on first use: what look-ups learnt about the class, so a question such as "is it a
// graphic" is answered by a cast once per class instead of once per component and frame (As, in GameObject.h).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ComponentType {
public:
    template <class T>
    static ComponentType& Of() {
        static ComponentType type;
        return type;
    }

    enum class Answer : std::int8_t { Unknown, No, Yes };
    // A new question's number, asked once by each asker.
    static std::size_t NewQuestion() { return questions_++; }
    Answer& AnswerTo(std::size_t question) {
        if (question >= answers_.size()) answers_.resize(question + 1, Answer::Unknown);
        return answers_[question];
    }

private:
    ComponentType() = default;

    std::vector<Answer> answers_;
    static inline std::size_t questions_ = 0;
};

}  // namespace engine
