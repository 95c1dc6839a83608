// Paints the frames of each crowd of content/scenery/crowds.xml: the same people in every frame.

#include <sstream>

#include "content_builder/formats/image.h"
#include "content_builder/formats/recipe.h"
#include "content_builder/frame/step.h"

namespace builder {
namespace {

/// Pixels to a seat, and seats to the picture, which repeats sideways.
constexpr int kSeat = 32, kColumns = 32, kRows = 16;
// Columns 0 and 16 are aisles. The 32 columns are a whole multiple of this, so the spacing holds
// where the picture repeats.
constexpr int kSeatsToAnAisle = 16;
constexpr float kTaken = 0.95f;

struct Mood {
    const char* name;
    int frames;
    /// The share of the people who are on their feet.
    float standing;
};
constexpr Mood kMoods[] = {{"Calm", 3, 0.08f}, {"Cheer", 4, 0.85f}};

// Splits at any run of white space; a missing attribute gives an empty list.
std::vector<std::string> Words(Element element, const char* attribute) {
    std::istringstream text(element.attribute(attribute).value());
    return {std::istream_iterator<std::string>(text), {}};
}

// Paints one frame of one mood. Nothing is kept between frames: people stay the same because their
// dice are seeded alike and rolled in the same order.
class CrowdPainter {
public:
    CrowdPainter(Element crowd, Mood mood, int frame)
        : seats(crowd.attribute("seats").value()),
          shirts(Words(crowd, "shirts")),
          skins(Words(crowd, "skins")),
          hairs(Words(crowd, "hair")),
          flags(Words(crowd, "flags")),
          mood(mood),
          frame(frame) {}

    std::string Svg() {
        svg = fmt::format(
            R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" stroke-linecap="round">)svg",
            kColumns * kSeat, kRows * kSeat);
        Rectangle(0, 0, kColumns * kSeat, kRows * kSeat, "#1b2030");
        for (int row = 0; row < kRows; ++row) {
            // A row's seats come before its people, so no neighbouring seat covers a shoulder.
            // Rows go from top to bottom, so that people in a lower row overlap those behind them.
            for (int column = 0; column < kColumns; ++column) PaintPlace(column, row);
            for (int column = 0; column < kColumns; ++column) {
                if (column % kSeatsToAnAisle != 0) PaintPerson(column, row);
            }
        }
        return svg + "</svg>";
    }

private:
    void Rectangle(float x, float y, float width, float height, std::string_view fill,
                   float round = 0) {
        svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}" fill="{}"/>)", x,
                           y, width, height, round, fill);
    }

    void PaintPlace(int column, int row) {
        const int x = column * kSeat, y = row * kSeat;
        if (column % kSeatsToAnAisle != 0) return Rectangle(x + 2, y + 12, kSeat - 4, 20, seats, 4);
        Rectangle(x + 3, y, kSeat - 6, kSeat, "#a9adb3");
        for (const int step : {0, kSeat / 2}) Rectangle(x + 3, y + step, kSeat - 6, 5, "#7d828c");
    }

    void PaintPerson(int column, int row) {
        // The seed leaves out mood and frame, which is what keeps a person's clothes, place and
        // phase the same in all the pictures. A new roll put between the existing ones would
        // change everybody after that point.
        Dice dice(fmt::format("{} {} {}", seats, column, row));
        if (dice.Next() > kTaken) return;
        const std::string &shirt = dice.Pick(shirts), &skin = dice.Pick(skins),
                          &hair = dice.Pick(hairs);
        // The same roll meets both moods' shares: 0.05 stands in Calm and Cheer, 0.5 in Cheer
        // alone.
        const bool standing = dice.Next() < mood.standing;
        // The rolled phase spans about a full turn, so neighbours don't sway together; the frame
        // then moves everyone on by 1.9 radians.
        const float swing = std::sin(dice.Between(0, 6.3f) + 1.9f * frame);
        const float x = (column + 0.5f) * kSeat + dice.Between(-4, 3) + swing;
        // Down is positive in SVG, so subtracting lifts those who stand, by 3 to 11 pixels as the
        // swing goes from -1 to 1.
        const float y = row * kSeat + dice.Between(5, 11) - (standing ? 7 + 4 * swing : 0);

        svg += fmt::format(R"svg(<g transform="translate({} {})">)svg", x, y);
        Rectangle(-14, 5, 28, 34, "#00000048", 10);
        Rectangle(-12, 6, 24, 32, shirt, 8);
        Rectangle(-12, 21, 24, 17, "#00000030");
        if (standing) {
            svg += fmt::format(
                R"(<path d="M-10 10l-5-8 {0}-11M10 10l5-8 {0}-11" fill="none" stroke="{1}" stroke-width="4.5"/>)",
                3 * swing, skin);
        }
        // About one in five has the shirt's colour here in place of hair, like a cap. The face is
        // drawn next and leaves 4.5 pixels of this showing above it.
        Rectangle(-6.5f, -8, 13, 12, dice.Next() < 0.2f ? shirt : hair, 6);
        Rectangle(-5.5f, -3.5f, 11, 11.5f, skin, 5);
        // A flag reaches 34 pixels to the right, over the next place. From column 15 it would hang
        // across the aisle, and from column 31 it would be cut off at the picture's edge.
        const bool besideAisle = (column + 1) % kSeatsToAnAisle == 0;
        if (dice.Next() < (mood.standing > 0.5f ? 0.1f : 0.4f) && standing && !besideAisle) {
            svg += fmt::format(
                R"(<path d="M14-8v-24q9 {0} 17 0t17 0v19q-9 {0}-17 0t-17 0" fill="{1}" stroke="#eee"/>)",
                6 * swing, dice.Pick(flags));
        }
        svg += "</g>";
    }

    const std::string seats;
    const std::vector<std::string> shirts, skins, hairs, flags;
    const Mood mood;
    const int frame;
    std::string svg;
};

void PlanCrowds(Plan& plan) {
    const auto crowds = ReadRecipe(plan.content / "scenery/crowds.xml");
    for (const Element crowd : crowds->document_element().children("Crowd")) {
        for (const Mood& mood : kMoods) {
            for (int frame = 0; frame < mood.frames; ++frame) {
                const std::string path =
                    fmt::format("{}{}{}.png", crowd.attribute("path").value(), mood.name, frame);
                // The crowd's own text is the recipe, so editing one crowd leaves the recipes of
                // the others as they were. The lambda holds `crowds` because `crowd` is just a
                // handle into that document.
                plan.Add({.name = path,
                          .recipe = ToText(crowd),
                          .make = [path, crowds, crowd, mood, frame](Outputs& outputs) {
                              outputs[path] = SvgToPng(CrowdPainter(crowd, mood, frame).Svg());
                          }});
            }
        }
    }
}

CONTENT_STEP(PlanCrowds, Stage::Make);

}  // namespace
}  // namespace builder
