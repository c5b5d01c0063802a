#pragma once
// The list of one leaderboard tab, from one "rating.php" request. Rows are split by "|" and fields by "&"; the last
// row is the player's own line, shown under the list when he is not among the rows. The reply is bounded: more
// than MAX_ROWS rows is malformed, a position must be a non-negative 32-bit integer, a country outside 1 to 159
// reads as none, values are read with "." and a value that is not finite counts 0, and names are plain text cut to
// RatingManager::NAME_MAX_LEN characters.
//
// When the server does not know the player ("0@5"), the downloader registers him again with the stored name and
// country and asks once more, at most REGISTRATE_RETRY_MAX + 1 times in its life.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/server/ContentDownloader.h"
#include "online/rating/RatingItemDescription.h"

class ContentDownloaderRating : public ContentDownloader {
public:
    static constexpr char FIELDS_SPLITTER = '&';
    static constexpr std::size_t FIELDS_COUNTER = 5;
    static constexpr std::int32_t REGISTRATE_RETRY_MAX = 5;
    static constexpr std::size_t MAX_ROWS = 1000;
    static constexpr std::string_view EMPTY_LABEL = "LBLX0166";
    static constexpr std::string_view MALFORMED_LABEL = "LBLX0163";
    static constexpr std::string_view LOAD_ERROR_LABEL = "LBLX0165";

    engine::HttpForm BuildForm() override;
    std::string GetUrl() override;
    void ProcessResponse(const std::string& response) override;
    void ShowRequestError() override;

    // In slot order.
    virtual std::string_view ServerMethod() const = 0;
    virtual void RefreshFactoryPanelRatingView(std::int32_t value) { (void)value; }
    virtual std::size_t GetFieldsCounter() const { return FIELDS_COUNTER; }
    // The row's entry, or none when its number of fields is wrong.
    std::shared_ptr<RatingItemDescription> ParseRatingLine(std::string_view ratingLineStr, std::int32_t counter);
    virtual std::string PlayerRatingNullMessage() const { return {}; }
    virtual std::shared_ptr<RatingItemDescription> NewRatingItemDescription() const;
    // Throws std::invalid_argument on a field the kind cannot do without.
    virtual void InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                           RatingItemDescription& ratingItemDescription) const;

    // The row fields: an integer that does not read leaves 0; a name without markup, cut to its length.
    static std::int32_t IntField(std::string_view text);
    static std::int32_t CountryField(std::string_view text);
    static double ValueField(std::string_view text);
    static std::string NameField(std::string_view text);

    // The own line stands under the list when unranked (0) or beyond the rows received (listLen counts it too).
    static bool IsRatingBotLineShown(const RatingItemDescription& own, std::int32_t listLen);

    std::vector<std::shared_ptr<RatingItemDescription>> ratingPlayerList;
    std::shared_ptr<RatingItemDescription> ratingItemCurrentPlayer;
    std::int32_t registrateRetryCounter = 0;

private:
    // The outcome shown in place of the list; the line under the list is hidden.
    void ShowListMessage(std::string_view label);
    bool ReRegistrate();
    void ShowList();
};

class ContentDownloaderRatingEfficiency final : public ContentDownloaderRating {
public:
    std::string_view ServerMethod() const override { return "3"; }
};

class ContentDownloaderRatingProfitRub final : public ContentDownloaderRating {
public:
    std::string_view ServerMethod() const override { return "4"; }
};

class ContentDownloaderRatingProfitGold final : public ContentDownloaderRating {
public:
    std::string_view ServerMethod() const override { return "5"; }
};

class ContentDownloaderRatingTopOverall final : public ContentDownloaderRating {
public:
    std::string_view ServerMethod() const override { return "8"; }
};

// The level-time list: the level column stays empty and an unranked player reads "LBLX0167".
class ContentDownloaderRatingGetLvl final : public ContentDownloaderRating {
public:
    static constexpr std::string_view NULL_MESSAGE_LABEL = "LBLX0167";
    std::string_view ServerMethod() const override { return "6"; }
    std::string PlayerRatingNullMessage() const override;
    std::shared_ptr<RatingItemDescription> NewRatingItemDescription() const override;
    void InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                   RatingItemDescription& ratingItemDescription) const override;
};

// The countries' list: rows of position, country and value; the name is the country's own.
class ContentDownloaderRatingCountry final : public ContentDownloaderRating {
public:
    static constexpr std::size_t FIELDS_COUNTER_COUNTRY = 3;
    std::string_view ServerMethod() const override { return "7"; }
    std::size_t GetFieldsCounter() const override { return FIELDS_COUNTER_COUNTRY; }
    std::shared_ptr<RatingItemDescription> NewRatingItemDescription() const override;
    void InitRatingItemDescription(const std::vector<std::string_view>& fields,
                                   RatingItemDescription& ratingItemDescription) const override;
};
