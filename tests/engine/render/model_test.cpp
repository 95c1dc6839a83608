/*
 * Builds a tiny glTF file in memory and checks what the engine makes of it: skinned nodes, levels
 * of detail, clips and animator states. Glb() packs a JSON description such as kFlag together with
 * fixed binary data, and ModelFile::FromBytes() reads the result. The offsets in kFlag and the
 * struct in Glb() must agree, as several tests compare numbers that come from that data. The
 * animator test goes through a mounted folder instead, and the last one damages kFlag to see it
 * refused.
 */
#include "engine/render/model.h"

#include "engine/animation/state_machine.h"
#include "engine/assets/resources.h"
#include "engine/core/files.h"

#include "engine/core/text.h"
#include "engine/render/quality.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// One triangle whose top corner follows the bone "Tip", listed before its parent.
constexpr std::string_view kFlag = R"({
  "asset": {"version": "2.0"},
  "nodes": [{"name": "Tip", "translation": [0, 2, 0]}, {"name": "Base", "children": [0]},
            {"name": "Cloth_LOD0", "mesh": 0, "skin": 0},
            {"name": "Cloth_LOD12", "mesh": 0, "skin": 0, "extras": {"active": false}}],
  "skins": [{"joints": [1, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}}]}],
  "animations": [{"name": "Wave", "extras": {"loop": true},
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                  "samplers": [{"input": 3, "output": 0}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 96, "componentType": 5121, "type": "VEC4", "count": 3},
    {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "type": "SCALAR", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 108}], "buffers": [{"byteLength": 108}]})";

// Gives the machine's own byte order, so the result is a valid GLB only where that is
// little-endian, as the format demands.
std::string Word(size_t value) {
    const auto word = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Glb(std::string_view description) {
    // The offsets in kFlag follow this layout: positions at 0, weights at 36, times at 84, joints
    // at 96, 108 bytes in all. Vertex 1 has its full weight on its second slot, joint 1, which the
    // skin maps to node 0, "Tip".
    const struct {
        float positions[9]{0, 0, 0, 0, 1, 0, 1, 0, 0};
        float weights[12]{1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0};
        float times[3]{0, 0.5f, 1.5f};
        uint8_t joints[12]{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    } data;
    // Chunks are padded to four bytes, the JSON with blanks. A length that already fits gets four
    // more, which a JSON reader skips.
    const std::string json = std::string(description).append(4 - description.size() % 4, ' ');
    // The zero that ends the chunk type is added as a character, since a string literal would be
    // cut off at it.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof data) + "BIN" +
                               '\0' +
                               std::string(reinterpret_cast<const char*>(&data), sizeof data);
    // The total counts the header's own 12 bytes: the magic, the version and this length.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

using ModelTest = WorldTest;

TEST_F(ModelTest, CloneIsSkinnedByItsOwnBones) {
    const Ref<Node> flag = Model::Create(ModelFile::FromBytes(Glb(kFlag)), nullptr);
    const Ref<Node> copy = Instantiate(flag);
    // Only the clone's bone moves. The top corner is the bone's place plus the corner's own (0, 1,
    // 0), so the clone gives (7, 1, 0) and the original stays at (0, 2, 0) + (0, 1, 0).
    copy->Find("Base/Tip")->SetLocalPosition({7, 0, 0});

    const auto top = [](const Ref<Node>& root) {
        return root->GetInChildren<SkinnedMeshRenderer>()->PosedVertices().at(1).position;
    };
    EXPECT_EQ(top(flag), Vec3(0, 3, 0));
    EXPECT_EQ(top(copy), Vec3(7, 1, 0));
    EXPECT_FALSE(copy->Find("Cloth_LOD12")->ActiveSelf());

    // A skin that has lost a bone yields no vertices and does not throw.
    DestroyNow(copy->Find("Base/Tip"));
    EXPECT_THAT(copy->GetInChildren<SkinnedMeshRenderer>()->PosedVertices(), testing::IsEmpty());
}

TEST_F(ModelTest, LevelOfDetailFollowsHeightOnScreenAndQuality) {
    const Ref<Node> flag = Model::Create(ModelFile::FromBytes(Glb(kFlag)), nullptr);
    const Ref<Model> model = flag->Get<Model>();
    // Each digit after LOD sets one bit: 1 and 2 give 0b110, so one renderer serves two levels.
    EXPECT_EQ(flag->Find("Cloth_LOD12")->Get<MeshRenderer>()->lodMask, 0b110);
    Quality::level = QualityLevel::Simple;
    EXPECT_EQ(model->LevelFor(50), 0);
    EXPECT_EQ(model->LevelFor(200), 1);
    EXPECT_EQ(model->LevelFor(5000), 2);
    Quality::level = QualityLevel::Fastest;
    // Under this setting 50 already gives the level that took 200 before.
    EXPECT_EQ(model->LevelFor(50), 1);
}

TEST_F(ModelTest, GivesClipsAsData) {
    const auto file = ModelFile::FromBytes(Glb(kFlag));
    const ModelFile::Clip* wave = file->FindClip("Wave");
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->seconds, 1.5f);
    EXPECT_TRUE(wave->extras["loop"].AsBool());
    // The animation's output is accessor 0, the positions, so the last key is the third corner,
    // widened to four numbers.
    EXPECT_EQ(wave->channels.at(0).values.at(2), Vec4(1, 0, 0, 0));
}

TEST_F(ModelTest, AnimatorsOfOneFileShareItsClipsAndCopyOnlyWhatTheyAddTo) {
    const TemporaryFolder content;
    files::Write(content.path / "resources/Models/Flag.glb", Glb(kFlag));
    resources::Mount(content.path);
    const auto machine = [](std::string_view states) {
        return StateMachine::FromXml(
            fmt::format(R"(<Animator><Clips from="Models/Flag"/>{}</Animator>)", states));
    };
    const auto clipOf = [](const StateMachine& from, std::string_view state) {
        return from.states.at(from.Find(state)).clip;
    };
    // `plain` has its state "Wave" from the file alone; `other` adds a second state that names the
    // same clip.
    const auto plain = machine(""), other = machine(R"(<State name="Still" clip="Wave"/>)");
    // A track added to a state from the file must not reach the shared clip, so this machine gets
    // a copy with two tracks while `plain` keeps one.
    const auto added =
        machine(R"(<State name="Wave"><Track property="scale" keys="0: 1; 1: 2"/></State>)");
    EXPECT_EQ(clipOf(*plain, "Wave"), clipOf(*other, "Wave"));
    EXPECT_EQ(clipOf(*other, "Still"), clipOf(*plain, "Wave"));
    ASSERT_NE(clipOf(*added, "Wave"), clipOf(*plain, "Wave"));
    EXPECT_EQ(clipOf(*added, "Wave")->tracks.size(), 2);
    EXPECT_EQ(clipOf(*plain, "Wave")->tracks.size(), 1);

    // A clip outlives the machines that shared it, and a machine made later gets the same one.
    const auto kept = clipOf(*plain, "Wave");
    EXPECT_EQ(clipOf(*machine(""), "Wave"), kept);
    EXPECT_EQ(kept->length, 1.5f);
    EXPECT_TRUE(kept->loop);
    // The mount must not outlast `content`.
    resources::Unmount(content.path);
}

TEST_F(ModelTest, RefusesDamagedFiles) {
    // What each pair breaks: 300 corners need 3600 bytes out of 108; vertex 1 uses joint 1 of a
    // skin that has only joint 0; node 9 does not exist; Tip and Base become each other's
    // children; node 4 does not exist, as there are four, from 0; the buffer points outside the
    // file.
    const std::pair<std::string_view, std::string_view> damages[] = {
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 300)"},
        {R"("joints": [1, 0])", R"("joints": [1])"},
        {R"("joints": [1, 0])", R"("joints": [1, 9])"},
        {R"("name": "Tip",)", R"("name": "Tip", "children": [1],)"},
        {R"("node": 0)", R"("node": 4)"},
        {R"("buffers": [{)", R"("buffers": [{"uri": "/dev/zero", )"},
    };
    for (const auto& [sound, damaged] : damages) {
        // If kFlag no longer holds the text to replace, the file stays whole, nothing throws and
        // the test fails, so an edit to kFlag shows here.
        EXPECT_ANY_THROW(ModelFile::FromBytes(Glb(text::Replace(kFlag, sound, damaged))))
            << damaged;
    }
    // Cut within the JSON, so the lengths in the header promise more than there is.
    EXPECT_ANY_THROW(ModelFile::FromBytes(Glb(kFlag).substr(0, 200)));
}

}  // namespace
}  // namespace engine
