// The match's sounds, as they come out of the mixer.

#include "engine/audio/audio_system.h"
#include "game/presentation/audio/sound_manager.h"
#include "game/presentation/commentary/commentary_manager.h"
#include "game/presentation/commentary/commentry_manager.h"
#include "platform/storage/prefs.h"
#include "support/services_test.h"

namespace game {
namespace {

using platform::Prefs;

// Peaks are compared with two bounds well apart, so a peak between 0.0001 and 0.01 passes neither
// as silence nor as sound.
constexpr float kSilent = 1e-4f, kAudible = 0.01f;

class MatchSound : public ServicesTest {
protected:
    // The system is opened on the loopback output, from which Listen captures the mixed samples.
    MatchSound() {
        StartServices();
        EXPECT_TRUE(World::Get<AudioSystem>().Open(AudioOutput::Loopback));
    }

    /// A new match with those settings.
    void Begin(int effects, int commentary, int language = 0) {
        // The order matters: the old sounds go before the new ones are built, and the settings are
        // stored before the prefab that starts out with them. The closing Listen uses up the first
        // second, so a test measures only what it plays itself.
        DestroyNow(NodeAt("Sounds"));
        Prefs::SetInt("key_SFX", effects);
        Prefs::SetInt("Key_Commentary", commentary);
        Prefs::SetInt("key_CommentaryType", language);
        Build(R"(<Node prefab="Match/Presentation/Sounds"/>)");
        Listen();
    }

    /// The peak of the next second.
    float Listen() {
        Step();
        float peak = 0;
        // Only the x channel counts towards the peak.
        for (const Vec2& sample : World::Get<AudioSystem>().Capture(1))
            peak = std::max(peak, std::abs(sample.x));
        return peak;
    }

    static std::string Spoken() { return NodeAt("Commentary")->Get<AudioSource>()->Clip().Path(); }
};

TEST_F(MatchSound, EachSettingSilencesItsOwnSoundsAlone) {
    const std::pair<const char*, std::function<void()>> effects[] = {
        {"bat", [] { SoundManager::instance->PlaySound(SoundType::BatsmanStroke, true, false); }},
        {"crowd", [] { SoundManager::instance->PlaySound(SoundType::AudienceNoise, true, true); }},
        {"stumps", [] { SoundManager::instance->PlaySound(SoundType::StumpHit, true, false); }},
        {"six", [] { SoundManager::instance->PlaySixSound(); }},
    };
    // Each effect is played under opposite settings, 100 and 0, then 0 and 100. The second round
    // keeps the commentary at full volume, so the silence can come only from the effects setting.
    for (const auto& [name, play] : effects) {
        Begin(100, 0);
        play();
        EXPECT_GT(Listen(), kAudible) << name;
        Begin(0, 100);
        play();
        EXPECT_LT(Listen(), kSilent) << name;
    }

    // This still runs under the loop's last Begin(0, 100): effects are off, yet the line must be
    // heard.
    CommentaryManager::Instance->PlayComment(CommentTypes::SixRuns);
    EXPECT_GT(Listen(), kAudible);
    Begin(100, 0);
    CommentaryManager::Instance->PlayComment(CommentTypes::SixRuns);
    CommentaryManager::Instance->PlaySpecificCommentary(CommentTypes::FielderCatch, 2);
    EXPECT_LT(Listen(), kSilent);
}

TEST_F(MatchSound, CommentaryIsHeardInTheChosenLanguageAtTheChosenVolume) {
    // The stored value 7 lies beyond the three languages and is expected to end up as Hindi, like
    // 2.
    for (const auto& [setting, language] :
         {std::pair{0, "English"}, {1, "Tamil"}, {2, "Hindi"}, {7, "Hindi"}}) {
        SCOPED_TRACE(language);
        const auto say = [&](int volume, int stored) {
            Begin(100, volume, stored);
            CommentaryManager::Instance->PlaySpecificCommentary(CommentTypes::FourRuns, 1);
            return Listen();
        };
        const float loud = say(100, setting);
        EXPECT_GT(loud, kAudible);
        // The index passed to PlaySpecificCommentary counts from 0 and the clip names from 1, so
        // index 1 plays FourRuns_2.
        EXPECT_EQ(Spoken(), fmt::format("Commentary/{}/FourRuns_2", language));
        // The same clip is measured at both volumes, so the ratio of the peaks is the ratio of the
        // volumes: 40 / 100 = 0.4.
        EXPECT_NEAR(say(40, setting) / loud, 0.4f, 0.05f);
    }
}

TEST_F(MatchSound, ACueCutsTheLineBeforeItAndNoLineIsKept) {
    Begin(100, 100);
    CommentaryManager& commentary = *CommentaryManager::Instance;
    // This line is due after half a second. The next call speaks at once, with index 99 falling
    // back to the first clip, and 0.6 seconds later the delayed line must have replaced it.
    commentary.PlayComment(CommentTypes::FourRuns, 0.5f);
    commentary.PlaySpecificCommentary(CommentTypes::Bowled, 99);
    EXPECT_EQ(Spoken(), "Commentary/English/Bowled_1");
    RunFor(0.6f);
    EXPECT_TRUE(Spoken().starts_with("Commentary/English/FourRuns_")) << Spoken();

    commentary.PlayComment(CommentTypes::MatchTie);  // It has no lines.
    // The first second is let pass unchecked; the silence is required of the second one.
    Listen();
    EXPECT_LT(Listen(), kSilent);
    EXPECT_EQ(Spoken(), "");
}

TEST_F(MatchSound, TheOlderCommentaryQueuesNoCueTwiceRunning) {
    using enum CommentryManager::Comment;
    Begin(100, 100);
    CommentryManager& older = *The<CommentryManager>();
    older.Initialize();
    EXPECT_TRUE(older.AudioClips().contains(1035)) << "only the last cues name it";
    // Sixer is asked for twice in a row, across two calls, and is listed once. Both Salutations
    // remain, and the empty call adds nothing.
    for (const auto& cues : {std::vector{Salutation}, {Salutation}, {Four, Sixer}, {Sixer}, {}})
        older.Queue(cues);
    EXPECT_EQ(older.PlayList(), (std::vector{Salutation, Salutation, Four, Sixer}));
}

}  // namespace
}  // namespace game
