#pragma once
// Children in a grid of equal cells, filled along the start axis from the start corner. The constraint fixes the
// number of columns or rows; flexible fits as many cells as the width (or height) holds.
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetLayoutProperty(*this, cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetLayoutProperty(*this, spacing_, spacing); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetLayoutProperty(*this, startCorner_, corner); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetLayoutProperty(*this, startAxis_, axis); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetLayoutProperty(*this, constraint_, constraint); }
    // At least 1.
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit along the axis in the group's current size.
    int CellsThatFit(int axis) const;

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
