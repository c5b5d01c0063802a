#pragma once
// The product catalogue and its table. The table is semicolon-separated text: a header line, then per product a
// "Header" row followed by "Line" rows naming the machines and staff one run needs and the quality values the
// table fixes; the rest of the quality values are derived once the table is read. Our own table ships with the
// game ("ZFont/FontMap" among the assets); a copy downloaded into the download folder can replace it while the
// game runs. The product lists that windows, tasks and the tutorial ask for are made here.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/utils/EnumDisplayTxt.h"
#include "factory/ItemRepository.h"

class OrderDescription;

class OrderItemRepository final : public ItemRepository {
public:
    // The row kinds, written in the table by their names.
    enum class FileLineType : std::int32_t { Header = 0, Line = 1 };
    enum class OrderLineType : std::int32_t { Machine = 0, Worker = 1, Engineer = 2, QualityPrice = 3, QualityProfit = 4 };
    enum class OrderElement : std::int32_t { Machine = 0, Empl = 1 };
    enum class OrderFilter : std::int32_t { Normal = 0, SpecOffer = 1, All = 2 };
    using OrderList = std::vector<std::shared_ptr<OrderDescription>>;

    static constexpr std::string_view REPOSITORY_PATH = "ZFont/";
    static constexpr std::string_view REPOSITORY_FILE_NAME = "FontMap";
    static constexpr std::size_t FILE_COL_NUM_ORDER_ID = 4;
    static constexpr std::size_t HEADER_FIELD_COUNT = 15;
    // Need rows read fields 0..4, quality rows 0..6.
    static constexpr std::size_t NEED_FIELD_COUNT = 5;
    static constexpr std::size_t QUALITY_FIELD_COUNT = 7;
    static constexpr std::string_view RELOADED_MESSAGE = "Заказы загружены";

    // Bounds on what a table may say; a row past them is refused.
    static constexpr std::size_t MAX_ORDER_ID_LENGTH = 32;
    static constexpr std::int32_t MAX_PRODUCTION_TIME = 30 * 86400;
    static constexpr float MAX_PROFIT = 1.0e9f;
    static constexpr std::int32_t MAX_NEED_QTY = 99;
    // RUB quality values; held gold ones are a tenth of it. -1 leaves a value to derive.
    static constexpr std::int32_t MAX_QUALITY_VALUE = 1'000'000'000;

    // Reads the table among the game's files.
    OrderItemRepository();

    // Singleton's orderItemRepository; nullptr before the catalogues are built.
    static OrderItemRepository* Instance();

    // Reads the table, from the game's files or from the download folder, then derives the quality values left
    // out. A first read keeps the rows before a bad one; a later one replaces the products only when whole. True
    // when the downloaded table read whole; the game's own table reports nothing and counts as read.
    bool Init(bool fromResources);
    // Replaces the products with the downloaded table's, when it reads whole; saved states then look their
    // products up again and the player is told. Otherwise the products stay as they were.
    void ReloadFromDownloadedFile();

    std::string GetReposFileName() const override;
    // One split row; a row that cannot be read throws, which ends the table.
    void CreateItemFromFileLine(const std::vector<std::string>& values) override;

    // "OrderId_" and the product's number.
    static std::string Id2OrderId(std::string_view number);
    // The last product read when it has that id, else the first of the list with it.
    std::shared_ptr<OrderDescription> FindOrder(std::string_view itemId, bool showError) const;
    // In table order, a new list whatever the filter.
    OrderList GetProductList(OrderFilter filter) const;
    // There is no stop list of products.
    OrderList GetStopList() const { return {}; }
    // Products open at the player's level; special offers only while they are offered or owned.
    OrderList GetOrders4Lvl() const;
    // Products open at the player's level, every special offer included.
    OrderList GetOrders4LvlAll() const;
    // Some normal product open at the player's level may be started once more; false without a catalogue.
    static bool CheckAvailableProducts();
    // The quality levels the normal products still lack; with a limit above 0 the count stops at the product at
    // which it reaches the limit.
    std::int32_t CountQualityLvlLeftTotal(std::int32_t limit) const;

    std::int32_t orderCounter = 0;
    std::shared_ptr<OrderDescription> orderDescriptionLastLoaded;

private:
    void ReadHeader(const std::vector<std::string>& values);
    void ReadLine(const std::vector<std::string>& values);
    void ReadNeed(OrderLineType kind, const std::vector<std::string>& values);
    void ReadQuality(OrderLineType kind, const std::vector<std::string>& values);
    // The product a line row names; nullptr (logged) when none has that number.
    std::shared_ptr<OrderDescription> LineOrder(const std::vector<std::string>& values) const;
    OrderList Products() const;
};

inline constexpr std::array<EnumEntry<OrderItemRepository::FileLineType>, 2> FileLineTypeEntries{{
    {OrderItemRepository::FileLineType::Header, "Header", std::nullopt},
    {OrderItemRepository::FileLineType::Line, "Line", std::nullopt},
}};
constexpr const auto& EnumEntries(OrderItemRepository::FileLineType) { return FileLineTypeEntries; }

inline constexpr std::array<EnumEntry<OrderItemRepository::OrderLineType>, 5> OrderLineTypeEntries{{
    {OrderItemRepository::OrderLineType::Machine, "Machine", std::nullopt},
    {OrderItemRepository::OrderLineType::Worker, "Worker", std::nullopt},
    {OrderItemRepository::OrderLineType::Engineer, "Engineer", std::nullopt},
    {OrderItemRepository::OrderLineType::QualityPrice, "QualityPrice", std::nullopt},
    {OrderItemRepository::OrderLineType::QualityProfit, "QualityProfit", std::nullopt},
}};
constexpr const auto& EnumEntries(OrderItemRepository::OrderLineType) { return OrderLineTypeEntries; }
