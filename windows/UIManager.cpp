#include "windows/UIManager.h"

#include <fmt/format.h>

#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/scene/Screen.h"

namespace {

constexpr std::size_t GroupLength = 3;
// U+00A0 in UTF-8: groups stay on one line.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

}  // namespace

UIManager* UIManager::Instance() { return SceneService<UIManager>::Find(); }

float UIManager::CalcHeightWidthFactor() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (width == 0 || height == 0) return 1.0f;
    return static_cast<float>(width) / static_cast<float>(height);
}

std::string_view UIManager::GetDelimiter() {
    if (!LangManager::IsInitialized()) return ".";
    switch (LangManager::Instance().CurrentLanguage()) {
        case SystemLanguage::French:
        case SystemLanguage::Russian:
            return NoBreakSpace;
        case SystemLanguage::English:
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
        case SystemLanguage::ChineseTraditional:
        case SystemLanguage::Japanese:
        case SystemLanguage::Korean:
            return ",";
        default:
            return ".";
    }
}

std::string UIManager::AmountDelimiterStr(std::string_view amount) {
    try {
        const std::size_t signLength = amount.starts_with('-') ? 1 : 0;
        const std::string_view digits = amount.substr(signLength);
        const std::size_t separators = digits.empty() ? 0 : (digits.size() - 1) / GroupLength;
        if (separators >= MAX_DELIMITED_GROUPS) return std::string(amount);

        const std::string_view delimiter = GetDelimiter();
        const std::size_t headLength = digits.size() - separators * GroupLength;
        std::string result(amount.substr(0, signLength + headLength));
        result.reserve(amount.size() + separators * delimiter.size());
        for (std::size_t start = headLength; start < digits.size(); start += GroupLength) {
            result += delimiter;
            result += digits.substr(start, GroupLength);
        }
        return result;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("UIManager.AmountDelimiterStr() | {0}", error.what()));
        return std::string(amount);
    }
}
