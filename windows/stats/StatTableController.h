#pragma once
// A titled row of cells of the statistics window.
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/routine/Behaviour.h"
#include "engine/text/Text.h"

class StatTableController : public engine::Behaviour {
public:
    engine::Handle<engine::Text> titleText;
    std::vector<engine::Handle<engine::Text>> cellArr;

    // Values beyond the cells, or cells beyond the values, are left alone.
    void Init(const std::string& title, const std::vector<std::string>& values);
};
