// The column headers of a vertical list: where a caption stands by its layout record, as the lists' header tables
// write them, and the captions a list panel makes above its tiles, once, in order, and again in a new language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lang/LangManager.h"
#include "engine/text/Text.h"
#include "tests/ui/content/ScrollListTest.h"
#include "ui/content/UIElementIniter.h"

namespace ui::testing {
namespace {

using Edge = UIElementIniter::Edge;

constexpr engine::Vector2 RowSize{1000.0f, 44.0f};

class HeaderTitleTest : public ScrollListTest {
protected:
    // A caption as the template makes it: stretched over a header row of RowSize.
    engine::RectTransform& Caption() {
        engine::RectTransform& row = engine::RectTransform::Create("Row", canvas);
        row.SetSizeDelta(RowSize);
        engine::RectTransform& caption = engine::RectTransform::Create("Caption", &row.GetGameObject());
        // Anchors at opposite corners with a zero size delta make the caption exactly as large as
        // the row.
        caption.SetAnchors({0, 0}, {1, 1});
        caption.SetSizeDelta({0, 0});
        return caption;
    }
    // The caption's left and right edges, measured from the row's left edge.
    static std::pair<float, float> Span(const engine::RectTransform& caption) {
        // Rect is measured from the caption's pivot and LocalPosition from the centre of the row,
        // so adding half the row's width moves the origin to its left edge.
        const engine::Rect rect = caption.Rect();
        const float pivotX = caption.LocalPosition().x + RowSize.x / 2;
        return {pivotX + rect.x, pivotX + rect.x + rect.width};
    }
    std::vector<std::string> CaptionTexts() const {
        std::vector<std::string> texts;
        for (engine::GameObject* caption : panel->headerTitlePlace->Children())
            texts.push_back(caption->GetComponent<engine::Text>()->GetText());
        return texts;
    }
};

TEST_F(HeaderTitleTest, ACaptionHangsFromItsEdgeAtItsOffsetAndWidthOverTheWholeRowHeight) {
    // From the left, 6 + 155 gives 161. From the right, the centred pivot stands at 1000 - 295 =
    // 705 and half the width of 300 goes each way: 555 to 855. Full is given no width and ends at
    // 1000 - 1 = 999.
    const struct {
        const char* name;
        UIElementIniter layout;
        float from;
        float to;
    } cases[] = {
        {"left with a left offset", UIElementIniter::Column(Edge::Left, {0, 1}, {.left = 6, .width = 155}), 6, 161},
        {"left moved by x", UIElementIniter::Column(Edge::Left, {0, 0.5f}, {.x = 492, .width = 80}), 492, 572},
        {"right moved by x, centred", UIElementIniter::Column(Edge::Right, {0.5f, 0.5f}, {.x = -295, .width = 300}),
         RowSize.x - 445, RowSize.x - 145},
        {"full with a right offset", UIElementIniter::Column(Edge::Full, {0, 1}, {.right = -1}), 0, RowSize.x - 1},
    };
    // Copied by value, because InitRectTransform stores values in the record and the table is
    // const.
    for (auto c : cases) {
        engine::RectTransform& caption = Caption();
        c.layout.InitRectTransform(caption, false);
        const auto [from, to] = Span(caption);
        EXPECT_FLOAT_EQ(from, c.from) << c.name;
        EXPECT_FLOAT_EQ(to, c.to) << c.name;
        EXPECT_FLOAT_EQ(caption.Rect().height, RowSize.y) << c.name;
        // The record keeps what it read, so placing the caption again leaves it where it is.
        c.layout.InitRectTransform(caption, false);
        EXPECT_EQ(Span(caption), std::make_pair(from, to)) << c.name << ", placed again";
    }
}

// withZero decides what a zero in the record means: with it zero is a value to apply, without it
// the caption keeps what it had.
TEST_F(HeaderTitleTest, WithZeroTheRecordsZerosAreTakenAsTheyStand) {
    UIElementIniter layout;
    layout.width = 200;
    layout.height = 30;
    engine::RectTransform& caption = Caption();
    // A centred pivot to begin with, so that a zero afterwards must come from the record.
    caption.SetPivot({0.5f, 0.5f});
    layout.InitRectTransform(caption, true);
    EXPECT_EQ(caption.AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(caption.AnchorMax(), (engine::Vector2{0, 0}));
    EXPECT_EQ(caption.Pivot(), (engine::Vector2{0, 0}));
    // Both anchors lie on one point, so the size no longer depends on the row.
    EXPECT_EQ(caption.Rect().width, 200.0f);
    EXPECT_EQ(caption.Rect().height, 30.0f);

    UIElementIniter kept;
    engine::RectTransform& other = Caption();
    other.SetPivot({0.5f, 0.5f});
    kept.InitRectTransform(other, false);
    EXPECT_EQ(other.Pivot(), (engine::Vector2{0.5f, 0.5f})) << "without withZero a zero pivot keeps the caption's";
    EXPECT_EQ(other.AnchorMax(), (engine::Vector2{1, 1}));
}

TEST_F(HeaderTitleTest, ListedHeadersStandInOrderAboveTheListWhichStartsBelowThem) {
    // The headers go into content before Open, which hands content to the panel that makes the
    // captions.
    content.AddTitleHeader("LBLY0622", UIElementIniter::Column(Edge::Left, {0, 1}, {.left = 6, .width = 155}));
    content.AddTitleHeader("LBLY0623", UIElementIniter::Column(Edge::Right, {0.5f, 0.5f}, {.x = -100, .width = 150},
                                                               engine::TextAnchor::MiddleLeft));
    Open(3, false);
    ASSERT_TRUE(panel->headerTitlePlace->ActiveSelf());
    EXPECT_EQ(CaptionTexts(),
              (std::vector<std::string>{LangManager::Translate("LBLY0622"), LangManager::Translate("LBLY0623")}));
    EXPECT_EQ(panel->headerTextGODict.at("LBLY0623")->GetComponent<engine::Text>()->Alignment(),
              engine::TextAnchor::MiddleLeft);
    const float row = engine::RectTransform::Of(*panel->headerTitlePlace)->Rect().height;
    // With a height of zero the offset check below would also pass for a list that covers its
    // headers. The negative top offset moves the list's upper edge down by one row.
    EXPECT_GT(row, 0.0f);
    EXPECT_FLOAT_EQ(panel->ScrollViewRectTransform()->OffsetMax().y, -row) << "the tiles start below the headers";

    // Shown again, and in another language: the same captions, written anew.
    const engine::GameObject* first = panel->headerTextGODict.at("LBLY0622").Get();
    // A copy of the text, taken before the caption is rewritten in the other language.
    const std::string english = CaptionTexts()[0];
    Open(3, false);
    EXPECT_EQ(panel->headerTitlePlace->Children().size(), 2u);
    LangManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    Open(3, false);
    // The same object is kept and its text replaced. The last check rules out a label that reads
    // alike in both languages, which would prove nothing.
    EXPECT_EQ(panel->headerTextGODict.at("LBLY0622").Get(), first);
    EXPECT_EQ(CaptionTexts()[0], LangManager::Translate("LBLY0622"));
    EXPECT_NE(CaptionTexts()[0], english);
}

// The header row is switched off rather than left empty, and the list's top edge lies on the
// panel's.
TEST_F(HeaderTitleTest, AListWithoutHeadersFillsThePanel) {
    Open(3, false);
    EXPECT_FALSE(panel->headerTitlePlace->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->ScrollViewRectTransform()->OffsetMax().y, 0.0f);
    EXPECT_TRUE(panel->headerTextGODict.empty());
}

// The label is the key: a second call replaces the first layout instead of adding a column, so the
// left offset ends at 20.
TEST_F(HeaderTitleTest, ALabelGivenAgainMovesItsCaption) {
    content.AddTitleHeader("LBLY0622", UIElementIniter::Column(Edge::Left, {0, 1}, {.left = 6, .width = 155}));
    content.AddTitleHeader("LBLY0622", UIElementIniter::Column(Edge::Left, {0, 1}, {.left = 20, .width = 100}));
    ASSERT_EQ(content.titleHeaderSet.size(), 1u);
    EXPECT_EQ(content.titleHeaderSet[0].second.left, 20.0f);
}

}  // namespace
}  // namespace ui::testing
