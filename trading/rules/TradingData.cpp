/*
 * Turns the trading JSON into a TradingData and copies it into the components that use it. Load
 * reads the file and hands its text to Parse, which bounds and parses it and then calls Read. Read
 * walks the document through small checking helpers, and each of them throws a Refusal that
 * carries the field's path. Parse turns the exception into a log line and an empty result, so
 * callers get either complete data or none. The two ApplyTo overloads run later, on data that has
 * passed these checks.
 */
#include "trading/rules/TradingData.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "core/utils/AssetFolder.h"
#include "core/utils/DebugQuor.h"
#include "engine/json/BoundedJson.h"
#include "engine/platform/BoundedFile.h"
#include "trading/rules/TradingGameCurParm.h"
#include "trading/rules/TradingGameManager.h"
#include "trading/rules/TradingRepository.h"
#include "trading/views/TradingEdu.h"

namespace {

using nlohmann::json;

// A broken rule, named by the field's path.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Since this never returns, the helpers can use a value right after the check that guards it.
// Parse catches the exception, so these helpers must run beneath it.
[[noreturn]] void Refuse(const std::string& path, std::string_view why) {
    throw Refusal(fmt::format("{0}: {1}", path, why));
}

// The path names the object that is searched, not the member. The root has an empty path, so a
// missing top-level key reads ".TradingEdu: missing". The returned reference points into the
// parsed document, which Parse keeps alive while Read runs.
const json& Member(const json& object, std::string_view key, const std::string& path) {
    if (!object.is_object()) Refuse(path, "not an object");
    const auto found = object.find(key);
    if (found == object.end()) Refuse(fmt::format("{0}.{1}", path, key), "missing");
    return *found;
}

// Both limits are inclusive. The value is taken as 64 bits and checked before the cast, so a
// number such as 4294967297 is refused instead of being cut down to 1. A number written as 3.0 is
// not an integer to the JSON library and is refused too.
std::int32_t Int(const json& value, std::int32_t min, std::int32_t max, const std::string& path) {
    if (!value.is_number_integer()) Refuse(path, "not a whole number");
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) Refuse(path, fmt::format("outside {0}..{1}", min, max));
    return static_cast<std::int32_t>(number);
}

double Number(const json& value, double min, double max, const std::string& path) {
    if (!engine::IsJsonFloat(value)) Refuse(path, "not a number");
    const double number = value.get<double>();
    // The condition is written as a negated "inside" test so that NaN, for which both comparisons
    // are false, is refused as well.
    if (!(number >= min && number <= max)) Refuse(path, fmt::format("outside {0}..{1}", min, max));
    return number;
}

// Both counts are inclusive; passing the same number twice demands exactly that many entries.
const json& List(const json& value, std::size_t minCount, std::size_t maxCount, const std::string& path) {
    if (!value.is_array()) Refuse(path, "not a list");
    if (value.size() < minCount || value.size() > maxCount)
        Refuse(path, fmt::format("holds {0} entries, not {1}..{2}", value.size(), minCount, maxCount));
    return value;
}

std::vector<std::int32_t> Ints(const json& object, std::string_view key, std::size_t minCount, std::size_t maxCount,
                               std::int32_t min, std::int32_t max, const std::string& path) {
    const std::string at = fmt::format("{0}.{1}", path, key);
    std::vector<std::int32_t> values;
    // The size before the push is the index of the entry being read, so a bad third entry is
    // reported as "[2]".
    for (const json& value : List(Member(object, key, path), minCount, maxCount, at))
        values.push_back(Int(value, min, max, fmt::format("{0}[{1}]", at, values.size())));
    return values;
}

// Unlike Ints, the count is fixed at one entry per difficulty rate. The range is checked on the
// double, before the value is narrowed to float.
std::vector<float> Floats(const json& object, std::string_view key, double min, double max,
                          const std::string& path) {
    const std::string at = fmt::format("{0}.{1}", path, key);
    std::vector<float> values;
    for (const json& value : List(Member(object, key, path), TradingData::RATE_COUNT, TradingData::RATE_COUNT, at))
        values.push_back(static_cast<float>(Number(value, min, max, fmt::format("{0}[{1}]", at, values.size()))));
    return values;
}

// Slot 0 of each kind opens for every player after the tutorial, and a later slot never before an earlier one.
std::vector<std::int32_t> LevelArray(const json& object, std::string_view key, const std::string& path) {
    // The minimum of one entry is what makes front() valid below.
    std::vector<std::int32_t> levels =
        Ints(object, key, 1, TradingData::MAX_LEVEL_SLOTS, 0, TradingData::MAX_LEVEL, path);
    if (levels.front() > 1) Refuse(fmt::format("{0}.{1}[0]", path, key), "opens above level 1");
    // Equal neighbours pass, so several slots may open at one level: 0, 3, 3, 7 is accepted, while
    // 1, 5, 4 is refused.
    if (!std::is_sorted(levels.begin(), levels.end())) Refuse(fmt::format("{0}.{1}", path, key), "decreases");
    return levels;
}

std::optional<MachineDescription::TypeOfMachine> MachineFromName(std::string_view name) {
    // The None entry is passed over, so writing its name in the data is refused like an unknown
    // machine.
    for (const auto& entry : TypeOfMachineEntries)
        if (entry.name == name && entry.value != MachineDescription::TypeOfMachine::None) return entry.value;
    return std::nullopt;
}

// Serves both the product list and the single subproduct. The caller's type range tells them
// apart: 1 to PRODUCT_ENUM_MAX for the list, 0 to 0 for the subproduct.
std::shared_ptr<TradingItemProduct> ReadProduct(const json& value, std::int32_t minType, std::int32_t maxType,
                                                const std::string& path) {
    auto product = std::make_shared<TradingItemProduct>();
    product->productType =
        static_cast<ProductEnum>(Int(Member(value, "productType", path), minType, maxType, path + ".productType"));
    product->baseProductionTime = Number(Member(value, "baseProductionTime", path), 0.0,
                                         TradingData::MAX_PRODUCTION_TIME, path + ".baseProductionTime");
    // Number's lower limit is inclusive and lets 0 through, so a time of exactly 0 has to be
    // refused here.
    if (product->baseProductionTime <= 0.0) Refuse(path + ".baseProductionTime", "not above 0");
    product->reward = Int(Member(value, "reward", path), 0, TradingData::MAX_REWARD, path + ".reward");
    return product;
}

// Called for the listed products only. The subproduct's machine and tools are not read and keep
// the defaults of TradingItemProduct.
void ReadProductTools(const json& value, TradingItemProduct& product, const std::string& path) {
    const std::string machinePath = path + ".machineType";
    const json& machine = Member(value, "machineType", path);
    if (!machine.is_string()) Refuse(machinePath, "not a text");
    const auto type = MachineFromName(machine.get<std::string>());
    if (!type) Refuse(machinePath, "no such machine");
    product.machineType = *type;
    const std::string toolsPath = path + ".toolTypes";
    // Four is the number of tools without Pack, so a product may name each finishing tool once. An
    // empty list is allowed.
    for (const json& tool : List(Member(value, "toolTypes", path), 0, 4, toolsPath)) {
        // An entry that is not a text becomes an empty result and is refused together with the
        // unknown names.
        const auto toolType = tool.is_string() ? TradingToolTypeFromName(tool.get<std::string>()) : std::nullopt;
        // A line asking for packing could never be matched.
        if (!toolType || *toolType == TradingToolType::Pack) Refuse(toolsPath, "names no finishing tool");
        if (std::find(product.toolTypes.begin(), product.toolTypes.end(), *toolType) != product.toolTypes.end())
            Refuse(toolsPath, "names a tool twice");
        product.toolTypes.push_back(*toolType);
    }
}

// Only JSON's true and false pass; 0 and 1 are refused.
bool Bool(const json& value, const std::string& path) {
    if (!value.is_boolean()) Refuse(path, "not true or false");
    return value.get<bool>();
}

std::string Text(const json& value, const std::string& path) {
    if (!value.is_string()) Refuse(path, "not a text");
    return value.get<std::string>();
}

// The lesson's chain in its order; the steps nothing but a tap ends must end on a tap, or the lesson would stall.
constexpr std::string_view EduChain[] = {
    "TradingEduStep_FirstOrder",          "TradingEduStep_Greeting",
    "TradingEduStep_StartProduction",     "TradingEduStep_WaitingFirstProductReady",
    "TradingEduStep_DragProductToStore",  "TradingEduStep_PackProduct",
    "TradingEduStep_MoveProductToOrder",  "TradingEduStep_GetReward",
    "TradingEduStep_SubproductOrder",     "TradingEduStep_WaitingSubproductReady",
    "TradingEduStep_MoveSubproductToOrder", "TradingEduStep_YouAreReady",
};
// These names are matched by text against the chain, so a step renamed in EduChain must be renamed
// here too, or its tap would no longer be demanded.
constexpr std::string_view EduTapSteps[] = {"TradingEduStep_FirstOrder", "TradingEduStep_Greeting",
                                            "TradingEduStep_SubproductOrder", "TradingEduStep_YouAreReady"};

// Reads the fields that chain steps and the two single steps share. The step's name is left unset
// here; ReadEdu fills it in for the chain.
TradingEduStepSettings ReadEduStep(const json& value, const std::string& path) {
    TradingEduStepSettings step;
    step.taphToComplete = Bool(Member(value, "taphToComplete", path), path + ".taphToComplete");
    const std::string position = Text(Member(value, "messageArrowPositionType", path), path + ".messageArrowPositionType");
    const auto positionType = TradingEduArrowPositionTypeFromName(position);
    if (!positionType) Refuse(path + ".messageArrowPositionType", "no such arrow position");
    step.messageArrowPositionType = *positionType;
    const std::string offset = Text(Member(value, "messageArrowOffsetType", path), path + ".messageArrowOffsetType");
    const auto offsetType = TradingEduArrowOffsetTypeFromName(offset);
    if (!offsetType) Refuse(path + ".messageArrowOffsetType", "no such arrow offset");
    step.messageArrowOffsetType = *offsetType;
    return step;
}

TradingEduSettings ReadEdu(const json& root) {
    const std::string e = "TradingEdu";
    const json& edu = Member(root, e, "");
    TradingEduSettings settings;
    const std::string chainPath = e + ".tradingEduChain";
    // The exact count lets the loop index EduChain with the same i. Adding a lesson step therefore
    // means changing that table and the data together.
    const json& chain = List(Member(edu, "tradingEduChain", e), std::size(EduChain), std::size(EduChain), chainPath);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::string path = fmt::format("{0}[{1}]", chainPath, i);
        TradingEduStepSettings step = ReadEduStep(chain[i], path);
        step.step = Text(Member(chain[i], "step", path), path + ".step");
        // Position matters as well as the name: two valid steps in swapped places are refused at
        // the first of them.
        if (step.step != EduChain[i]) Refuse(path + ".step", fmt::format("not {0}", EduChain[i]));
        const bool onlyATap = std::find(std::begin(EduTapSteps), std::end(EduTapSteps), step.step) != std::end(EduTapSteps);
        if (onlyATap && !step.taphToComplete) Refuse(path + ".taphToComplete", "nothing else ends this step");
        settings.tradingEduChain.push_back(std::move(step));
    }
    settings.tradingEduStep_NewTool = ReadEduStep(Member(edu, "tradingEduStep_NewTool", e), e + ".tradingEduStep_NewTool");
    if (!settings.tradingEduStep_NewTool.taphToComplete)
        Refuse(e + ".tradingEduStep_NewTool.taphToComplete", "nothing else ends this step");
    // No tap is demanded for this step; either value of taphToComplete is accepted.
    settings.tradingEduStep_ProductDefected =
        ReadEduStep(Member(edu, "tradingEduStep_ProductDefected", e), e + ".tradingEduStep_ProductDefected");
    return settings;
}

// Fills a local object, so a Refusal halfway through discards everything read until then. Fields
// are checked in the order below, and the first broken rule is the one that gets logged.
TradingData Read(const json& root) {
    TradingData data;
    const json& repository = Member(root, "TradingRepository", "");
    const std::string productsPath = "TradingRepository.tradingItemProducts";
    std::set<std::int32_t> seen;
    for (const json& entry :
         List(Member(repository, "tradingItemProducts", "TradingRepository"), 1, TradingData::MAX_PRODUCTS,
              productsPath)) {
        const std::string path = fmt::format("{0}[{1}]", productsPath, data.tradingItemProducts.size());
        auto product = ReadProduct(entry, 1, PRODUCT_ENUM_MAX, path);
        ReadProductTools(entry, *product, path);
        // The insertion reports false when the type is already in the set. Each product type can
        // therefore stand in the list once, though not every type has to appear.
        if (!seen.insert(static_cast<std::int32_t>(product->productType)).second)
            Refuse(path + ".productType", "comes twice");
        data.tradingItemProducts.push_back(std::move(product));
    }

    const std::string managerPath = "TradingGameManager";
    // A range of 0 to 0 leaves ProductEnum::Suproducts as the one accepted type.
    data.tradingItemProductSubproduct =
        ReadProduct(Member(Member(root, managerPath, ""), "tradingItemProductSubproduct", managerPath), 0, 0,
                    managerPath + ".tradingItemProductSubproduct");

    const std::string g = "TradingOrderGenerator";
    const json& generator = Member(root, g, "");
    constexpr std::size_t rates = TradingData::RATE_COUNT;
    data.maxOrderInDifRate = Ints(generator, "maxOrderInDifRate", rates, rates, 0, TradingData::MAX_ORDERS, g);
    // The range above allows 0 orders for the other rates, but the first rate must allow at least
    // one.
    if (data.maxOrderInDifRate.front() < 1) Refuse(g + ".maxOrderInDifRate[0]", "allows no order");
    // The lower limit is 1 here, so no rate can have a count of zero done orders.
    data.doneOrderPerDifRate = Ints(generator, "doneOrderPerDifRate", rates, rates, 1, TradingData::MAX_DONE_ORDERS, g);
    data.noNewOrderRateSpreading = Floats(generator, "noNewOrderRateSpreading", 0.0, 1.0, g);
    data.maxProductionTimeSpreadingByDifficultyRate =
        Floats(generator, "maxProductionTimeSpreadingByDifficultyRate", 0.0, 10.0, g);
    const std::string qtyPath = g + ".productInOrderProbability";
    // There must be one row per rate, but a row itself may be empty. The thresholds within a row
    // are checked for range only, not for order.
    for (const json& row : List(Member(generator, "productInOrderProbability", g), rates, rates, qtyPath)) {
        const std::string rowPath = fmt::format("{0}[{1}]", qtyPath, data.productInOrderProbability.size());
        data.productInOrderProbability.push_back(
            ArrayInt{Ints(row, "intLine", 0, TradingData::MAX_QTY_THRESHOLDS, 0, 1000, rowPath)});
    }
    data.toolInOrderProbability = Ints(generator, "toolInOrderProbability", rates, rates, 0, 100, g);
    data.productTypeInOrderProbabilitySpreading =
        Floats(generator, "productTypeInOrderProbabilitySpreading", 0.0, 100.0, g);

    const std::string p = "TradingGameCurParm";
    const json& parm = Member(root, p, "");
    data.productDefectTimeDiffFactor =
        Ints(parm, "productDefectTimeDiffFactor", rates, rates, 0, TradingData::MAX_DEFECT_SECONDS, p);
    // The three level arrays may differ in length. Each index is a slot number, and
    // TradingGameCurParm::IsSlotBlocked treats a slot beyond the end of its array as blocked.
    data.machineAvailableLvl = LevelArray(parm, "machineAvailableLvl", p);
    data.productStoreSlotAvailableLvl = LevelArray(parm, "productStoreSlotAvailableLvl", p);
    data.subproductStoreSlotAvailableLvl = LevelArray(parm, "subproductStoreSlotAvailableLvl", p);
    data.tradingEdu = ReadEdu(root);
    return data;
}

}  // namespace

std::optional<TradingData> TradingData::Load() { return Load(AssetFolder::Path() / FILE_NAME); }

std::optional<TradingData> TradingData::Load(const std::filesystem::path& file) {
    // An empty result covers both a missing file and one over the limit, which is why the message
    // speaks of no data under 65536 bytes.
    const std::optional<std::string> text = engine::BoundedFile::Read(file, MAX_BYTES);
    if (!text) {
        DebugQuor::LogError(fmt::format("TradingData | no trading data {0} under {1} bytes", file.string(), MAX_BYTES));
        return std::nullopt;
    }
    return Parse(*text);
}

std::optional<TradingData> TradingData::Parse(std::string_view text) {
    // The byte limit is given again because Parse is public and may get text that did not come
    // through Load. The depth limit of 8 must be raised if the data ever nests deeper.
    engine::JsonDocument document = engine::ParseJsonBounded(text, {.maxBytes = MAX_BYTES, .maxDepth = 8});
    if (!document.value) {
        DebugQuor::LogError(fmt::format("TradingData | refused: {0}", document.refusal));
        return std::nullopt;
    }
    // A repeated key would leave it unclear which of its values counts, so the text is refused
    // before any field is read.
    if (document.duplicateCount > 0) {
        DebugQuor::LogError(fmt::format("TradingData | refused: {0}", document.DuplicateKeysText()));
        return std::nullopt;
    }
    // Catching std::exception takes in the JSON library's own errors as well as Refusal, so
    // neither leaves Parse.
    try {
        return Read(*document.value);
    } catch (const std::exception& error) {
        DebugQuor::LogError(fmt::format("TradingData | refused: {0}", error.what()));
        return std::nullopt;
    }
}

// Overwrites the fixed data of all four components in one go, so products, order rules and slot
// levels come from the same file. The object itself is left unchanged and can be applied again.
// The products are held by shared_ptr, so the receivers share the product objects with this one
// instead of getting clones.
void TradingData::ApplyTo(TradingRepository& repository, TradingOrderGenerator& generator, TradingGameCurParm& parm,
                          TradingGameManager& manager) const {
    repository.tradingItemProducts = tradingItemProducts;
    manager.tradingItemProductSubproduct = tradingItemProductSubproduct;
    generator.maxOrderInDifRate = maxOrderInDifRate;
    generator.doneOrderPerDifRate = doneOrderPerDifRate;
    generator.noNewOrderRateSpreading = noNewOrderRateSpreading;
    generator.maxProductionTimeSpreadingByDifficultyRate = maxProductionTimeSpreadingByDifficultyRate;
    generator.productInOrderProbability = productInOrderProbability;
    generator.toolInOrderProbability = toolInOrderProbability;
    generator.productTypeInOrderProbabilitySpreading = productTypeInOrderProbabilitySpreading;
    parm.productDefectTimeDiffFactor = productDefectTimeDiffFactor;
    parm.machineAvailableLvl = machineAvailableLvl;
    parm.productStoreSlotAvailableLvl = productStoreSlotAvailableLvl;
    parm.subproductStoreSlotAvailableLvl = subproductStoreSlotAvailableLvl;
    // The counts follow the new arrays on the next request.
    parm.lastDataCalcLvl = -1;
}

// The lesson has its own overload, so its settings can be applied without the other four
// components at hand.
void TradingData::ApplyTo(TradingEdu& edu) const { edu.ApplySettings(tradingEdu); }
