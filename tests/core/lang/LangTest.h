#pragma once
// A world whose asset folder holds small language tables of the test's own and whose desktop reports the language
// the test sets.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/app/SystemLocale.h"
#include "engine/platform/TempFolder.h"
#include "tests/support/GameTest.h"

namespace core::testing {

class LangTest : public joinery::testing::GameTest {
protected:
    LangTest() {
        SetDesktopLanguage("en", "US");
        WriteTable("XFont2", "LBLY0424;OK\nLBLY0303;Not now\n");
        WriteTable("XFont1", "LBLY0424;ОК\nLBLY0303;Не сейчас\n");
        WriteTable("XFont8", "LBLY0424;了解\n");
    }

    void SetDesktopLanguage(std::string language, std::string country = "") {
        SetDesktopLanguages({{std::move(language), std::move(country)}});
    }
    // An empty list is a desktop that names no language.
    void SetDesktopLanguages(std::vector<engine::Locale> locales) {
        desktop.reset();
        desktop.emplace(engine::SystemLocale::Use(std::move(locales)));
    }
    void WriteTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets.Path() / "XFont");
        std::ofstream(assets.Path() / "XFont" / (name + ".txt"), std::ios::binary) << text;
    }

    engine::TempFolder assets;
    AssetFolder::Binding assetFolder = AssetFolder::Use(assets.Path());
    std::optional<engine::SystemLocale::Binding> desktop;
};

}  // namespace core::testing
