/*
 * Turns the shot timings into XML and back. Loading parses the resource table and lets Read check
 * it, and an xml::Error from either ends as a log entry and an empty result. Saving builds the
 * same root, shots and name/time layout that Read looks for, and writes it as a data file.
 */
#include "game/batting/batsman/batsman_shot_animations_xml.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/xml.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

constexpr auto kTable = "batting_animations", kRoot = "batting_shot_animations";
constexpr auto kName = "animation_name", kTime = "shot_frame_time";

ShotTimings Read(const xml::Element& root) {
    const xml::Element* shots = root.Child("shots");
    if (root.name != kRoot || !shots) throw xml::Error("not a table of shots");
    ShotTimings timings;
    for (const xml::Element& shot : shots->children) {
        const xml::Element *name = shot.Child(kName), *time = shot.Child(kTime);
        // A missing time element and text that is no number both become nullopt, so one test below
        // covers them.
        const std::optional<float> seconds = time ? text::ToFloat(time->text) : std::nullopt;
        // One bad entry throws away the whole table, as the exception leaves Read before it
        // returns. The repeat has to be caught here because the assignment below would overwrite
        // the earlier time.
        if (!name || !seconds || timings.contains(name->text))
            throw xml::Error("bad or repeated shot at " + shot.origin);
        timings[name->text] = *seconds;
    }
    return timings;
}

}  // namespace

ShotTimings BatsmanShotAnimationsXML::LoadShotDetails() {
    try {
        return Read(xml::Parse(resources::ReadText(kTable).value_or(""), kTable));
    } catch (const xml::Error& error) {
        log::Error("{}: {}", kTable, error.what());
        return {};
    }
}

void BatsmanShotAnimationsXML::SaveShotDetails(const ShotTimings& timings) {
    xml::Element shots{.name = "shots"};
    for (const auto& [name, seconds] : timings) {
        shots.children.push_back({.name = "shot",
                                  .children = {{.name = kName, .text = name},
                                               {.name = kTime, .text = text::Number(seconds)}}});
    }
    xml::Element root{.name = kRoot, .children = {shots}};
    root.attributes["xmlns:xsd"] = "http://www.w3.org/2001/XMLSchema";
    root.attributes["xmlns:xsi"] = "http://www.w3.org/2001/XMLSchema-instance";
    platform::DataFiles::Write(fmt::format("{}.xml", kTable),
                               R"(<?xml version="1.0" encoding="utf-8"?>)" + root.Dump());
}

}  // namespace game
