#pragma once
// The catalogue entry of a raw material (rods, hexagon and square bars, sheets and pipes of steel, aluminium, brass
// and copper), bought into the material store and sold back at half price. The game builds no material entry and
// keeps no material store: the entries and cells below work on lists their callers hold.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utils/EnumDisplayTxt.h"
#include "factory/ItemDescription.h"

class MaterialDescription final : public ItemDescription {
public:
    enum class MaterialType : std::int32_t {
        None = 0,
        SteelRod = 1,
        AluminumRod = 2,
        BrassRod = 3,
        CopperRod = 4,
        SteelHexahedron = 5,
        AluminumHexahedron = 6,
        BrassHexahedron = 7,
        CopperHexahedron = 8,
        SteelSquare = 9,
        AluminumSquare = 10,
        BrassSquare = 11,
        CopperSquare = 12,
        SteelSheet = 13,
        AluminumSheet = 14,
        BrassSheet = 15,
        CopperSheet = 16,
        SteelPipe = 17,
        AluminumPipe = 18,
        BrassPipe = 19,
        CopperPipe = 20,
    };
    static constexpr std::int32_t MATERIAL_TYPE_COUNT = 21;
    static constexpr std::string_view RESOURCES_PATH_MATERIAL_ICONS = "MaterialIcons/";
    static constexpr std::int32_t MATERIAL_PLAYER_LVL = 2;

    // The type's name: the item id of its entry and of its cells.
    static std::string TypeName(MaterialType type);

    // Item id the type's name, the type's display text, opened at level 2.
    explicit MaterialDescription(MaterialType type);

    // In slot order.
    std::string ResourcesPath() const override { return std::string(RESOURCES_PATH_MATERIAL_ICONS); }
    // The purchase dialog fills the material store, which the game does not keep: refused, logged.
    bool BuyMethod(Currency currency) override;
    // The button runs BuyMethod.
    void AddShopTileButtonListeners(engine::UIButton& button, WindowTileIniter* shopTileIniter,
                                    Currency currency) override;
    void ShowMainEngineerMessage(bool visibleBuyButtons, bool allowBigScreen) override;
    bool ShowInLvlInfoWindow() const override { return false; }

    MaterialType materialType = MaterialType::None;
};

inline constexpr std::array<EnumEntry<MaterialDescription::MaterialType>, MaterialDescription::MATERIAL_TYPE_COUNT>
    MaterialTypeEntries{{
        {MaterialDescription::MaterialType::None, "None", EnumDisplayTxt("LBLY0192")},
        {MaterialDescription::MaterialType::SteelRod, "SteelRod", EnumDisplayTxt("LBLY0193")},
        {MaterialDescription::MaterialType::AluminumRod, "AluminumRod", EnumDisplayTxt("LBLY0194")},
        {MaterialDescription::MaterialType::BrassRod, "BrassRod", EnumDisplayTxt("LBLY0195")},
        {MaterialDescription::MaterialType::CopperRod, "CopperRod", EnumDisplayTxt("LBLY0196")},
        {MaterialDescription::MaterialType::SteelHexahedron, "SteelHexahedron", EnumDisplayTxt("LBLY0197")},
        {MaterialDescription::MaterialType::AluminumHexahedron, "AluminumHexahedron", EnumDisplayTxt("LBLY0198")},
        {MaterialDescription::MaterialType::BrassHexahedron, "BrassHexahedron", EnumDisplayTxt("LBLY0199")},
        {MaterialDescription::MaterialType::CopperHexahedron, "CopperHexahedron", EnumDisplayTxt("LBLY0200")},
        {MaterialDescription::MaterialType::SteelSquare, "SteelSquare", EnumDisplayTxt("LBLY0201")},
        {MaterialDescription::MaterialType::AluminumSquare, "AluminumSquare", EnumDisplayTxt("LBLY0202")},
        {MaterialDescription::MaterialType::BrassSquare, "BrassSquare", EnumDisplayTxt("LBLY0203")},
        {MaterialDescription::MaterialType::CopperSquare, "CopperSquare", EnumDisplayTxt("LBLY0204")},
        {MaterialDescription::MaterialType::SteelSheet, "SteelSheet", EnumDisplayTxt("LBLY0205")},
        {MaterialDescription::MaterialType::AluminumSheet, "AluminumSheet", EnumDisplayTxt("LBLY0206")},
        {MaterialDescription::MaterialType::BrassSheet, "BrassSheet", EnumDisplayTxt("LBLY0207")},
        {MaterialDescription::MaterialType::CopperSheet, "CopperSheet", EnumDisplayTxt("LBLY0208")},
        {MaterialDescription::MaterialType::SteelPipe, "SteelPipe", EnumDisplayTxt("LBLY0209")},
        {MaterialDescription::MaterialType::AluminumPipe, "AluminumPipe", EnumDisplayTxt("LBLY0210")},
        {MaterialDescription::MaterialType::BrassPipe, "BrassPipe", EnumDisplayTxt("LBLY0211")},
        {MaterialDescription::MaterialType::CopperPipe, "CopperPipe", EnumDisplayTxt("LBLY0212")},
    }};
constexpr const auto& EnumEntries(MaterialDescription::MaterialType) { return MaterialTypeEntries; }
