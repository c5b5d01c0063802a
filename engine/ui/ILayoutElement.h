#pragma once
// Sizes a component offers to layout groups and fitters. A negative value offers nothing for that size. Among the
// active and enabled components of one object the highest LayoutPriority that offers a value wins (LayoutElement
// has 1, graphics and groups 0); ties take the largest value.
// Sizes along the vertical axis are read after the layout has set the widths, so a text can answer its height for
// its width.
namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

// Set on an object that layout groups must leave alone.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
