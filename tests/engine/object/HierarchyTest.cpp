// The object tree: parents and sibling order, activity through the hierarchy, and component look-ups.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "tests/engine/object/ObjectWorldTest.h"
#include "tests/engine/object/Recorder.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class HierarchyTest : public ObjectWorldTest {
protected:
    std::vector<std::string> ChildNames(const GameObject& parent) {
        std::vector<std::string> names;
        for (const GameObject* child : parent.Children()) names.push_back(child->Name());
        return names;
    }

    Journal journal;
};

TEST_F(HierarchyTest, SetParentMovesBetweenParentsAndSiblingIndexReorders) {
    GameObject& left = GameObject::Create("left");
    GameObject& right = GameObject::Create("right");
    GameObject& a = GameObject::Create("a", &left);
    GameObject& b = GameObject::Create("b", &left);
    GameObject& c = GameObject::Create("c", &left);

    b.SetParent(&right);
    EXPECT_THAT(ChildNames(left), ElementsAre("a", "c"));
    EXPECT_EQ(b.Parent(), &right);

    c.SetAsFirstSibling();
    EXPECT_THAT(ChildNames(left), ElementsAre("c", "a"));
    c.SetSiblingIndex(99);
    EXPECT_THAT(ChildNames(left), ElementsAre("a", "c"));
    EXPECT_EQ(c.SiblingIndex(), 1);
    EXPECT_EQ(a.SiblingIndex(), 0);
    EXPECT_EQ(left.FindChild("c"), &c);
    EXPECT_EQ(left.FindChild("b"), nullptr);

    b.SetParent(nullptr);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_TRUE(right.Children().empty());
}

TEST_F(HierarchyTest, SetParentRefusesToPutAnObjectUnderItself) {
    GameObject& root = GameObject::Create("root");
    GameObject& child = GameObject::Create("child", &root);
    EXPECT_FALSE(root.SetParent(&child));
    EXPECT_FALSE(root.SetParent(&root));
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(log.Contains("SetParent"));
}

TEST_F(HierarchyTest, ActivityFollowsTheWholeChainAndWakesOnReparenting) {
    GameObject& inactiveRoot = GameObject::Create("inactive");
    inactiveRoot.SetActive(false);
    GameObject& activeRoot = GameObject::Create("active");
    GameObject& child = GameObject::Create("child", &inactiveRoot);
    child.AddComponent<Recorder>(journal, "c");
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());

    child.SetParent(&activeRoot);
    EXPECT_TRUE(child.ActiveInHierarchy());
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable"));

    child.SetParent(&inactiveRoot);
    EXPECT_THAT(journal, ElementsAre("c.Awake", "c.OnEnable", "c.OnDisable"));
}

TEST_F(HierarchyTest, ComponentLookUpsWalkChildrenAndParentsAndSkipInactiveUnlessAsked) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = GameObject::Create("hidden", &root);
    GameObject& shown = GameObject::Create("shown", &root);
    GameObject& leaf = GameObject::Create("leaf", &hidden);
    hidden.SetActive(false);
    Marker& hiddenMarker = hidden.AddComponent<Marker>();
    Marker& leafMarker = leaf.AddComponent<Marker>();
    Marker& shownMarker = shown.AddComponent<Marker>();
    OtherMarker& rootOther = root.AddComponent<OtherMarker>();

    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &shownMarker);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &hiddenMarker);
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(), ElementsAre(&shownMarker));
    EXPECT_THAT(root.GetComponentsInChildren<Marker>(true), ElementsAre(&hiddenMarker, &leafMarker, &shownMarker));
    EXPECT_THAT(root.GetComponentsInChildren<Component>(), ElementsAre(&rootOther, &shownMarker));

    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &leafMarker);
    EXPECT_EQ(leafMarker.GetComponentInParent<OtherMarker>(true), &rootOther);
    EXPECT_EQ(shown.GetComponentInParent<OtherMarker>(), &rootOther);
}

TEST_F(HierarchyTest, FindByNameSkipsInactiveObjects) {
    GameObject& button = GameObject::Create("button");
    EXPECT_EQ(GameObject::Find("button"), &button);
    button.SetActive(false);
    EXPECT_EQ(GameObject::Find("button"), nullptr);
}

}  // namespace
}  // namespace engine::testing
