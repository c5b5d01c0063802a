/*
 * Shows a long list with few row objects. Build sets up viewport, content and scrollbar, and Show
 * sets the count and sizes the content for it. Sync works out which rows the view cuts, keeps the
 * slots that still hold one of them, and has FreeSlot and Place reuse or make slots for the rest.
 * A slot's index is the shared state: -1 marks it free. Build comes before Show, since Sync
 * returns at once without a content and viewport.
 */
#include "engine/form/ListView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/form/FormBuilder.h"
#include "engine/form/ThemedControls.h"
#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectMask2D.h"
#include "engine/widgets/UiImage.h"

namespace engine::form {
namespace {

constexpr float ScrollbarWidth = 8.0f;
constexpr float ScrollbarGap = 12.0f;

}  // namespace

void ListView::Build(const ThemedUi& ui, Part row, float rowHeight, float gap) {
    // Kept as a pointer because FreeSlot builds rows after this returns, so the theme must outlive
    // the list.
    theme_ = &ui.Look();
    row_ = std::move(row);
    rowHeight_ = std::max(rowHeight, 1.0f);
    gap_ = std::max(gap, 0.0f);
    GameObject& list = GetGameObject();

    RectTransform& viewport = ThemedUi::Stretch("Viewport", list, {0, ScrollbarWidth + ScrollbarGap, 0, 0});
    viewport.GetGameObject().AddComponent<RectMask2D>();
    // Clear, but a target: the wheel and drags over the gaps between rows still scroll.
    viewport.GetGameObject().AddComponent<UiImage>().SetColor({0, 0, 0, 0});
    RectTransform& content = RectTransform::Create("Content", &viewport.GetGameObject());
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});

    RectTransform& bar = RectTransform::Create("Scrollbar", &list);
    bar.SetAnchors({1, 0}, {1, 1});
    bar.SetPivot({1, 0.5f});
    bar.SetSizeDelta({ScrollbarWidth, 0});
    Scrollbar& scrollbar = ThemedControls::VerticalScrollbar(ui, bar.GetGameObject());

    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    scroll.SetMovementType(ScrollRect::MovementType::Clamped);
    scroll.SetInertia(true);
    scroll.SetScrollSensitivity(rowHeight_);
    scroll.SetVerticalScrollbar(&scrollbar);
    viewport_ = &viewport;
    content_ = &content;
    scroll_ = &scroll;
}

void ListView::Show(int count, Fill fill) {
    if (count < 0 || count > MaxRows) {
        Log::Error("ListView '" + GetGameObject().Name() + "': refused " + std::to_string(count) + " rows (0 to " +
                   std::to_string(MaxRows) + ")");
        return;
    }
    count_ = count;
    fill_ = std::move(fill);
    // There is no gap after the last row: 3 rows 40 high with gaps of 10 take 140, and no rows
    // take 0 rather than -10.
    if (content_) content_->SetSizeDelta({0, std::max(0.0f, static_cast<float>(count) * Stride() - gap_)});
    Refill();
}

void ListView::Refill() {
    // Freeing the slots first makes Sync fill the rows in view again, even those whose index stays
    // the same.
    for (Slot& slot : slots_) slot.index = -1;
    Sync();
}

void ListView::OnRowMade(Made made) {
    made_ = std::move(made);
    if (!made_) return;
    for (const Slot& slot : slots_)
        if (Form* row = slot.row.Get()) made_(*row);
}

int ListView::IndexOf(const Form& row) const {
    for (const Slot& slot : slots_)
        if (slot.row.Get() == &row) return slot.index;
    return -1;
}

Form* ListView::RowAt(int index) const {
    if (index < 0) return nullptr;
    for (const Slot& slot : slots_)
        if (slot.index == index) return slot.row.Get();
    return nullptr;
}

std::vector<Form*> ListView::LiveRows() const {
    std::vector<Form*> rows;
    for (const Slot& slot : slots_)
        if (Form* row = slot.row.Get(); row && slot.index >= 0) rows.push_back(row);
    return rows;
}

void ListView::Sync() {
    if (!content_ || !viewport_) return;
    // Rows from the first one the view's top edge cuts to the last one its bottom edge cuts.
    const float scrolled = std::max(0.0f, content_->AnchoredPosition().y);
    // With 50 from row to row, a view 220 high and 120 scrolled, `first` is 2 and `inView` is 5 +
    // 1 = 6, so rows 2 to 7 are wanted. The extra row makes up for the one cut at the top.
    const int first = std::min(static_cast<int>(scrolled / Stride()), count_);
    const int inView = static_cast<int>(std::ceil(viewport_->Rect().height / Stride())) + 1;
    const int wanted = std::min({count_ - first, inView, MaxLiveRows});

    std::vector<bool> held(static_cast<std::size_t>(std::max(wanted, 0)), false);
    for (Slot& slot : slots_) {
        // When `first` moves from 2 to 3, the slot of row 2 comes to -1 and is freed, and the
        // others stay without being filled again.
        const int at = slot.index - first;
        if (slot.row && at >= 0 && at < wanted && !held[static_cast<std::size_t>(at)])
            held[static_cast<std::size_t>(at)] = true;
        else
            slot.index = -1;
    }
    for (int at = 0; at < wanted; ++at)
        if (!held[static_cast<std::size_t>(at)]) Place(FreeSlot(), first + at);
    // Done after placing, so a row that was reused isn't switched off and on again.
    for (const Slot& slot : slots_)
        if (slot.index < 0 && slot.row) slot.row->GetGameObject().SetActive(false);
}

ListView::Slot& ListView::FreeSlot() {
    for (Slot& slot : slots_)
        if (slot.index < 0 && slot.row) return slot;
    Form& row = FormBuilder(*theme_).Build(row_, content_->GetGameObject(), "Row");
    RectTransform& rect = RectTransform::Require(row.GetGameObject());
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    if (made_) RunGuarded([&] { made_(row); }, [] { return "Wiring a new row"; });
    // A slot whose row was destroyed from outside is taken over rather than left as a hole.
    for (Slot& slot : slots_)
        if (!slot.row) return slot = {&row, -1};
    // Growing the vector can move the slots, so a returned reference is good only until the next
    // call.
    return slots_.emplace_back(Slot{&row, -1});
}

void ListView::Place(Slot& slot, int index) {
    // Set before the fill function runs, which can then ask IndexOf for this row.
    slot.index = index;
    Form& row = *slot.row;
    GameObject& object = row.GetGameObject();
    object.SetName((row_.id.empty() ? std::string("Row") : row_.id) + " " + std::to_string(index + 1));
    RectTransform& rect = RectTransform::Require(object);
    rect.SetSizeDelta({0, rowHeight_});
    rect.SetAnchoredPosition({0, -static_cast<float>(index) * Stride()});
    object.SetActive(true);
    if (fill_) RunGuarded([&] { fill_(row, index); }, [&] { return "Filling row " + object.Name(); });
}

}  // namespace engine::form
