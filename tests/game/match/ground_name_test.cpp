// The name of each ground, on the stand beyond the bowler, stays in sight above the match's
// interface at every shape of screen.

#include <fstream>
#include <sstream>

#include "engine/camera/camera.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "engine/render/screen.h"
#include "engine/ui/runtime/elements.h"
#include "support/match_test.h"

namespace game {
namespace {

// Checks that the interface over a match leaves the ground's name board uncovered. The boards are
// read from the scenery's XML as corners in the world, the main camera projects them onto the
// screen, and the first board that fits there whole is compared with the boxes of the interface
// elements that could cover it. The match has to reach the run-up before the measuring, which is
// then repeated at each screen shape.
std::vector<float> Numbers(const xml::Element& element, std::string_view key) {
    std::vector<float> numbers;
    for (const std::string& word : text::Split(element.Attribute(key), " ")) {
        // Doubled spaces leave empty words, which hold no number to read.
        if (!word.empty()) numbers.push_back(text::ToFloat(word).value());
    }
    return numbers;
}

/// The corners of the name boards of a ground's scenery, in the world: the panels that show the
/// signs' picture, turned about the middle by the angles of the `Around` that holds them.
std::vector<std::array<Vec3, 4>> NameBoards(const std::string& ground) {
    std::ifstream file(TestsFolder() / ".." / "content/scenery/models" / (ground + ".xml"));
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::array<Vec3, 4>> boards;
    const auto walk = [&](const auto& self, const xml::Element& element, float turn) -> void {
        if (element.name == "Panel" && element.Attribute("material") == "Materials/Ground/Signs") {
            const std::vector at = Numbers(element, "at"), size = Numbers(element, "size");
            if (size.at(0) < 100) return;  // A badge, not a name.
            // The panel is placed first and turned second, so it swings round the world's vertical
            // axis and not round its own middle.
            const Mat4 placed = glm::rotate(Mat4(1), glm::radians(turn), Vec3(0, 1, 0));
            std::array<Vec3, 4> corners;
            for (int i = 0; i < 4; ++i) {
                // The low bit of i picks the side and the high bit the bottom or top: with x at 10
                // and a width of 200, the corners lie at -90 and 110.
                const Vec3 local(at[0] + size[0] / 2 * (i % 2 ? 1 : -1),
                                 at[1] + size[1] / 2 * (i / 2 ? 1 : -1), at[2]);
                corners[i] = Vec3(placed * Vec4(local, 1));
            }
            boards.push_back(corners);
            return;
        }
        if (element.name == "Around") {
            for (const float angle : Numbers(element, "angles")) {
                // Nested turns add up: 30 inside 90 stands at 120. Each angle walks the children
                // afresh, so one panel gives a board per angle.
                for (const xml::Element& child : element.children) self(self, child, turn + angle);
            }
            // Going on would walk the children once more without their angles.
            return;
        }
        if (element.name == "Part" || element.name == "Use") return;
        for (const xml::Element& child : element.children) self(self, child, turn);
    };
    walk(walk, xml::Parse(text.str(), ground), 0);
    return boards;
}

/// The board in front of the batting camera, on the screen.
std::optional<ui::Box> BoardInSight(const std::string& ground) {
    const Ref<Camera> camera = Camera::Main();
    for (const auto& corners : NameBoards(ground)) {
        // The box starts inside out, so that the first corner sets both of its ends.
        ui::Box box{Vec2(std::numeric_limits<float>::max()),
                    Vec2(std::numeric_limits<float>::lowest())};
        bool ahead = true;
        for (const Vec3& corner : corners) {
            const Vec3 point = camera->WorldToScreenPoint(corner);
            // A point behind the camera can still project to a place within the screen, so its
            // depth has to be checked too.
            ahead = ahead && point.z > 0;
            box = box.Union({Vec2(point), Vec2(point)});
        }
        const ui::Box screen{Vec2(0), Vec2(Screen::Width(), Screen::Height())};
        if (ahead && screen.Contains(box)) return box;
    }
    return std::nullopt;
}

class GroundNameTest : public MatchTest, public testing::WithParamInterface<const char*> {};

TEST_P(GroundNameTest, NothingOfTheInterfaceHidesIt) {
    const std::string pot = GetParam();
    // The names must match those of the instantiation below, since at throws for a missing key.
    const std::map<std::string, std::string> grounds{
        {"Marina Maidan", "chennai"}, {"Seaface Oval", "mumbai"}, {"Harbour Green", "sydney"}};
    options.game.newcomerLevel = 30;  // Every ground open.
    EnterMatch(pot);
    ASSERT_TRUE(RunToRunUp());
    // Once the score panels have slid in from the top.
    ASSERT_TRUE(RunUntil(
        [] { return ui::Rect::Of(FindNode("OverPlate"))->ScreenBox().max.y <= Screen::Height(); }));
    const int width = Screen::Width(), height = Screen::Height();
    for (const auto [shapeWidth, shapeHeight] : {std::pair{1680, 720}, {1280, 720}, {1024, 768}}) {
        Screen::Resize(shapeWidth, shapeHeight);
        Step(2);
        const std::optional<ui::Box> board = BoardInSight(grounds.at(pot));
        ASSERT_TRUE(board) << "no name board in sight at " << shapeWidth << "x" << shapeHeight;
        const float screenArea = static_cast<float>(shapeWidth * shapeHeight);
        for (const ui::Element& element : ui::CollectElements()) {
            const Ref<Node> node = element.widget->node;
            if (!element.graphic || element.appearance.inWorld) continue;
            // Both alphas count: 0.5 times 0.08 is 0.04, too faint to hide anything.
            if (element.graphic->Alpha() * element.appearance.tint.a < 0.05f) continue;
            const ui::Box box = element.VisibleBox();
            // Covers of more than half the screen are left out: at 1280x720 the limit is 460800,
            // so 1280x400 is skipped and 1280x300 is checked.
            if (box.IsEmpty() || box.Size().x * box.Size().y > screenArea / 2) continue;
            EXPECT_FALSE(box.Overlaps(*board)) << node->Path() << " hides the name of " << pot
                                               << " at " << shapeWidth << "x" << shapeHeight;
        }
    }
    // The old size is put back for whatever runs next.
    Screen::Resize(width, height);
}

INSTANTIATE_TEST_SUITE_P(AtEachGround, GroundNameTest,
                         testing::Values("Marina Maidan", "Seaface Oval", "Harbour Green"));

}  // namespace
}  // namespace game
