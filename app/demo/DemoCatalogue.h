#pragma once
// Made-up contents of the demo's list, per tab: deterministic, so every run and screenshot shows the same rows.
#include <string>

#include "engine/look/SpriteName.h"
#include "engine/render/Image.h"

namespace joinery::demo {

enum class DemoTab { Machines, Staff, Orders };

struct DemoEntry {
    std::string sprite;
    engine::PixelSize spritePixels;
    std::string title;
    std::string detail;
    engine::IconKind priceIcon = engine::IconKind::RUB;
    std::string price;
    std::string action;
    std::string actionColor;  // a theme colour
};

class DemoCatalogue {
public:
    static constexpr int EntryCount = 200;

    static const char* TabTitle(DemoTab tab);
    // `index` from 0 to EntryCount - 1.
    static DemoEntry Entry(DemoTab tab, int index);
    // "12 450": thousands set apart by a space.
    static std::string Grouped(long long amount);
};

}  // namespace joinery::demo
