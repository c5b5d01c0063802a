/*
 * Finds layout faults by measuring real screen rectangles. Registered describes every window,
 * checks its ids and hands each variant and screen size to Window, which builds it on a temporary
 * canvas, rebuilds the layout and calls Layout. Layout takes one snapshot of the parts, which the
 * containment, overlap and row checks share, and goes through CheckRows into the forms of a list's
 * rows, which are put through Layout again. Faults are gathered as text and passed up, with the
 * callers adding where they were found. Window changes the global screen size while it runs, so
 * nothing else may depend on that size meanwhile.
 */
#include "engine/form/FormCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/form/FormBuilder.h"
#include "engine/form/ListView.h"
#include "engine/form/WindowDescriptions.h"
#include "engine/log/RunGuarded.h"
#include "engine/object/Destruction.h"
#include "engine/object/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiSystem.h"

namespace engine::form {
namespace {

// Counts ids into `counts` and leaves a list's row template to the caller through `rows`, because
// the row becomes a separate form. The pointers lead into the tree, so the tree must outlive them.
void CountIds(const Part& part, std::map<std::string, int>& counts, std::vector<const Part*>& rows) {
    if (!part.id.empty()) ++counts[part.id];
    if (part.kind == PartKind::List) {
        if (!part.children.empty()) rows.push_back(&part.children.front());
        return;
    }
    for (const Part& child : part.children) CountIds(child, counts, rows);
}

bool Inside(const Rect& inner, const Rect& outer) {
    // With an outer edge at 100, an inner one at 99.6 still passes and one at 99.4 is a fault.
    constexpr float slack = FormCheck::Slack;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
           inner.YMax() <= outer.YMax() + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = a.Intersect(b);
    return common.width > FormCheck::Slack && common.height > FormCheck::Slack;
}

std::string Where(const Rect& rect) {
    // Fractions are cut off, not rounded, so 99.4 prints as 99 and two rectangles that differ by
    // less than a pixel may read the same in a report.
    const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
    return "(" + whole(rect.x) + "," + whole(rect.y) + " " + whole(rect.width) + "x" + whole(rect.height) + ")";
}

// The parts that show, each with its screen rectangle and a name for the report.
struct Laid {
    std::string name;
    int parent;
    Rect rect;
    // nullptr when the part is gone or inactive; its rectangle is then empty and the checks pass
    // over it.
    const GameObject* object;
};

// 'close'; for a part without an id, the root's object name or 'Row #3' for the fourth part.
std::string PartName(const Form& form, const Form::Entry& entry, std::size_t index) {
    if (!entry.id.empty()) return "'" + entry.id + "'";
    if (index == 0) return "'" + form.GetGameObject().Name() + "'";
    return "'" + std::string(KindName(entry.kind)) + " #" + std::to_string(index) + "'";
}

// Hidden parts keep a place in the result, since `parent` and the checks below index it with the
// same numbers as Form::Parts.
std::vector<Laid> LayOut(const Form& form) {
    std::vector<Laid> laid;
    const auto& parts = form.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RectTransform* rect = parts[i].rect.Get();
        const bool shows = rect && rect->GetGameObject().ActiveInHierarchy();
        laid.push_back({PartName(form, parts[i], i), parts[i].parent, shows ? rect->ScreenRect() : Rect{},
                        shows ? &rect->GetGameObject() : nullptr});
    }
    return laid;
}

void CheckSiblings(const std::vector<Laid>& laid, std::vector<std::string>& faults) {
    for (std::size_t a = 0; a < laid.size(); ++a) {
        for (std::size_t b = a + 1; b < laid.size(); ++b) {
            if (!laid[a].object || !laid[b].object || laid[a].parent != laid[b].parent || laid[a].parent < 0) continue;
            if (Overlap(laid[a].rect, laid[b].rect))
                faults.push_back(laid[a].name + " " + Where(laid[a].rect) + " overlaps " + laid[b].name + " " +
                                 Where(laid[b].rect));
        }
    }
}

// A row's items hang from its top, centre on its middle or sit on its bottom, as the row aligns them; an item whose
// line is elsewhere was moved or sized past the row's layout and stands out of line with its siblings.
void CheckRowLines(const Form& form, const std::vector<Laid>& laid, std::vector<std::string>& faults) {
    const auto& parts = form.Parts();
    for (const Laid& item : laid) {
        if (!item.object || item.parent < 0) continue;
        const Laid& row = laid[static_cast<std::size_t>(item.parent)];
        const RectTransform* rowRect = parts[static_cast<std::size_t>(item.parent)].rect.Get();
        if (parts[static_cast<std::size_t>(item.parent)].kind != PartKind::Row || !row.object || !rowRect) continue;
        const auto* group = row.object->GetComponent<HorizontalLayoutGroup>();
        const auto* element = item.object->GetComponent<LayoutElement>();
        // Padding is in the row's own units and rectangles are in screen pixels. A row 100 high
        // drawn 50 pixels high has scale 0.5, so its padding of 10 counts as 5 pixels.
        const float localHeight = rowRect->Rect().height;
        // An item that ignores the layout may stand where it likes, and a height of 0 would break
        // the division below.
        if (!group || localHeight <= 0.0f || (element && element->IgnoreLayout())) continue;
        const float scale = row.rect.height / localHeight;
        const RectOffset pad = group->Padding();
        const float share = VerticalFraction(group->ChildAlignment());
        const float top = row.rect.y + pad.top * scale;
        // For a row at y 200, 100 high, with padding 10 above and below, scale 1 and share 0.5,
        // the line is 210 + 80 * 0.5 = 250; an item 40 high has to start at 230.
        const float line = top + (row.rect.height - (pad.top + pad.bottom) * scale) * share;
        if (std::abs(item.rect.y + item.rect.height * share - line) > FormCheck::Slack)
            faults.push_back(item.name + " " + Where(item.rect) + " is out of line in " + row.name + " " +
                             Where(row.rect));
    }
    // Cards of one shape side by side (rows or columns of a row holding the same kinds of parts in the same order,
    // as a row of product cards) reach from the same top to the same bottom, so what they hold stands in line.
    std::vector<std::string> shapes(laid.size());
    // A card's shape is the kind names of its direct children in order; hidden children count too.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].parent >= 0) shapes[static_cast<std::size_t>(parts[i].parent)] += KindName(parts[i].kind);
    std::map<std::pair<int, std::string>, const Laid*> firstCard;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        const Laid& card = laid[i];
        const PartKind kind = parts[i].kind;
        if (!card.object || card.parent < 0 || (kind != PartKind::Row && kind != PartKind::Column) ||
            parts[static_cast<std::size_t>(card.parent)].kind != PartKind::Row)
            continue;
        // The first showing card of a parent, kind and shape becomes the measure, and later ones
        // are compared with it rather than with their neighbour, so small shifts can't add up
        // along the row.
        const auto [first, added] = firstCard.try_emplace({card.parent, KindName(kind) + shapes[i]}, &card);
        if (added) continue;
        const Rect& other = first->second->rect;
        if (std::abs(card.rect.y - other.y) > FormCheck::Slack ||
            std::abs(card.rect.YMax() - other.YMax()) > FormCheck::Slack)
            faults.push_back(card.name + " " + Where(card.rect) + " is out of line with " + first->second->name +
                             " " + Where(other));
    }
}

// `bounds` is the whole content, so rows scrolled out of view aren't faults. Row numbers in the
// report count from 1. Rows are compared by their root rectangles here, as they belong to separate
// forms that CheckSiblings can't compare.
void CheckRows(const ListView& list, const std::string& name, std::vector<std::string>& faults) {
    const RectTransform* content = list.Scroll() ? list.Scroll()->Content() : nullptr;
    if (!content) return;
    const Rect bounds = content->ScreenRect();
    const std::vector<Form*> rows = list.LiveRows();
    for (std::size_t a = 0; a < rows.size(); ++a) {
        for (std::string& fault : FormCheck::Layout(*rows[a], bounds))
            faults.push_back("in " + name + ", row " + std::to_string(list.IndexOf(*rows[a]) + 1) + ": " +
                             std::move(fault));
        for (std::size_t b = a + 1; b < rows.size(); ++b) {
            if (Overlap(RectTransform::Of(rows[a]->GetGameObject())->ScreenRect(),
                        RectTransform::Of(rows[b]->GetGameObject())->ScreenRect()))
                faults.push_back("in " + name + ", rows " + std::to_string(list.IndexOf(*rows[a]) + 1) + " and " +
                                 std::to_string(list.IndexOf(*rows[b]) + 1) + " overlap");
        }
    }
}

std::string ScreenName(PixelSize screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

}  // namespace

std::vector<std::string> FormCheck::DuplicateIds(const Part& root) {
    std::map<std::string, int> counts;
    std::vector<const Part*> rows;
    CountIds(root, counts, rows);
    std::vector<std::string> faults;
    for (const auto& [id, count] : counts)
        if (count > 1) faults.push_back("id '" + id + "' is used by " + std::to_string(count) + " parts");
    // The row is counted from zero on its own, so an id used once in the row and once outside is
    // no duplicate. A list inside a row is handled by the same call, with the prefix added twice.
    for (const Part* row : rows)
        for (std::string& fault : DuplicateIds(*row)) faults.push_back("in a list's row: " + std::move(fault));
    return faults;
}

std::vector<std::string> FormCheck::Layout(const Form& form, const Rect& bounds) {
    const std::vector<Laid> laid = LayOut(form);
    std::vector<std::string> faults;
    for (const Laid& part : laid) {
        if (!part.object) continue;
        const bool root = part.parent < 0;
        const Rect& outer = root ? bounds : laid[static_cast<std::size_t>(part.parent)].rect;
        if (!Inside(part.rect, outer))
            faults.push_back(part.name + " " + Where(part.rect) + " reaches outside " +
                             (root ? std::string("its bounds") : laid[static_cast<std::size_t>(part.parent)].name) +
                             " " + Where(outer));
        if (const ListView* list = part.object->GetComponent<ListView>()) CheckRows(*list, part.name, faults);
    }
    CheckSiblings(laid, faults);
    CheckRowLines(form, laid, faults);
    return faults;
}

std::vector<std::string> FormCheck::Window(const WindowDescription& description, std::string_view name,
                                           const Theme& theme, PixelSize screen) {
    // The canvas scales to the screen's size, so that size is set before the canvas is made and
    // put back at the end.
    const PixelSize saved = UiScreen::Size();
    UiScreen::SetSize(screen);
    GameObject& canvas = FormBuilder::MakeCanvas("Form Check");
    std::vector<std::string> faults;
    const bool ran = RunGuarded(
        [&] {
            const Form& form = FormBuilder(theme).Build(description, std::string(name), canvas);
            // Show works out how many rows fit from the viewport's height, so the first layout has
            // to come before it; the second one places what the new rows hold.
            UiSystem::RebuildLayout();
            // Blank rows past the view's end, so the check sees every row that can be live at once.
            for (ListView* list : canvas.GetComponentsInChildren<ListView>(true))
                if (list->Count() == 0) list->Show(ListView::MaxLiveRows, nullptr);
            UiSystem::RebuildLayout();
            const auto width = static_cast<float>(screen.width), height = static_cast<float>(screen.height);
            faults = Layout(form, {0, 0, width, height});
        },
        [&] { return "Checking window '" + std::string(name) + "'"; });
    if (!ran) faults.push_back("building it threw (see the log)");
    // The guard above keeps an exception from skipping these steps, so the canvas goes away and
    // the screen size comes back after a failed build too.
    DestroyImmediate(&canvas);
    UiScreen::SetSize(saved);
    for (std::string& fault : faults) fault = std::string(name) + " at " + ScreenName(screen) + ": " + fault;
    return faults;
}

namespace {

// `part` without the parts whose ids are in `dropped`.
Part Without(const Part& part, const std::vector<std::string>& dropped) {
    // A dropped part takes everything under it along. `part` itself is kept whatever its id, so
    // the root can't be dropped.
    Part kept = part;
    kept.children.clear();
    for (const Part& child : part.children)
        if (std::find(dropped.begin(), dropped.end(), child.id) == dropped.end())
            kept.children.push_back(Without(child, dropped));
    return kept;
}

// The window as each of its alternatives shows it; the window itself when it has none.
std::vector<WindowDescription> Variants(const WindowDescription& description) {
    if (description.alternatives.empty()) return {description};
    std::vector<WindowDescription> variants;
    // Alternatives a, b and c give three windows: the first without b and c, the second without a
    // and c, the third without a and b.
    for (const std::string& shown : description.alternatives) {
        std::vector<std::string> hidden;
        for (const std::string& other : description.alternatives)
            if (other != shown) hidden.push_back(other);
        WindowDescription variant = description;
        variant.root = Without(description.root, hidden);
        variants.push_back(std::move(variant));
    }
    return variants;
}

}  // namespace

std::vector<std::string> FormCheck::Registered(const Theme& theme) {
    std::vector<std::string> faults;
    for (const auto& [name, describe] : WindowDescriptions::All()) {
        WindowDescription description;
        if (!RunGuarded([&] { description = describe(theme); }, [&] { return "Describing window '" + name + "'"; })) {
            faults.push_back(name + ": describing it threw (see the log)");
            continue;
        }
        // Ids are checked on the full description, as the alternatives live in one form when the
        // window is really built.
        for (std::string& fault : DuplicateIds(description.root)) faults.push_back(name + ": " + std::move(fault));
        for (const WindowDescription& variant : Variants(description))
            for (const PixelSize screen : Screens)
                for (std::string& fault : Window(variant, name, theme, screen)) faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace engine::form
