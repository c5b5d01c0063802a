#pragma once
// Our purchase catalogue, shipped as assets/config/purchase-catalog.json: each product's id, type and payouts. The
// game reads only the first payout of a pack (the currency by its subtype, the amount); a promotion's content comes
// from elsewhere. The file is outside input: it is read under bounds, and a product that breaks one is left out
// with a log line while the rest stay.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/store/StoreProvider.h"

struct CatalogPayout {
    static constexpr std::string_view CURRENCY_TYPE = "Currency";
    std::string type;
    std::string subtype;
    double quantity = 0.0;
};

struct CatalogProduct {
    ProductDefinition definition;
    std::vector<CatalogPayout> payouts;
};

class PurchaseCatalog {
public:
    static constexpr std::string_view DEFAULT_RESOURCE = "config/purchase-catalog";
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_PRODUCTS = 64;
    static constexpr std::size_t MAX_PAYOUTS = 8;
    static constexpr std::size_t MAX_ID_LENGTH = 256;
    static constexpr std::size_t MAX_TEXT_LENGTH = 64;

    // The shipped catalogue; empty (logged) when it cannot be read.
    static PurchaseCatalog LoadDefault();
    static PurchaseCatalog Load(const std::filesystem::path& file);
    // `source` names the text in the log.
    static PurchaseCatalog Parse(std::string_view json, std::string_view source);

    const std::vector<CatalogProduct>& Products() const { return products_; }
    // The first product of that id; nullptr when there is none.
    const CatalogProduct* Find(std::string_view id) const;

private:
    std::vector<CatalogProduct> products_;
};
