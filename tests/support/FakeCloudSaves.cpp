/*
 * Plays the save service for tests on a store shared between the script and the test, guarded by
 * one mutex. An upload is merged into the player's fields, and the other methods read or change
 * what is kept there. The test can look at the kept fields or have uploads refused, before or
 * after the script is given to the server.
 */
#include "tests/support/FakeCloudSaves.h"

#include <nlohmann/json.hpp>

namespace joinery::testing {

namespace {

FakeReply Json(const nlohmann::json& body) { return FakeReply{.body = body.dump()}; }

int Whole(const std::map<std::string, std::string>& save, const std::string& key) {
    const auto found = save.find(key);
    // A missing or empty field counts as 0; text that does not begin with a number makes std::stoi
    // throw.
    return found == save.end() || found->second.empty() ? 0 : std::stoi(found->second);
}

std::string TextOf(const std::map<std::string, std::string>& save, const std::string& key) {
    const auto found = save.find(key);
    return found == save.end() ? std::string() : found->second;
}

nlohmann::json Summary(const std::map<std::string, std::string>& save) {
    return {{"ResponseCode", "0"},
            {"Guid", TextOf(save, "Guid")},
            {"Level", Whole(save, "Level")},
            {"Xp", Whole(save, "Xp")},
            {"Currency1", Whole(save, "Currency1")},
            {"Currency2", Whole(save, "Currency2")},
            // The server's own time of the save, to the second.
            {"LastSave", TextOf(save, "LastSave").substr(0, 19)},
            {"ActualDate", TextOf(save, "ActualDate")},
            {"AutoSave", TextOf(save, "AutoSave") == "1"},
            {"Settings", TextOf(save, "Settings")}};
}

}  // namespace

FakeScript FakeCloudSaves::Script() {
    // The script shares ownership of the store, so it may outlive this object.
    return [store = store_](const FakeRequest& request) {
        const std::string id = request.Field(IdentityField);
        const std::string method = request.Field("Method");
        std::lock_guard lock(store->mutex);
        const auto found = store->saves.find(id);
        if (method == "1") {
            // Refusing comes before the entry is touched, so an earlier save stays as it was.
            if (store->uploadCode != "0") return Json({{"ResponseCode", store->uploadCode}});
            auto& save = store->saves[id];
            // Overwrites field by field: a name absent from this upload keeps its earlier value.
            for (const auto& [name, value] : request.fields) save[name] = value;
            return Json({{"ResponseCode", "0"}});
        }
        if (found == store->saves.end()) return Json({{"ResponseCode", "1"}});
        const auto& save = found->second;
        if (method == "2") return Json(Summary(save));
        if (method == "3") {
            nlohmann::json all = Summary(save);
            all["SavedData"] = TextOf(save, "SavedData");
            all["Compression"] = TextOf(save, "Compression");
            return Json(all);
        }
        // A field that was never stored is answered with code 0 and an empty text.
        if (method == "5") return Json({{"ResponseCode", "0"}, {"Field", TextOf(save, request.Field("Field"))}});
        if (method == "6") {
            found->second[request.Field("Field")] = request.Field("Value");
            return Json({{"ResponseCode", "0"}});
        }
        // Reached only for a player with a save; without one, an unknown method already got code
        // 1.
        return Json({{"ResponseCode", "2"}});
    };
}

std::optional<std::map<std::string, std::string>> FakeCloudSaves::Kept(const std::string& playerId) const {
    std::lock_guard lock(store_->mutex);
    const auto found = store_->saves.find(playerId);
    if (found == store_->saves.end()) return std::nullopt;
    // Returns a copy, so the test can read it without the lock.
    return found->second;
}

void FakeCloudSaves::AnswerUploadsWith(std::string code) {
    std::lock_guard lock(store_->mutex);
    store_->uploadCode = std::move(code);
}

}  // namespace joinery::testing
