/*
 * Turns the text of a server reply into a typed record, or into nothing when it cannot be taken
 * whole. Each FromJson gives ReadReply a size cap, a name for the log and a fill function;
 * ReadReply parses the text, makes a record with its default values and lets the fill function
 * copy fields through Reply. A field of the wrong kind is thrown as Unreadable and caught in
 * ReadReply, so a half-filled record never reaches the caller. Nested settings and save texts stay
 * text until the record's own methods decode them.
 */
#include "online/server/ServerResponses.h"

#include <fmt/format.h>

#include <exception>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/save/GameDataManager.h"
#include "core/settings/SettingManager.h"
#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "engine/time/DateTimeFormat.h"
#include "online/server/JsonObjectSettingsData.h"

namespace {

using Json = nlohmann::json;

// A field the reply cannot hold: the whole reply is unreadable.
struct Unreadable {
    std::string why;
};

// An absent key leaves the target as it was, while a present key of the wrong type throws; a JSON
// null counts as present and is refused. Only a reference is kept, so the parsed document has to
// outlive this object.
class Reply {
public:
    explicit Reply(const Json& document) : document_(document) {}

    void Text(std::string_view key, std::string& target) const {
        if (const Json* value = Find(key)) {
            if (!value->is_string()) throw Unreadable{fmt::format("{0} is not a text", key)};
            target = value->get<std::string>();
        }
    }
    void Number(std::string_view key, std::int32_t& target) const {
        if (const Json* value = Find(key)) {
            if (!Fits32(*value)) throw Unreadable{fmt::format("{0} is not a whole number of 32 bits", key)};
            target = value->get<std::int32_t>();
        }
    }
    void Bool(std::string_view key, bool& target) const {
        if (const Json* value = Find(key)) {
            if (!value->is_boolean()) throw Unreadable{fmt::format("{0} is not true or false", key)};
            target = value->get<bool>();
        }
    }
    // A date-time text, checked now so that a reply whose dates do not parse is not taken.
    void DateTime(std::string_view key, std::string& target) const {
        Text(key, target);
        // An absent field and an empty text are both accepted; LastSaveDT and ActualDateDT turn
        // them into the smallest date.
        if (target.empty()) return;
        // A fresh game's date is the smallest one, so only a text that does not parse is refused.
        const std::string_view form = target.size() == SettingManager::DATETIME_FORMAT_MILLISECONDS.size()
                                          ? SettingManager::DATETIME_FORMAT_MILLISECONDS
                                          : SettingManager::DATETIME_FORMAT_SECONDS;
        // The length alone picks the format: a text as long as the milliseconds pattern is tried
        // with that one, any other length with the seconds pattern.
        if (!engine::DateTimeFormat::TryParseExact(target, form))
            throw Unreadable{fmt::format("{0} is not a date-time", key)};
    }

private:
    static bool Fits32(const Json& value) {
        constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max();
        // The parser stores whole numbers without a minus sign as unsigned, so they are compared
        // unsigned first. Read straight as signed 64 bits, 18446744073709551615 would turn into -1
        // and pass; here it is above 2147483647 and is refused.
        if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most);
        // Negative whole numbers are decided here: -2147483648 passes, -2147483649 does not. 5.0
        // is a floating number to the parser and is refused although its value is whole.
        return value.is_number_integer() && value.get<std::int64_t>() >= least && value.get<std::int64_t>() <= most;
    }
    const Json* Find(std::string_view key) const {
        const auto found = document_.find(key);
        return found == document_.end() ? nullptr : &*found;
    }

    const Json& document_;
};

// The reply's object, and `fill` reading it; nothing (logged) when it cannot be read.
template <class Record, class Fill>
std::optional<Record> ReadReply(std::string_view json, std::size_t maxBytes, std::string_view what, Fill fill) {
    try {
        // A reply of plain values, at most a level of nesting for what a server may add.
        const engine::JsonDocument parsed = engine::ParseJsonBounded(json, {.maxBytes = maxBytes, .maxDepth = 2});
        if (!parsed.value || !parsed.value->is_object()) {
            DebugQuor::LogWarning(fmt::format("{0}: the reply is not a JSON object ({1})", what,
                                              parsed.value ? "another value" : parsed.refusal));
            return std::nullopt;
        }
        Record record;
        fill(Reply(*parsed.value), record);
        return record;
    } catch (const Unreadable& refused) {
        // Unreadable does not derive from std::exception, so the handler below would not catch it.
        DebugQuor::LogWarning(fmt::format("{0}: the reply is unreadable: {1}", what, refused.why));
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("{0} | {1}", what, error.what()));
    }
    return std::nullopt;
}

// A reply without a ResponseCode still reads, but the code stays empty and matches none of the
// known ones, so IsOk() is false.
void FillBase(const Reply& reply, JsonObjectServerResponse& record) { reply.Text("ResponseCode", record.ResponseCode); }

void FillSummary(const Reply& reply, JsonObjectSavedDataSummaryResponse& record) {
    FillBase(reply, record);
    reply.Text("Guid", record.Guid);
    reply.Number("Level", record.Level);
    reply.Number("Xp", record.Xp);
    reply.Number("Currency1", record.Currency1);
    reply.Number("Currency2", record.Currency2);
    reply.DateTime("LastSave", record.LastSave);
    reply.DateTime("ActualDate", record.ActualDate);
    reply.Bool("AutoSave", record.AutoSave);
    reply.Text("Settings", record.Settings);
}

}  // namespace

std::optional<JsonObjectServerResponse> JsonObjectServerResponse::FromJson(std::string_view json) {
    return ReadReply<JsonObjectServerResponse>(json, MAX_REPLY_BYTES, "JsonObjectServerResponse", &FillBase);
}

engine::DateTime JsonObjectSavedDataSummaryResponse::LastSaveDT() const {
    if (LastSave.empty()) return engine::DateTime::MinValue();
    return SettingManager::Str2DateTime(LastSave, SettingManager::DATETIME_FORMAT_SECONDS);
}

engine::DateTime JsonObjectSavedDataSummaryResponse::ActualDateDT() const {
    // The smallest date makes a stored save without a date older than any dated game on the device
    // when the two are compared.
    if (ActualDate.empty()) return engine::DateTime::MinValue();
    return SettingManager::Str2DateTime(ActualDate, SettingManager::DATETIME_FORMAT_SECONDS);
}

void JsonObjectSavedDataSummaryResponse::SaveSettingsToPrefs() const {
    if (Settings.empty()) return;
    // Settings is JSON inside a JSON text, so FromJson has checked only that it is a text. A bad
    // one shows up here and is logged, and the caller carries on.
    try {
        JsonObjectSettingsData::UnpackSettingsJson(Settings);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("Error SavedDataSummaryResponseJson.SaveSettingsToPrefs() | {0}", error.what()));
    }
}

std::optional<JsonObjectSavedDataSummaryResponse> JsonObjectSavedDataSummaryResponse::FromJson(std::string_view json) {
    return ReadReply<JsonObjectSavedDataSummaryResponse>(json, MAX_REPLY_BYTES, "JsonObjectSavedDataSummaryResponse",
                                                         &FillSummary);
}

GameDataFromStr JsonObjectSavedDataAllResponse::RestoreGameDataManager() const {
    // A successful FromJson says nothing about the save itself, which is first decoded here. Any
    // Compression value but "1" is read as uncompressed.
    return GameDataManager::ResotreFromStr(SavedData, IsCompressed());
}

std::optional<JsonObjectSavedDataAllResponse> JsonObjectSavedDataAllResponse::FromJson(std::string_view json) {
    return ReadReply<JsonObjectSavedDataAllResponse>(
        json, MAX_DOWNLOAD_REPLY_BYTES, "JsonObjectSavedDataAllResponse",
        [](const Reply& reply, JsonObjectSavedDataAllResponse& record) {
            FillSummary(reply, record);
            reply.Text("SavedData", record.SavedData);
            reply.Text("Compression", record.Compression);
        });
}

std::optional<JsonObjectSavedDataGetFieldResponse> JsonObjectSavedDataGetFieldResponse::FromJson(
    std::string_view json) {
    return ReadReply<JsonObjectSavedDataGetFieldResponse>(
        json, MAX_REPLY_BYTES, "JsonObjectSavedDataGetFieldResponse",
        [](const Reply& reply, JsonObjectSavedDataGetFieldResponse& record) {
            FillBase(reply, record);
            reply.Text("Field", record.Field);
        });
}

std::optional<JsonServerQuorCloud> JsonServerQuorCloud::FromJson(std::string_view json) {
    return ReadReply<JsonServerQuorCloud>(json, JsonObjectServerResponse::MAX_REPLY_BYTES, "JsonServerQuorCloud",
                                          [](const Reply& reply, JsonServerQuorCloud& record) {
                                              // Unlike the other replies, this one carries its
                                              // code as a JSON number: 0 is taken and "0" in
                                              // quotes makes the reply unreadable. An absent code
                                              // stays 0.
                                              reply.Number("ResponseCode", record.ResponseCode);
                                              reply.Text("CloudId", record.CloudId);
                                          });
}
