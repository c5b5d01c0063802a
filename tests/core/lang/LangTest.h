#pragma once
// A world whose asset folder holds small language tables of the test's own, whose desktop reports the language the
// test sets, and whose shared language manager is made afresh.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "core/utils/AssetFolder.h"
#include "engine/app/SystemLocale.h"
#include "engine/platform/TempFolder.h"
#include "tests/core/CoreWorldTest.h"

namespace core::testing {

class LangTest : public CoreWorldTest {
protected:
    LangTest() {
        AssetFolder::Override(assets.Path());
        SetDesktopLanguage("en", "US");
        WriteTable("XFont2", "LBLY0424;OK\nLBLY0303;Not now\n");
        WriteTable("XFont1", "LBLY0424;ОК\nLBLY0303;Не сейчас\n");
        WriteTable("XFont8", "LBLY0424;了解\n");
        LangManager::DropInstance();
    }
    void TearDown() override {
        CoreWorldTest::TearDown();
        LangManager::DropInstance();
        engine::SystemLocale::Override(std::nullopt);
        AssetFolder::Override({});
    }

    void SetDesktopLanguage(std::string language, std::string country = "") {
        engine::SystemLocale::Override(std::vector<engine::Locale>{{std::move(language), std::move(country)}});
    }
    void WriteTable(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets.Path() / "XFont");
        std::ofstream(assets.Path() / "XFont" / (name + ".txt"), std::ios::binary) << text;
    }

    engine::TempFolder assets;
};

}  // namespace core::testing
