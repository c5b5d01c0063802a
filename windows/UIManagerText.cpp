// Number, amount, countdown and colour texts as the player reads them.
#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/Singleton.h"
#include "core/lang/DurationExtensions.h"
#include "core/lang/LangManager.h"
#include "core/utils/DebugQuor.h"
#include "economy/OrderDescription.h"
#include "windows/UIManager.h"

namespace {

constexpr std::size_t GroupLength = 3;
// U+00A0 in UTF-8: groups stay on one line.
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

// A countdown's parts; whole days stay apart for the forms that show them.
struct TimeParts {
    std::int32_t days;
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
};

// Negative input counts as zero, so an overrun countdown reads as all zeros. For 93784 seconds the
// day is taken off first (1, leaving 7384), and the rest splits into 2 hours, 3 minutes and 4
// seconds.
TimeParts SplitTime(std::int32_t seconds) {
    const std::int32_t t = std::max(seconds, 0);
    const std::int32_t rest = t % Singleton::SEC_IN_DAY;
    // The operators % and / rank equally and run left to right, so the minutes come from the
    // remainder of the hour: 7384 % 3600 = 184, then 184 / 60 = 3.
    return {t / Singleton::SEC_IN_DAY, rest / Singleton::SEC_IN_HOUR,
            rest % Singleton::SEC_IN_HOUR / Singleton::SEC_IN_MIN, rest % Singleton::SEC_IN_MIN};
}

}  // namespace

// Each result views a literal or constant with static lifetime, so a caller may keep it. Its
// length is in bytes and differs by language: the no-break space takes two.
std::string_view UIManager::GetDelimiter() {
    // Until the languages are loaded the dot is used whatever the player's language is, so code
    // that needs the right separator has to translate something first.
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

// Works on finished text and parses nothing: apart from one leading minus, each character counts
// as a digit, so pass whole numbers without a fraction or unit. In English "-1234567" has 7
// digits, 2 separators and a head of 1, and becomes "-1,234,567".
std::string UIManager::AmountDelimiterStr(std::string_view amount) {
    try {
        const std::size_t signLength = amount.starts_with('-') ? 1 : 0;
        const std::string_view digits = amount.substr(signLength);
        // Subtracting one keeps a full group from getting a separator in front: 6 digits give (6 -
        // 1) / 3 = 1, not 2. The empty case is split off because size() is unsigned and 0 - 1
        // would wrap to a huge count.
        const std::size_t separators = digits.empty() ? 0 : (digits.size() - 1) / GroupLength;
        // The limit is exclusive: an amount that needs MAX_DELIMITED_GROUPS separators or more
        // comes back ungrouped.
        if (separators >= MAX_DELIMITED_GROUPS) return std::string(amount);

        const std::string_view delimiter = GetDelimiter();
        // The head takes what the full groups leave over, 1 to 3 digits for non-empty input, so
        // the loop below cuts only whole groups.
        const std::size_t headLength = digits.size() - separators * GroupLength;
        std::string result(amount.substr(0, signLength + headLength));
        result.reserve(amount.size() + separators * delimiter.size());
        for (std::size_t start = headLength; start < digits.size(); start += GroupLength) {
            result += delimiter;
            result += digits.substr(start, GroupLength);
        }
        return result;
    } catch (const std::exception& error) {
        // The reader still gets the amount after a failure, only without separators.
        DebugQuor::LogError(fmt::format("UIManager.AmountDelimiterStr() | {0}", error.what()));
        return std::string(amount);
    }
}

// Pads by text length: 5 becomes "05", while 100 stays "100", which long hour counts rely on.
std::string UIManager::TimePartStr(std::int32_t part) {
    std::string text = std::to_string(part);
    return text.size() == 1 ? "0" + text : text;
}

std::string UIManager::Int2TimeStrWithNoDays(std::int32_t seconds, bool showSec) {
    const TimeParts parts = SplitTime(seconds);
    // Days are folded back into hours because this form has no place for them: 90000 seconds is 1
    // day and 1 hour and reads "25:00:00".
    const std::string hours = TimePartStr(parts.hours + parts.days * Singleton::HOUR_IN_DAY);
    // Leftover seconds are cut off, not rounded: 119 seconds reads "00:01".
    if (!showSec) return fmt::format("{0}:{1}", hours, TimePartStr(parts.minutes));
    return fmt::format("{0}:{1}:{2}", hours, TimePartStr(parts.minutes), TimePartStr(parts.seconds));
}

// The day part appears only from one full day on: 93784 seconds gives the day count 1 in front of
// "02:03:04", and 7384 seconds gives "02:03:04" alone.
std::string UIManager::Int2TimeStr(std::int32_t seconds) {
    const TimeParts parts = SplitTime(seconds);
    const std::string time = fmt::format("{0:02}:{1:02}:{2:02}", parts.hours, parts.minutes, parts.seconds);
    return parts.days > 0 ? fmt::format("{0}д. {1}", parts.days, time) : time;
}

std::string UIManager::BuildCurrencyStr(Currency currency, std::int32_t value, bool withPlus) {
    // The name first: translating loads the languages, and with them the separator the number takes.
    const std::string name = DurationExtensions::ToDescription(currency);
    return fmt::format("{0}{1} {2}", withPlus ? "+" : "", Singleton::Int2Str(value, true), name);
}

// The colour is given without its hash sign, which the tag adds.
std::string UIManager::BuildTextColor(std::string_view text, std::string_view color, bool applyColor) {
    if (!applyColor) return std::string(text);
    return fmt::format("<color=#{0}>{1}</color>", color, text);
}

// The RUB part is shown even at zero. Gold comes with its delimiter only when above zero, so no
// separator is left hanging at the end.
std::string UIManager::BuildProfitOrderTextMultiColor(const OrderDescription& product, std::string_view delimiter,
                                                      bool withCurrencySymbols) {
    // The name is translated before the number is formatted, the same order BuildCurrencyStr()
    // needs for the separator.
    const auto part = [&](Currency currency) {
        const std::string name = withCurrencySymbols ? " " + DurationExtensions::ToDescription(currency) : "";
        return Singleton::Int2Str(product.Profit(currency, nullptr, true), true) + name;
    };
    std::string text = fmt::format("<color=#{0}>{1}</color>", PROFIT_RUB_COLOR, part(Currency::RUB));
    if (product.Profit(Currency::Gold, nullptr, true) > 0)
        text += fmt::format("{0}<color=#{1}>{2}</color>", delimiter, PROFIT_GOLD_COLOR, part(Currency::Gold));
    return text;
}

UIManager::RewardAnimationType UIManager::GetRewardAnimationTypeByCurrency(Currency currency) {
    switch (currency) {
        case Currency::RUB:
            return RewardAnimationType::Ag;
        case Currency::Gold:
            return RewardAnimationType::Au;
        case Currency::Rb:
            return RewardAnimationType::Rb;
    }
    // Reached only by a value outside the cases above. With no default in the switch, compilers
    // that warn about unhandled enumerators can point out a newly added currency.
    return RewardAnimationType::None;
}
