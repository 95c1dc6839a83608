/*
 * Reads and writes the tables of catch frames as XML. `Load` fetches the text asset and hands it
 * to `Parse`, while `SaveAnimationDetails` writes what `Format` builds. The helpers report a
 * missing or malformed element by throwing `xml::Error`, which `Load` turns into a log line and an
 * empty table.
 */
#include "game/bowling_fielding/keeper/catch_animations_xml.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "platform/storage/data_files.h"

namespace game {

namespace {

// The reference points into `parent`, so it is valid only as long as that element lives.
const xml::Element& Child(const xml::Element& parent, std::string_view name) {
    if (const xml::Element* child = parent.Child(name)) return *child;
    throw xml::Error(fmt::format("{} has no {}", parent.name, name));
}

float Number(const xml::Element& parent, std::string_view name) {
    if (const auto number = text::ToFloat(Child(parent, name).text)) return *number;
    throw xml::Error(fmt::format("{} is no number", name));
}

xml::Element Leaf(std::string name, std::string value) {
    return {.name = std::move(name), .text = std::move(value)};
}

}  // namespace

CatchAnimationsXML::Rows CatchAnimationsXML::Load() const {
    try {
        const std::optional<std::string> text = resources::ReadText(XML_FILE_NAME);
        if (!text) throw xml::Error(fmt::format("there is no {}", XML_FILE_NAME));
        return Parse(*text);
    } catch (const xml::Error& error) {
        // Only `xml::Error` is caught here; a direct caller of `Parse` has to handle it himself.
        log::Error("File Load Exception:{}", error.what());
        return {};
    }
}

CatchAnimationsXML::Rows CatchAnimationsXML::Parse(std::string_view text) const {
    const xml::Element root = xml::Parse(text, XML_FILE_NAME);
    if (root.name != XML_FILE_NAME) throw xml::Error("unexpected root " + root.name);
    Rows rows;
    // Rows are taken whatever their element is called. One bad row throws and so loses the whole
    // table, not just itself.
    for (const xml::Element& row : Child(root, "animations").children) {
        const xml::Element& position = Child(row, "catch_position");
        // Optional, unlike the other elements: a row without it gets an empty length.
        const xml::Element* length = row.Child("ball_length");
        rows.push_back({Child(row, "animation_name").text,
                        Number(row, "catch_frame_time"),
                        {Number(position, "x"), Number(position, "y"), Number(position, "z")},
                        length ? length->text : ""});
    }
    return rows;
}

std::string CatchAnimationsXML::Format(const Rows& rows) const {
    xml::Element animations{.name = "animations"};
    for (const AnimationInfo& info : rows) {
        const Vec3 at = info.catch_position;
        xml::Element row{
            .name = "animation_info",
            .children = {Leaf("animation_name", info.animation_name),
                         Leaf("catch_frame_time", text::Number(info.catch_frame_time)),
                         {.name = "catch_position",
                          .children = {Leaf("x", text::Number(at.x)), Leaf("y", text::Number(at.y)),
                                       Leaf("z", text::Number(at.z))}}}};
        // Left out when empty, which `Parse` reads back as empty, so such a row survives the round
        // trip.
        if (!info.ball_length.empty())
            row.children.push_back(Leaf("ball_length", info.ball_length));
        animations.children.push_back(std::move(row));
    }
    const xml::Element root{.name = std::string(XML_FILE_NAME),
                            .children = {std::move(animations)}};
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root.Dump();
}

std::filesystem::path CatchAnimationsXML::GetFilePath() const {
    // The extension is added for the file only; the asset and the root element use the bare name.
    return platform::DataFiles::Path(std::string(XML_FILE_NAME) + ".xml");
}

void CatchAnimationsXML::SaveAnimationDetails(const Rows& rows) const {
    files::Write(GetFilePath(), Format(rows));
}

}  // namespace game
