#include "engine/ui/recycling_list.h"
#include "engine/scene/objects.h"
#include "engine/ui/recycled_cell.h"
#include "engine/ui/scroll_view.h"
#include "support/ui_test.h"

namespace engine::ui {
namespace {

/// A row of numbered cells, some longer than others.
class NumberedCells : public Behaviour, public RecyclingListSource {
public:
    static inline Ref<NumberedCells> Instance;

    int count = 100;
    int made = 0;
    std::vector<int> asked;

    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int dataIndex) override {
        return dataIndex % 10 == 9 ? 200 : 100;
    }
    RecycledCell& GetCellView(RecyclingList& list, int dataIndex, int) override {
        asked.push_back(dataIndex);
        return *list.TakeCell(cellTemplate);
    }

private:
    void Awake() override { Instance = this; }

    Ref<RecycledCell> cellTemplate;

    REFLECT(NumberedCells, count, cellTemplate);
};

REGISTER(NumberedCells);

class RecyclingListTest : public UiTest {
protected:
    void BuildList(int count, bool snapping = false) {
        BuildCanvas(fmt::format(R"(
            <Node name="Template" size="80 80" active="false"><RecycledCell/></Node>
            <Node name="List" anchor="left" size="450 100" pos="100 0">
              <ScrollView content="@Viewport/Content" horizontal="true" vertical="false"/>
              <RecyclingList scrollView="@." spacing="10" padding="20" snapping="{}" snapAt="0.5"/>
              <NumberedCells count="{}" cellTemplate="@/Canvas/Template"/>
              <Node name="Viewport" anchor="fill"><Node name="Content" anchor="left-stretch"/></Node>
            </Node>)",
                                snapping, count));
        list = The<RecyclingList>();
        list->SetSource(NumberedCells::Instance.Get());
        Step();
    }
    std::vector<int> Shown() const {
        std::vector<int> rows;
        for (const Ref<RecycledCell>& cell : list->ActiveCells()) rows.push_back(cell->dataIndex);
        return rows;
    }
    int CellNodes() const { return NodeAt("List/Viewport/Content")->ChildCount(); }

    Ref<RecyclingList> list;
};

TEST_F(RecyclingListTest, OnlyTheCellsInViewExistAndTheyAreReused) {
    BuildList(100);
    // 20 of padding, then cells of 100 (and 200 for every tenth) with 10 between.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(list->GetCellViewIndexAtPosition(0), 0);
    EXPECT_EQ(list->GetCellViewIndexAtPosition(135), 1);
    EXPECT_EQ(list->GetCellViewIndexAtPosition(1100), 9);
    EXPECT_EQ(list->GetCellViewIndexAtPosition(1221), 10);
    EXPECT_EQ(Rect::Of(list->ActiveCells()[0]->node)->ScreenBox().min.x, 120);

    list->JumpToDataIndex(50);
    EXPECT_EQ(Shown().front(), 50);
    EXPECT_NEAR(list->ScrollPosition(), 20 + 50 * 110 + 5 * 100, 0.01f);
    list->JumpToDataIndex(1000);
    EXPECT_EQ(Shown().back(), 99);
    EXPECT_FALSE(list->IsMoving());
    // However far it went, no more cells were ever made than fit at once.
    EXPECT_LE(CellNodes(), 6);

    NumberedCells::Instance->count = 3;
    list->ReloadData();
    // Too short to fill the view, the three stand in its middle.
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_NEAR(BoxOf("List").Center().x,
                (Rect::Of(list->ActiveCells()[1]->node)->ScreenBox().Center().x), 0.5f);
    NumberedCells::Instance->count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(list->GetCellViewIndexAtPosition(0), -1);
}

TEST_F(RecyclingListTest, ADragMovesItAndItSnapsACellToTheMiddle) {
    BuildList(100, true);
    Drag({500, 540}, {230, 540});
    EXPECT_TRUE(list->IsMoving() || list->ScrollPosition() > 0);
    ASSERT_TRUE(RunUntil([&] { return !list->IsMoving(); }, 10));
    EXPECT_GT(list->ScrollPosition(), 200);
    // The cell at the middle of the view is centred on it.
    const float middle = BoxOf("List").Center().x;
    const int centred = list->GetCellViewIndexAtPosition(list->ScrollPosition() + 225);
    for (const Ref<RecycledCell>& cell : list->ActiveCells()) {
        if (cell->dataIndex == centred)
            EXPECT_NEAR(Rect::Of(cell->node)->ScreenBox().Center().x, middle, 1);
    }
    const std::vector<int> before = NumberedCells::Instance->asked;
    list->RefreshActiveCellViews();
    EXPECT_EQ(NumberedCells::Instance->asked, before);
}

TEST_F(RecyclingListTest, NearAnEndItRestsAtThatEndWithItsEdgeCellWhole) {
    BuildList(100, true);
    // The view is 450 long and the list 12030 (see above), so it travels 11580. Near an end,
    // the end is nearer than the place that centres the cell under the mark: 65 for cell 2 at
    // the start, 11525 for cell 98 at the end.
    struct Case {
        float from, rest;
    };
    for (const Case& each : {Case{30, 0}, Case{40, 65}, Case{11560, 11580}, Case{11550, 11525}}) {
        list->SetScrollPosition(each.from);
        list->Snap();
        ASSERT_TRUE(RunUntil([&] { return !list->IsMoving(); }, 5));
        EXPECT_NEAR(list->ScrollPosition(), each.rest, 0.5f) << "from " << each.from;
    }
}

TEST_F(RecyclingListTest, AListThatDoesNotSnapGlidesToTheMiddleWhenAsked) {
    BuildList(100);
    list->SetScrollPosition(300);
    Step();
    EXPECT_EQ(list->ScrollPosition(), 300) << "it stays where it was left";
    list->Snap();
    EXPECT_TRUE(list->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !list->IsMoving(); }, 5));
    // 525 is under the middle: the cell of 460 to 560, whose middle then stands there.
    EXPECT_NEAR(list->ScrollPosition(), 510 - 225, 0.5f);
}

}  // namespace
}  // namespace engine::ui
