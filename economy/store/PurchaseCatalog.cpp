/*
 * Turns the catalogue's JSON text into a list of products that can be searched by id. Load reads
 * the file under a size limit and hands the text to Parse, which passes each entry to ReadProduct
 * and keeps those that come back without a refusal. A problem with the file or its outer structure
 * gives an empty catalogue, while a problem inside one entry costs only that entry. Load turns
 * exceptions into an empty catalogue as well; Parse has no such guard of its own.
 */
#include "economy/store/PurchaseCatalog.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "engine/platform/BoundedFile.h"

namespace {

std::optional<ProductType> TypeOf(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& name = value.get_ref<const std::string&>();
    if (name == "Consumable") return ProductType::Consumable;
    if (name == "NonConsumable") return ProductType::NonConsumable;
    if (name == "Subscription") return ProductType::Subscription;
    return std::nullopt;
}

// A text field within its length; nothing when missing, not a text or too long.
std::optional<std::string> TextOf(const nlohmann::json& object, std::string_view key, std::size_t most) {
    const auto found = object.find(key);
    // The string check has to come before get_ref, which throws on a value of another type.
    if (found == object.end() || !found->is_string() || found->get_ref<const std::string&>().size() > most)
        return std::nullopt;
    return found->get<std::string>();
}

// Type and quantity are required. A subtype that is missing, not a text or too long becomes an
// empty string and the payout is kept. The quantity only has to be a finite number; its sign and
// size are not checked here.
std::optional<CatalogPayout> PayoutOf(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    std::optional<std::string> type = TextOf(value, "type", PurchaseCatalog::MAX_TEXT_LENGTH);
    std::optional<std::string> subtype = TextOf(value, "subtype", PurchaseCatalog::MAX_TEXT_LENGTH);
    const auto quantity = value.find("quantity");
    if (!type || quantity == value.end() || !quantity->is_number() || !std::isfinite(quantity->get<double>()))
        return std::nullopt;
    return CatalogPayout{std::move(*type), subtype.value_or(std::string()), quantity->get<double>()};
}

// Why the entry is left out; empty when it is whole.
std::string ReadProduct(const nlohmann::json& value, CatalogProduct& product) {
    if (!value.is_object()) return "not an object";
    std::optional<std::string> id = TextOf(value, "id", PurchaseCatalog::MAX_ID_LENGTH);
    if (!id || id->empty()) return fmt::format("no id of 1 to {0} characters", PurchaseCatalog::MAX_ID_LENGTH);
    // The product is filled in as the checks pass, so after a later refusal it is left half filled
    // and the caller must discard it.
    product.definition.id = std::move(*id);
    const auto type = value.find("type");
    const std::optional<ProductType> known = type == value.end() ? std::nullopt : TypeOf(*type);
    if (!known) return "no type Consumable, NonConsumable or Subscription";
    product.definition.type = *known;
    const auto payouts = value.find("payouts");
    // Payouts are optional: without the key the product is whole and its list stays empty.
    if (payouts == value.end()) return {};
    if (!payouts->is_array() || payouts->size() > PurchaseCatalog::MAX_PAYOUTS)
        return fmt::format("payouts are not a list of at most {0}", PurchaseCatalog::MAX_PAYOUTS);
    for (const nlohmann::json& entry : *payouts) {
        std::optional<CatalogPayout> payout = PayoutOf(entry);
        // One unreadable payout refuses the whole product, so a pack is not kept with part of its
        // content.
        if (!payout) return "a payout without a type of text and a number quantity";
        product.payouts.push_back(std::move(*payout));
    }
    return {};
}

}  // namespace

PurchaseCatalog PurchaseCatalog::LoadDefault() { return Load(AssetFolder::File(DEFAULT_RESOURCE, ".json")); }

PurchaseCatalog PurchaseCatalog::Load(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = engine::BoundedFile::Read(file, MAX_FILE_BYTES);
        if (!text) {
            DebugQuor::LogError(fmt::format("No purchase catalogue of at most {0} bytes at {1}; the store sells nothing",
                                            MAX_FILE_BYTES, file.string()));
            return {};
        }
        return Parse(*text, file.string());
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("PurchaseCatalog.Load() | {0}: {1}", file.string(), error.what()));
        return {};
    }
}

PurchaseCatalog PurchaseCatalog::Parse(std::string_view json, std::string_view source) {
    PurchaseCatalog catalog;
    // The size limit is applied here again because Parse can be called with text that did not come
    // through Load.
    const engine::JsonDocument parsed = engine::ParseJsonBounded(json, {.maxBytes = MAX_FILE_BYTES, .maxDepth = 8});
    // Points into the parsed document, which therefore has to outlive the loop below.
    const nlohmann::json* products = nullptr;
    if (parsed.value && parsed.value->is_object()) {
        const auto found = parsed.value->find("products");
        if (found != parsed.value->end() && found->is_array()) products = &*found;
    }
    if (!products) {
        DebugQuor::LogError(fmt::format("{0} holds no list of products ({1}); the store sells nothing", source,
                                        parsed.refusal.empty() ? "no \"products\" list" : parsed.refusal));
        return catalog;
    }
    if (parsed.duplicateCount > 0) DebugQuor::LogWarning(fmt::format("{0}: {1}", source, parsed.DuplicateKeysText()));
    std::size_t index = 0;
    for (const nlohmann::json& entry : *products) {
        // Counts from 1 and includes refused entries, so the number in the log is the entry's
        // position in the file.
        ++index;
        // The limit counts kept products, not entries read: 66 entries of which 2 are refused
        // still fit, and the warning comes only when another entry follows the 64th kept one.
        if (catalog.products_.size() == MAX_PRODUCTS) {
            DebugQuor::LogWarning(fmt::format("{0}: products past the first {1} are left out", source, MAX_PRODUCTS));
            break;
        }
        CatalogProduct product;
        if (const std::string refusal = ReadProduct(entry, product); !refusal.empty()) {
            DebugQuor::LogWarning(fmt::format("{0}: product {1} left out: {2}", source, index, refusal));
            continue;
        }
        catalog.products_.push_back(std::move(product));
    }
    return catalog;
}

// The pointer leads into this catalogue's own list and is valid only as long as the catalogue is
// neither replaced nor destroyed.
const CatalogProduct* PurchaseCatalog::Find(std::string_view id) const {
    for (const CatalogProduct& product : products_)
        if (product.definition.id == id) return &product;
    return nullptr;
}
