/*
 * Asks the server for the news texts whose ids the remote configuration publishes and hands the
 * joined text to the main engineer's window. ShowNews gathers the unread ids in newsIdListGlobal
 * and starts one polling routine; a pass with ids to ask moves them to newsIdListTmp while the
 * request is out. OnReply puts them back after a failure, or marks the ids read, shows the text
 * and ends the polling. newsWasRead then keeps further lists from being built until ResetNews
 * clears it.
 */
#include "online/news/NewsManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "core/lang/LangManager.h"
#include "core/lang/SystemLanguage.h"
#include "core/save/GameDataManager.h"
#include "core/save/PlayerState.h"
#include "core/settings/RemoteConfigManager.h"
#include "core/utils/DebugQuor.h"
#include "core/utils/SceneService.h"
#include "engine/prefs/Preferences.h"
#include "engine/routine/Waits.h"
#include "online/server/ServerApi.h"
#include "story/MainEngineerMessageWindowController.h"

const std::string NewsManager::NEWS_SEPARATOR =
    "\n" + std::string(53, ' ') + "<b><size=20>_________</size></b>\n\n";

NewsManager* NewsManager::Instance() { return SceneService<NewsManager>::Find(); }

// Does nothing, without a log line, when the manager is not in the scene or the game data is
// missing.
void NewsManager::ShowNews() {
    NewsManager* manager = Instance();
    if (manager && GameDataManager::Instance()) manager->BuildNewsIdList();
}

void NewsManager::ResetNews() {
    if (NewsManager* manager = Instance()) manager->DoResetNews();
}

// Leaves the polling routine alone: with an empty list it only waits, and the next BuildNewsIdList
// refills the list under it without starting a second one.
void NewsManager::DoResetNews() {
    newsWasRead = false;
    newsIdListGlobal.clear();
    newsIdListTmp.clear();
}

std::string NewsManager::BuildNewsIdStr(std::int32_t id) { return fmt::format("{0}{1}", NEWS_ID_KEY, id); }

// The key's presence is the mark; the stored 1 is never looked at. Id 12 is kept under
// "NEWS_ID_KEY_12".
bool NewsManager::NewsIdIsRead(std::int32_t id) { return engine::Preferences::HasKey(BuildNewsIdStr(id)); }

void NewsManager::SetNewsIdAsRead(std::int32_t id) { engine::Preferences::SetInt(BuildNewsIdStr(id), 1); }

// Sorts a copy, so the caller's array keeps its order; zero and negative ids are dropped. {7, 0,
// 3} gives "3,7".
std::string NewsManager::JoinNewsIds(const std::array<std::int32_t, 3>& ids) {
    std::array<std::int32_t, 3> sorted = ids;
    std::ranges::sort(sorted);
    std::string joined;
    for (const std::int32_t id : sorted) {
        if (id <= NEWS_ID_NULL) continue;
        if (!joined.empty()) joined += ',';
        joined += std::to_string(id);
    }
    return joined;
}

// Ids already read are turned into NEWS_ID_NULL, which JoinNewsIds then drops: of 4, 5 and 6 with
// 5 read, "4,6" is left.
void NewsManager::BuildNewsIdList() {
    try {
        const RemoteConfigManager* remote = RemoteConfigManager::Instance();
        if (newsWasRead || !remote || !remote->IsNewsEnabled()) return;
        std::array<std::int32_t, 3> ids{remote->NewsId_1(), remote->NewsId_2(), remote->NewsId_3()};
        for (std::int32_t& id : ids)
            if (id == NEWS_ID_NULL || NewsIdIsRead(id)) id = NEWS_ID_NULL;
        newsIdListGlobal = JoinNewsIds(ids);
        // A routine that already runs picks up the fresh list on its next pass, so starting
        // another would double the requests.
        if (newsIdListGlobal.empty() || pollingRuns_) return;
        pollingRuns_ = true;
        polling_ = StartCoroutine(ReadServerNews());
        // Nothing runs on an object out of the scene; the next ShowNews tries again.
        if (polling_.IsDone()) pollingRuns_ = false;
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsManager.BuildNewsIdList() | {0}", error.what()));
    }
}

engine::Routine NewsManager::ReadServerNews() {
    while (true) {
        // The game data is looked up anew on every pass, as the routine may start before a player
        // state exists. The level test is strict: level 6 is the first that asks.
        const GameDataManager* gameData = GameDataManager::Instance();
        if (!newsIdListGlobal.empty() && gameData && gameData->playerState &&
            gameData->playerState->Lvl() > START_LVL)
            RequestNews();
        co_await engine::WaitForSeconds(DELAY);
    }
}

engine::HttpForm NewsManager::BuildWWWForm(std::string_view newsIds) {
    engine::HttpForm form;
    form.Add("newsId", std::string(newsIds))
        .Add("newsLang", SystemLanguageName(LangManager::Instance().CurrentLanguage()));
    return form;
}

void NewsManager::RequestNews() {
    // Taking the ids out of the global list keeps the next pass from asking for them again while
    // this request is still unanswered.
    newsIdListTmp = std::exchange(newsIdListGlobal, {});
    // The reply may come after the manager is gone, so the callback holds a handle and not a bare
    // pointer.
    const auto answer = [manager = engine::Handle<NewsManager>(*this)](bool, const engine::HttpResult& reply) {
        if (NewsManager* live = manager.Get()) live->OnReply(reply);
    };
    ServerApi* api = ServerApi::Instance();
    if (!api) {
        // A missing client takes the same path as a failed request, so OnReply puts the ids back
        // for a later pass.
        answer(false, engine::HttpResult::Failed("no server client"));
        return;
    }
    api->SendPostRequest(ServerApi::BuildRequestUrl(NEWS_FILE_NAME), BuildWWWForm(newsIdListTmp), answer);
}

void NewsManager::OnReply(const engine::HttpResult& answer) {
    try {
        if (!answer.Succeeded() || answer.body.size() > MAX_REPLY_BYTES) {
            DebugQuor::LogWarning(fmt::format("NewsManager | no news (status {0}, {1} bytes): {2}", answer.status,
                                              answer.body.size(), answer.error));
            // Ids put back by a newer list are kept.
            if (newsIdListGlobal.empty()) newsIdListGlobal = newsIdListTmp;
            newsIdListTmp.clear();
            return;
        }
        newsIdListGlobal.clear();
        newsIdListTmp.clear();
        // The three configured ids are marked, ones already read included, since writing the same
        // 1 again changes nothing.
        if (const RemoteConfigManager* remote = RemoteConfigManager::Instance())
            for (const std::int32_t id : {remote->NewsId_1(), remote->NewsId_2(), remote->NewsId_3()})
                if (id != NEWS_ID_NULL) SetNewsIdAsRead(id);
        engine::Preferences::Save();
        // A second reply in the same round still marks its ids but opens no second message.
        if (newsWasRead) return;
        newsWasRead = true;
        ParseNews(answer.body);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsManager.OnReply() | {0}", error.what()));
    }
}

// Empty parts and parts equal to "0" are left out, and a typed backslash followed by n becomes a
// real line break. "A|0||B" gives A, the separator and B.
std::string NewsManager::BuildNewsText(std::string_view news) {
    std::string result;
    std::size_t start = 0;
    while (start <= news.size()) {
        const std::size_t end = std::min(news.find(NEWS_SPLITTER, start), news.size());
        const std::string_view part = news.substr(start, end - start);
        // For the last part end equals the size, so start moves one past it and the loop stops.
        start = end + 1;
        if (part.empty() || part == NULL_NEWS_TXT) continue;
        if (!result.empty()) result += NEWS_SEPARATOR;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i] == '\\' && i + 1 < part.size() && part[i + 1] == 'n') {
                result += '\n';
                ++i;
            } else {
                result += part[i];
            }
        }
    }
    return result;
}

void NewsManager::ParseNews(std::string_view news) {
    try {
        const std::string text = BuildNewsText(news);
        if (!text.empty())
            if (MainEngineerMessageWindowController* window = MainEngineerMessageWindowController::Instance())
                window->ShowOnlyTextMessage(text, LangManager::Translate(HEADER_LABEL), nullptr);
        // Reached also when the text is empty or the window is missing: the reply counts as
        // delivered, so there is nothing left to poll for.
        StopPolling();
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("NewsManager.ShowNews() | {0}", error.what()));
    }
}

void NewsManager::StopPolling() {
    if (!polling_.IsDone()) StopCoroutine(polling_);
    polling_ = {};
    // Without this reset BuildNewsIdList would take the routine for a running one and never start
    // it again.
    pollingRuns_ = false;
}
