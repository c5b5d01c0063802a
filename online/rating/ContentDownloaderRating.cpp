/*
 * Turns the text of a rating answer into row objects and hands them to the window's scroll list.
 * ProcessResponse drives the path: it empties the previous result, checks the reply, parses row by
 * row through ParseRatingLine and ends in ShowList, in a message, or in a new registration that
 * requests again. Subclasses vary the number of fields, the row type and the reading of fields
 * through virtual calls. The player's own line travels as the last entry of ratingPlayerList until
 * ShowList takes it off.
 */
#include "online/rating/ContentDownloaderRating.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/lang/LangManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/platform/Utf.h"
#include "factory/ItemRepository.h"
#include "online/rating/RatingCountry.h"
#include "online/rating/RatingManager.h"
#include "online/rating/RatingReply.h"
#include "ui/WindowTabContent.h"
#include "ui/content/WindowContentScrollVController.h"

// With 10 rows and the own line, listLen is 11: position 10 is among the rows and gives false,
// while 11 and above give true.
bool ContentDownloaderRating::IsRatingBotLineShown(const RatingItemDescription& own, std::int32_t listLen) {
    return own.position == 0 || own.position >= listLen;
}

engine::HttpForm ContentDownloaderRating::BuildForm() { return RatingManager::BuildFormList(ServerMethod()); }

// The address is empty while leaderboards are switched off.
std::string ContentDownloaderRating::GetUrl() {
    return RatingManager::LeaderboardsOn() ? RatingManager::RequestUrl() : std::string();
}

// The whole text must be a number that fits 32 bits: "12" gives 12 and "-7" gives -7, but "12a",
// "+5", an empty field and "3000000000" all give 0.
std::int32_t ContentDownloaderRating::IntField(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::int32_t ContentDownloaderRating::CountryField(std::string_view text) {
    const std::int32_t country = IntField(text);
    return RatingCountry::IsCountry(country) ? country : 0;
}

// Text that cannot be read as a number is caught here and counts 0, so a bad value costs a row
// only its value and does not stop the parsing.
double ContentDownloaderRating::ValueField(std::string_view text) {
    try {
        const float value = ItemRepository::FloatValue(text);
        return std::isfinite(value) ? value : 0.0;
    } catch (const std::invalid_argument&) {
        return 0.0;
    }
}

// Text that is not valid UTF-8 gives an empty name. The cut is made on code points, not bytes, so
// it cannot split a multi-byte character.
std::string ContentDownloaderRating::NameField(std::string_view text) {
    if (!engine::Utf::IsValidUtf8(text)) return {};
    std::u32string points = engine::Utf::ToCodePoints(text);
    if (points.size() > RatingManager::NAME_MAX_LEN) points.resize(RatingManager::NAME_MAX_LEN);
    std::string name;
    // Control characters are dropped after the cut, so they count towards the limit and such a
    // name can come out shorter than it.
    for (const char32_t point : points) {
        if (point >= 0x20 && point != 0x7F) engine::Utf::AppendUtf8(name, point);
    }
    return name;
}

std::shared_ptr<RatingItemDescription> ContentDownloaderRating::NewRatingItemDescription() const {
    return std::make_shared<RatingItemDescription>();
}

// Reads fields 0 to 4 without a bounds check; ParseRatingLine compares the field count first. A
// negative position is raised to 0, which means unranked.
void ContentDownloaderRating::InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                                        RatingItemDescription& item) const {
    item.position = std::max(IntField(fields[0]), 0);
    item.country = CountryField(fields[1]);
    item.ratingName = NameField(fields[2]);
    item.ratingPlayerLvl = IntField(fields[3]);
    item.ratingValue = ValueField(fields[4]);
}

// The virtual calls run in a fixed order: the count is checked, the subclass creates its row type,
// then fills it. The counter is set last and is the row's place in the reply, from 1.
std::shared_ptr<RatingItemDescription> ContentDownloaderRating::ParseRatingLine(std::string_view ratingLineStr,
                                                                               std::int32_t counter) {
    const std::vector<std::string_view> fields = RatingReply::Split(ratingLineStr, FIELDS_SPLITTER);
    if (fields.size() != GetFieldsCounter()) return nullptr;
    std::shared_ptr<RatingItemDescription> item = NewRatingItemDescription();
    InitRatingItemDescription(fields, *item);
    item->counter = counter;
    return item;
}

// Does nothing once the window's controller is gone.
void ContentDownloaderRating::ShowListMessage(std::string_view label) {
    WindowContentController* controller = windowContentController.Get();
    if (!controller) return;
    controller->ShowMessage(LangManager::Translate(label), true);
    if (WindowContentScrollVController* list = windowContentScrollVController()) list->HideRatingBotLine();
}

void ContentDownloaderRating::ProcessResponse(const std::string& response) {
    // Cleared before anything is checked, so a reply that fails leaves no rows or player mark from
    // the one before.
    ratingPlayerList.clear();
    ratingItemCurrentPlayer.reset();
    const std::optional<RatingReply::Reply> reply = RatingReply::Parse(response);
    if (!reply) return ShowListMessage(MALFORMED_LABEL);
    if (reply->IsError()) {
        // When ReRegistrate returns true a request is under way and its callbacks decide what is
        // shown, so no message is set here.
        if (reply->IsPlayerNotFound() && ReRegistrate()) return;
        return ShowListMessage(MALFORMED_LABEL);
    }
    const std::vector<std::string_view> rows = RatingReply::Split(reply->payload, RatingReply::RESPONSE_FIELD_SPLITTER);
    if (rows.size() > MAX_ROWS) {
        DebugQuor::LogWarning(fmt::format("ContentDownloaderRating | a list of {0} rows is refused", rows.size()));
        return ShowListMessage(MALFORMED_LABEL);
    }
    try {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Rows with a wrong number of fields come back null and are skipped, yet they still
            // use up a number, so counters may have gaps but never repeat.
            if (auto item = ParseRatingLine(rows[i], static_cast<std::int32_t>(i + 1)))
                ratingPlayerList.push_back(std::move(item));
        }
    } catch (const std::exception& error) {
        DebugQuor::LogWarning(fmt::format("ContentDownloaderRating.ParseRatingLine() | {0}", error.what()));
    }
    // The last entry is the own line, so a list needs at least two; a single entry means there are
    // no rows to show.
    if (ratingPlayerList.size() < 2) return ShowListMessage(EMPTY_LABEL);
    ShowList();
}

// Needs a non-empty list. The shared pointer is copied, so the own line outlives its removal from
// the list below.
void ContentDownloaderRating::ShowList() {
    const std::shared_ptr<RatingItemDescription> own = ratingPlayerList.back();
    RefreshFactoryPanelRatingView(own->position);
    for (const auto& item : ratingPlayerList) {
        // The player's row is found by name, as the own line is a separate entry. Comparing
        // counters keeps the own line from matching itself, and only the first match is marked.
        if (item->ratingName == own->ratingName && item->counter != own->counter) {
            ratingItemCurrentPlayer = item;
            item->isCurrentPlayer = true;
            break;
        }
    }
    // Must come before the pop: the size passed here has to include the own line, as
    // IsRatingBotLineShown expects.
    if (WindowContentScrollVController* list = windowContentScrollVController())
        list->InitRatingBotLine(*own, static_cast<std::int32_t>(ratingPlayerList.size()));
    // Taken off before the scroll list is filled, otherwise the player's own line would also
    // appear as an ordinary row.
    ratingPlayerList.pop_back();
    if (auto* content = dynamic_cast<WindowTabContentScroll*>(windowTabContent))
        content->scrollItemList->InitFromList(ratingPlayerList);
    WindowContentController* controller = windowContentController.Get();
    if (!controller) return;
    if (auto* scroll = dynamic_cast<WindowContentScrollController*>(controller)) scroll->InitScrollViewPublic(true);
    controller->SetDownloadedContentInited(true);
    controller->HidePreloader();
}

// Returns true only when a registration request was started. It needs a stored name and country,
// and the counter is never reset here: values 0 to 5 pass, so the seventh call is refused.
bool ContentDownloaderRating::ReRegistrate() {
    const std::string name = SettingManager::RatingName();
    const std::int32_t country = SettingManager::RatingCountry();
    RatingManager* manager = RatingManager::Instance();
    if (!manager || name.empty() || country == 0 || registrateRetryCounter > REGISTRATE_RETRY_MAX) return false;
    ++registrateRetryCounter;
    // The callbacks hold a handle rather than this, and test it, because the answer may arrive
    // after the downloader is gone.
    const engine::Handle<ContentDownloaderRating> self(this);
    manager->RunChangePlayerNameRequest(
        name, country, true,
        [self] {
            if (ContentDownloaderRating* downloader = self.Get()) downloader->DoRunRequest();
        },
        [self] {
            if (ContentDownloaderRating* downloader = self.Get()) downloader->ShowListMessage(LOAD_ERROR_LABEL);
        });
    return true;
}

void ContentDownloaderRating::ShowRequestError() {
    if (WindowContentController* controller = windowContentController.Get())
        controller->ShowMessage(LangManager::Translate(LOAD_ERROR_LABEL), true);
}

std::string ContentDownloaderRatingGetLvl::PlayerRatingNullMessage() const {
    return LangManager::Translate(NULL_MESSAGE_LABEL);
}

std::shared_ptr<RatingItemDescription> ContentDownloaderRatingGetLvl::NewRatingItemDescription() const {
    return std::make_shared<RatingItemDescriptionGetLvl>();
}

// The base reads all five fields first; the level is then set back to 0, which the line view draws
// as blank. Every row gets the message, ranked or not.
void ContentDownloaderRatingGetLvl::InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                                              RatingItemDescription& item) const {
    ContentDownloaderRating::InitRatingItemDescription(fields, item);
    item.ratingPlayerLvl = 0;
    item.infoStr = PlayerRatingNullMessage();
}

std::shared_ptr<RatingItemDescription> ContentDownloaderRatingCountry::NewRatingItemDescription() const {
    return std::make_shared<RatingItemDescriptionCountry>();
}

// The base version is not called, because it would read fields 3 and 4 and these rows have only
// three.
void ContentDownloaderRatingCountry::InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                                               RatingItemDescription& item) const {
    item.position = std::max(IntField(fields[0]), 0);
    item.country = CountryField(fields[1]);
    item.ratingName = RatingCountry::DisplayText(item.country);
    // A value that does not read ends the parsing; the rows read so far stay.
    const float value = ItemRepository::FloatValue(fields[2]);
    item.ratingValue = std::isfinite(value) ? value : 0.0;
}
