/*
 * Builds small UI trees from JSON templates, forces a layout rebuild and compares where the cells
 * end up. The group component is passed in as JSON text, so each case differs only in that text.
 * Positions are measured from the group's top-left corner with y downwards, so the expected
 * numbers read like padding and spacing. A rebuild has to run before positions are read, and again
 * after a child is shown. The last test checks that a malformed field yields no object and an
 * error naming the field.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// A 600 x 400 group (centre pivot) holding three cells of 100 x 50 and one hidden cell; the
// group component and its fields come from the template, as the screens name them.
GameObject* BuildGroup(Scene& scene, const std::string& component, std::string* error) {
    UiComponents::Register();
    // The component text goes into the array unquoted, so a caller may pass several JSON objects
    // separated by commas. B has its pivot in a corner and C is 80 tall, so a layout that ignored
    // pivots or cell heights would miss the expected corners.
    const std::string json = R"({"name": "G", "rectTransform": {"sizeDelta": [600, 400]},
      "components": [)" + component + R"(],
      "children": [
        {"name": "A", "rectTransform": {"sizeDelta": [100, 50]}},
        {"name": "Hidden", "active": false, "rectTransform": {"sizeDelta": [100, 50]}},
        {"name": "B", "rectTransform": {"sizeDelta": [100, 50], "pivot": [0, 0]}},
        {"name": "C", "rectTransform": {"sizeDelta": [100, 80]}}]})";
    auto tmpl = ObjectTemplate::Parse("G", json, error);
    // A parse failure leaves through the null return with the error filled in; the template is
    // dereferenced just below.
    if (!tmpl) return nullptr;
    return TemplateInstantiator::Instantiate(*tmpl, scene, nullptr, false, error);
}

// The child's top-left corner relative to the group's top-left, y downwards.
Vector2 TopLeft(GameObject* group, const char* child) {
    // The child must be a direct child of the group, because its local position is used as a point
    // in the group's space.
    auto* g = group->GetComponent<RectTransform>();
    auto* c = group->Find(child)->GetComponent<RectTransform>();
    // Each rectangle is relative to its own pivot. With the group at (-300, -200) sized 600 x 400
    // and A's pivot at (-240, 155), x is -240 - 50 + 300 = 10 and y is 200 - (155 - 25 + 50) = 20.
    const Rect gr = g->GetRect(), cr = c->GetRect();
    const Vector2 local = c->LocalPosition().XY();
    return {local.x + cr.x - gr.x, (gr.y + gr.height) - (local.y + cr.y + cr.height)};
}

}  // namespace

TEST(UiLayoutGroupTest, GroupsPlaceActiveChildrenByPaddingSpacingAndAlignment) {
    struct Case {
        const char* name;
        std::string component;
        Vector2 a, b, c;  // top-left corners of A, B, C
    };
    // Padding reads left, right, top, bottom: in the first case A starts at (10, 20), B at 10 +
    // 100 + 5 = 115 and C at 220. In the lower right case the cells are 50 + 50 + 80 = 180 tall,
    // so the block starts at 400 - 180 = 220.
    const Case cases[] = {
        {"horizontal, padded, upper left",
         R"({"type": "HorizontalLayoutGroup", "fields": {"padding": [10, 0, 20, 0], "spacing": 5}})", {10, 20}, {115, 20}, {220, 20}},
        {"horizontal, middle center: block 310 x 80 centred, short cells centred across",
         R"({"type": "HorizontalLayoutGroup", "fields": {"spacing": 5, "childAlignment": "MiddleCenter"}})", {145, 175}, {250, 175}, {355, 160}},
        {"vertical, upper center",
         R"({"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childAlignment": "UpperCenter"}})", {250, 0}, {250, 60}, {250, 120}},
        {"vertical, lower right",
         R"({"type": "VerticalLayoutGroup", "fields": {"childAlignment": "LowerRight"}})", {500, 220}, {500, 270}, {500, 320}},
        {"grid, two fixed columns of 120 x 60 cells",
         R"({"type": "GridLayoutGroup", "fields": {"cellSize": [120, 60], "spacing": [4, 6], "constraint": "FixedColumnCount", "constraintCount": 2}})",
         {0, 0}, {124, 0}, {0, 66}},
        {"grid, flexible: 600 wide fits 4 cells of 150",
         R"({"type": "GridLayoutGroup", "fields": {"cellSize": [150, 60]}})", {0, 0}, {150, 0}, {300, 0}},
        {"grid, one fixed row",
         R"({"type": "GridLayoutGroup", "fields": {"cellSize": [50, 50], "constraint": "FixedRowCount", "constraintCount": 1, "padding": [5, 5, 5, 5]}})",
         {5, 5}, {55, 5}, {105, 5}},
    };
    for (const Case& c : cases) {
        // A fresh scene per case keeps groups with the same object names apart.
        Scene scene;
        std::string error;
        GameObject* g = BuildGroup(scene, c.component, &error);
        // A failed build ends the whole test here, so the later cases do not run.
        ASSERT_TRUE(g) << c.name << ": " << error;
        LayoutRebuilder::ForceRebuildLayoutImmediate(g->GetComponent<RectTransform>());
        const Vector2 got[] = {TopLeft(g, "A"), TopLeft(g, "B"), TopLeft(g, "C")};
        const Vector2 want[] = {c.a, c.b, c.c};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 0.01) << c.name << " cell " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 0.01) << c.name << " cell " << i;
        }
    }
}

TEST(UiLayoutGroupTest, FitterSizesTheContentToItsCellsAndGridCellsTakeTheCellSize) {
    Scene scene;
    std::string error;
    // Two components go in here: the grid places the cells and the fitter sets the group's height
    // from them.
    GameObject* g = BuildGroup(scene,
                               R"({"type": "GridLayoutGroup", "fields": {"cellSize": [120, 60], "spacing": [4, 6],
                                   "constraint": "FixedColumnCount", "constraintCount": 2, "padding": [0, 0, 10, 10]}},
                                  {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})",
                               &error);
    ASSERT_TRUE(g) << error;
    auto* rt = g->GetComponent<RectTransform>();
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    // Three active cells in two columns need two lines, so the height is 146; the hidden cell
    // takes no slot.
    EXPECT_FLOAT_EQ(rt->Height(), 10 + 60 + 6 + 60 + 10);  // two lines of cells
    EXPECT_FLOAT_EQ(rt->Width(), 600);                      // not fitted
    // The template gives C a height of 80; the grid overrides it with its cell height.
    EXPECT_FLOAT_EQ(g->Find("C")->GetComponent<RectTransform>()->Height(), 60);
    // A cell shown later takes its place in hierarchy order at the next rebuild.
    g->Find("Hidden")->SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    // The order is now A, Hidden, B, C, so Hidden takes the second column at 120 + 4 = 124 and
    // pushes B to the second line.
    EXPECT_NEAR(TopLeft(g, "Hidden").x, 124, 0.01);
    EXPECT_NEAR(TopLeft(g, "Hidden").y, 10, 0.01);
    EXPECT_NEAR(TopLeft(g, "C").x, 124, 0.01);
    // C is now fourth: second column, second line, at 10 + 60 + 6 = 76.
    EXPECT_NEAR(TopLeft(g, "C").y, 76, 0.01);
}

// Padding takes four numbers and gets two here. BuildGroup hands back the error of either the
// parse or the instantiation, so the test does not depend on which step rejects the field.
TEST(UiLayoutGroupTest, BadFieldFailsTheTemplateWithItsName) {
    Scene scene;
    std::string error;
    LogCapture log;
    GameObject* g = BuildGroup(scene, R"({"type": "HorizontalLayoutGroup", "fields": {"padding": [1, 2]}})", &error);
    EXPECT_FALSE(g);
    EXPECT_NE(error.find("padding"), std::string::npos) << error;
}
