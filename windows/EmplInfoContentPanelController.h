#pragma once
// The staff overview beside the staff shop's hire lists: the workers and engineers hired against the numbers the
// machines of all workshops need, and the repairers, as counts and as bars of one unit per employee, scaled down to
// the bars' capacity when they would not fit.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/text/Text.h"
#include "engine/ui/RectTransform.h"
#include "ui/content/ContentPanelController.h"

class EmplInfoContentPanelController final : public ContentPanelController {
public:
    static constexpr float GRAPH_SPACE_OFFSET = 44.0f;
    static constexpr std::int32_t GRAPH_X_LINE_DEFAULT = 18;
    static constexpr float LINE_LENGTH_PER_ONE = 15.0f;
    static constexpr std::string_view DEFICIT_LABEL = "LBLY0657";
    static constexpr std::string_view PROFICIT_LABEL = "LBLY0658";

    engine::Handle<engine::Text> workersText;
    engine::Handle<engine::Text> engineersText;
    engine::Handle<engine::Text> repairersText;
    engine::Color deficitTextColor = engine::Color::White();
    engine::Color proficitTextColor = engine::Color::White();
    engine::Color defaultTextColor = engine::Color::White();
    engine::Handle<engine::RectTransform> graphLineWorkersMain;
    engine::Handle<engine::RectTransform> graphLineWorkersAdd;
    engine::Handle<engine::RectTransform> graphLineEngineersMain;
    engine::Handle<engine::RectTransform> graphLineEngineersAdd;
    engine::Handle<engine::RectTransform> graphLineRepairersMain;
    engine::Handle<engine::Text> graphWorkersMainText;
    engine::Handle<engine::Text> graphWorkersAddText;
    engine::Handle<engine::Text> graphEngineersMainText;
    engine::Handle<engine::Text> graphEngineersAddText;
    engine::Handle<engine::Text> graphRepairersMainText;
    engine::Handle<engine::RectTransform> emplGraphBackgroundImage;
    float lineLengthPerOne = LINE_LENGTH_PER_ONE;
    std::int32_t graphXLineDefault = GRAPH_X_LINE_DEFAULT;
    bool constIsCalculated = false;

    struct BarWidths {
        float main = 0.0f;
        float add = 0.0f;
        friend bool operator==(const BarWidths&, const BarWidths&) = default;
    };
    // The hired part and the difference part of a bar of h hired against n needed, L wide a unit, D units at most.
    static BarWidths BarWidthsFor(std::int32_t hired, std::int32_t needed, float unit, std::int32_t capacity);
    // The count alone when hired equals needed, else "{0} ({1} {2})" with the word for more or fewer and the
    // difference.
    static std::string CountText(std::int32_t hired, std::int32_t needed);

    void Start() override;
    void UpdateInfo() override;

private:
    void MeasureCapacity();
    void DrawBar(std::int32_t hired, std::int32_t needed, const engine::Handle<engine::RectTransform>& main,
                 const engine::Handle<engine::RectTransform>& add, const engine::Handle<engine::Text>& mainText,
                 const engine::Handle<engine::Text>& addText);
    void WriteCount(const engine::Handle<engine::Text>& text, std::int32_t hired, std::int32_t needed);
};
