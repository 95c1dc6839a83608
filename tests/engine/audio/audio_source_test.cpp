/*
 * Checks the playback clock of an audio source and, separately, the sound that is mixed from it.
 * Timing tests work without an open output, since a source keeps its position by itself; tests of
 * the mix open the loopback output and measure what Capture returns. The clips are small files
 * that Tone writes to a folder of the fixture, which is removed at the end.
 */
#include "engine/audio/audio_source.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "support/world_test.h"

namespace engine {
namespace {

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);  // Speakers that need no sound card.
        Build(R"(<Node name="Speaker"><AudioSource/></Node>)");
        source = The<AudioSource>();
        source->SetClip(Tone(1));
    }
    ~AudioTest() override { std::filesystem::remove_all(folder); }

    /// A square wave that is silent before `onset`, as a 16-bit mono .au file.
    Asset<AudioClip> Tone(float seconds, float onset = 0) {
        constexpr int kRate = 8000, kHeaderBytes = 24, kLinear16 = 3;
        const int frames = math::RoundToInt(seconds * kRate);
        std::string bytes = ".snd";
        // The five header words after the magic: offset of the data, its size in bytes, encoding,
        // rate and channel count. The format is big-endian, so the high byte goes first. 4 + 5 * 4
        // gives the 24 bytes of the header.
        for (const int word : {kHeaderBytes, frames * 2, kLinear16, kRate, 1}) {
            for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(word >> shift);
        }
        for (int frame = 0; frame < frames; ++frame) {
            // This is the high byte of a sample, so the wave swings between 8192 and -8192, a
            // quarter of full scale. It repeats every 20 frames, 400 times a second.
            bytes += static_cast<char>(frame < onset * kRate ? 0 : frame % 20 < 10 ? 32 : -32);
            bytes += '\0';
        }
        const auto file = folder / fmt::format("{}-{}.au", seconds, onset);
        files::Write(file, bytes);
        return AudioClip::Load("Tone", file);
    }

    /// The mean level, left and right, once a change has settled.
    Vec2 Listen() {
        Step();
        // Thrown away: it holds the passage from the old level to the new one.
        audio.Capture(0.05f);
        const std::vector<Vec2> mix = audio.Capture(0.05f);
        Vec2 sum;
        // A square wave averages out to zero, so the levels are summed without their sign.
        for (const Vec2& frame : mix) sum += glm::abs(frame);
        return sum / static_cast<float>(mix.size());
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("orvanta-audio-{}", getpid());
    AudioSystem& audio = World::Get<AudioSystem>();
    Ref<AudioSource> source;
};

class AudioTimingTest : public AudioTest,
                        public testing::WithParamInterface<std::optional<AudioOutput>> {};

TEST_P(AudioTimingTest, IsTheSameOnEveryOutputAndAtAnyTimeScale) {
    ASSERT_TRUE(!GetParam() || audio.Open(*GetParam()));
    // Sound has to go on in real time even when the game's time stands still.
    Time::SetScale(0);

    source->Play();
    RunFor(0.25f);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->pitch = 2;
    RunFor(0.25f);
    // 0.25 s at pitch 1 and 0.25 s at pitch 2 make 0.75; the pause adds nothing. The 0.25 that is
    // left lasts 0.125 s at this pitch.
    EXPECT_EQ(source->Position(), 0.75f);
    RunFor(0.125f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetClip(Tone(5));
    source->loop = true;
    source->SetPosition(4.5f);
    source->Play();
    RunFor(0.5f);
    // The pitch is still 2, so 4.5 + 0.5 * 2 = 5.5, which wraps to 0.5 in a clip of 5 s.
    EXPECT_EQ(source->Position(), 0.5f);
    // Play resumes a paused source but starts a playing one from the beginning.
    source->Play();
    EXPECT_EQ(source->Position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioTimingTest,
                         testing::Values(std::nullopt, AudioOutput::Speakers,
                                         AudioOutput::Loopback));

TEST_F(AudioTest, OneShotsCountAsPlayingAndOutliveAChangeOfClip) {
    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(2));
    source->PlayOneShot(Tone(0.5f));
    source->PlayOneShot(nullptr);
    // Ends the looping clip, which would otherwise play for good. The longer one-shot then decides
    // when the source falls silent, at 2 s.
    source->SetClip(nullptr);
    RunFor(1.75f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, RestsWhileMinimisedAndStopsWithItsNode) {
    source->Play();
    world.SetMinimised(true);
    RunFor(2);
    world.SetMinimised(false);
    EXPECT_TRUE(source->IsPlaying());

    source->SetActive(false);
    // Play on an inactive node is dropped, not put off until the node is active.
    source->Play();
    source->SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OnlyADeviceReadsTheSamples) {
    // The clip is loaded but its samples are not yet read, so the loss of the file shows only once
    // an output asks for them. It is then reported once, and the source still keeps its time.
    std::filesystem::remove_all(folder);
    source->Play();
    Step();
    EXPECT_EQ(TakeErrors(), 0);

    ASSERT_TRUE(audio.Open(AudioOutput::Loopback));
    Step(3);
    EXPECT_EQ(TakeErrors(), 1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, TheMixFollowsVolumeLayersPanAndPosition) {
    ASSERT_TRUE(audio.Open(AudioOutput::Loopback));
    source->SetClip(Tone(3, 2));
    source->Play();
    EXPECT_LT(Listen().x, 0.001f);
    source->SetPosition(2);
    const Vec2 full = Listen();
    EXPECT_GT(full.x, 0.1f);
    EXPECT_NEAR(full.x, full.y, 0.01f);

    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen().x, full.x / 2, 0.01f);
    source->pan = -1;
    const Vec2 panned = Listen();
    EXPECT_GT(panned.x, panned.y * 4);
    source->Stop();
    EXPECT_LT(Listen().x, 0.001f);

    source->pan = 0;
    source->PlayOneShot(Tone(1));
    source->PlayOneShot(Tone(1), 0.5f);
    // Stop left the volume at 0.5, so the layers give (1 + 0.5) * 0.5 = 0.75 of the full level.
    // Both begin in the same step and are in phase, so their levels add up.
    EXPECT_NEAR(Listen().x, full.x * 0.75f, 0.01f);
}

}  // namespace
}  // namespace engine
