#pragma once
// A scrolling list of many rows made of a few: only the rows in view (and one more) are live objects, built from
// the list's row part; as the list scrolls, a row that leaves the view is moved to the index coming in and filled
// again. Every row is the list's row height high, with the list's gap between rows.
#include <functional>
#include <vector>

#include "engine/form/Form.h"
#include "engine/form/Part.h"
#include "engine/form/ThemedUi.h"
#include "engine/object/Component.h"
#include "engine/object/Handle.h"
#include "engine/widgets/ScrollRect.h"

namespace engine::form {

class ListView final : public Component {
public:
    static constexpr int MaxRows = 100000;
    // However tall the view, no more rows than this are live at once.
    static constexpr int MaxLiveRows = 64;

    using Fill = std::function<void(Form& row, int index)>;
    using Made = std::function<void(Form& row)>;

    // Called by FormBuilder: the viewport, its content and a scroll bar over the object's rectangle. The theme
    // must outlive the list.
    void Build(const ThemedUi& ui, Part row, float rowHeight, float gap);

    // Shows `count` rows; `fill` runs for a row each time it comes to show an index. A count below 0 or above
    // MaxRows is refused and logged.
    void Show(int count, Fill fill);
    // Fills every live row again: the data changed, the count did not.
    void Refill();
    // Runs for every row when it is built, now and later: the place to wire a row's controls once.
    void OnRowMade(Made made);

    int Count() const { return count_; }
    // The index a live row shows; -1 for a row that is not live in this list.
    int IndexOf(const Form& row) const;
    // The live row that shows `index`; nullptr while that index is out of view.
    Form* RowAt(int index) const;
    // The rows live now, in no particular order.
    std::vector<Form*> LiveRows() const;
    ScrollRect* Scroll() const { return scroll_.Get(); }

    // Brings the live rows in line with the scroll position; runs every frame and at once after Show.
    void Sync();

protected:
    void LateUpdate() override { Sync(); }

private:
    struct Slot {
        Handle<Form> row;
        int index = -1;  // -1 while free
    };

    Slot& FreeSlot();
    void Place(Slot& slot, int index);
    float Stride() const { return rowHeight_ + gap_; }

    const Theme* theme_ = nullptr;
    Part row_;
    float rowHeight_ = 0.0f;
    float gap_ = 0.0f;
    Handle<RectTransform> viewport_;
    Handle<RectTransform> content_;
    Handle<ScrollRect> scroll_;
    std::vector<Slot> slots_;
    int count_ = 0;
    Fill fill_;
    Made made_;
};

}  // namespace engine::form
