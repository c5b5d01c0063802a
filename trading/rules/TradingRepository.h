#pragma once
// The trading product assets and the default view templates. Lookups by product type take the first asset of that
// type; ValidateRepos, when the repository starts, logs each type that comes twice.
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "trading/rules/TradingItem.h"

class TradingRepository : public engine::Behaviour {
public:
    // The scene's one, or nullptr.
    static TradingRepository* Instance();

    void ValidateRepos() const;
    // The first asset of the type, or nullptr.
    std::shared_ptr<TradingItemProduct> FindProduct(ProductEnum productType) const;

    std::vector<std::shared_ptr<TradingItemProduct>> tradingItemProducts;
    engine::Handle<engine::GameObject> tradingItemProductPrefab;
    engine::Handle<engine::GameObject> tradingItemOrderPrefab;

protected:
    void Start() override;
};
