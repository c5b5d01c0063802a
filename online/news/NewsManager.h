#pragma once
// Up to three news items published through the remote configuration: the ids not read on this device are asked of
// the server's "news.php" every 30 seconds above level 5, and the first delivered reply since start or the last
// return from pause is shown in the main engineer's window. Only a 2xx answer of at most MAX_REPLY_BYTES counts as
// delivered; any other ending keeps the ids for the next cycle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpResult.h"
#include "engine/routine/Behaviour.h"
#include "engine/routine/RoutineHandle.h"

class NewsManager final : public engine::Behaviour {
public:
    static constexpr std::int32_t NEWS_ID_NULL = 0;
    static constexpr float DELAY = 30.0f;
    static constexpr std::int32_t START_LVL = 5;
    static constexpr std::string_view NEWS_ID_KEY = "NEWS_ID_KEY_";
    static constexpr char NEWS_SPLITTER = '|';
    static constexpr std::string_view NULL_NEWS_TXT = "0";
    static constexpr std::string_view NEWS_FILE_NAME = "news.php";
    static constexpr std::string_view HEADER_LABEL = "LBLY0670";
    // Three short texts; a longer reply is no news.
    static constexpr std::size_t MAX_REPLY_BYTES = 16 * 1024;
    // Between two texts: a line break, 53 spaces, a rule and two line breaks.
    static const std::string NEWS_SEPARATOR;

    std::string newsIdListGlobal;
    std::string newsIdListTmp;
    bool newsWasRead = false;

    static NewsManager* Instance();
    // At start and on every return from pause.
    static void ShowNews();
    // When the game goes to pause, so that every return asks again.
    static void ResetNews();
    void DoResetNews();

    static bool NewsIdIsRead(std::int32_t id);
    static void SetNewsIdAsRead(std::int32_t id);
    static std::string BuildNewsIdStr(std::int32_t id);
    // The unread ids among the three, ascending, joined by ","; empty when none.
    static std::string JoinNewsIds(const std::array<std::int32_t, 3>& ids);
    // The reply's texts joined for the screen; empty when it holds none.
    static std::string BuildNewsText(std::string_view news);
    static engine::HttpForm BuildWWWForm(std::string_view newsIds);

    void BuildNewsIdList();
    void RequestNews();
    void ParseNews(std::string_view news);
    bool PollingRuns() const { return pollingRuns_; }

private:
    engine::Routine ReadServerNews();
    void OnReply(const engine::HttpResult& answer);
    void StopPolling();

    bool pollingRuns_ = false;
    engine::RoutineHandle polling_;
};
