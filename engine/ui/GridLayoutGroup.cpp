/*
 * Sizes a grid of equal cells and places the children in it. The input steps turn the child count
 * and the constraint into a width, then a height; the placing steps turn each child's index into a
 * column and a row. A flexible grid counts its columns from the group's current width, so the
 * horizontal sizes must be set before the vertical input is worked out. The children are gathered
 * in the horizontal input step and reused by the later ones.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/Axis.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 cells at 3 per line give 3 lines.
int CeilDiv(int count, int per) { return per <= 0 ? 0 : (count + per - 1) / per; }

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) { SetLayoutProperty(*this, constraintCount_, std::max(1, count)); }

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = Along(cellSize_, axis) + Along(spacing_, axis);
    if (step <= 0) return INT_MAX;
    // N cells have only N - 1 gaps, so one spacing is added to the room to match the step: 320
    // wide without padding, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps
    // rounding error from losing a cell that fits exactly.
    const float room = Along(GetRectTransform().Size(), axis) - PaddingAlong(axis) + Along(spacing_, axis);
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // Prefers a roughly square grid: 7 children ask for 3 columns, while the minimum stays at
        // one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const auto width = [&](int columns) {
        return PaddingAlong(0) + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int rows = 0;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = CeilDiv(count, CellsThatFit(0));
    const float height = PaddingAlong(1) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical step.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const int count = static_cast<int>(children.size());
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }

    const bool alongRows = startAxis_ == Axis::Horizontal;
    const int perLine = alongRows ? columns : rows;
    const int lines = CeilDiv(count, perLine);
    // Only cells in use count for alignment: 3 children in a row with room for 5 give 3 shown
    // columns, so the block is aligned as 3 wide.
    const int shownColumns =
        alongRows ? std::clamp(columns, 1, std::max(1, count)) : std::clamp(columns, 1, std::max(1, lines));
    const int shownRows = alongRows ? std::clamp(rows, 1, std::max(1, lines)) : std::clamp(rows, 1, std::max(1, count));

    const float requiredX = shownColumns * cellSize_.x + (shownColumns - 1) * spacing_.x;
    const float requiredY = shownRows * cellSize_.y + (shownRows - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;

    for (int i = 0; i < count; ++i) {
        int column = alongRows ? i % perLine : i / perLine;
        int row = alongRows ? i / perLine : i % perLine;
        // Mirrored within the shown cells: with 3 shown columns, column 0 becomes 2.
        if (fromRight) column = shownColumns - 1 - column;
        if (fromBottom) row = shownRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, startX + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, startY + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace engine
