/*
 * Builds grounds and checks how the pot, a six, the selected stadium and a sponsor change them.
 * The settings travel through shared places: the session's tournament, the preferences, the match
 * vault and the downloaded pictures. They have to be in place before the build, because the new
 * nodes take their look from them. What comes out is read from nodes and from shared materials,
 * and each case destroys its nodes so that the next one starts from its own settings.
 */
#include "engine/assets/resources.h"
#include "engine/core/paths.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/config/game_data.h"
#include "game/offline_modes/world_cup/match_vault.h"
#include "game/presentation/stadium/audience_animation.h"
#include "game/presentation/stadium/stadium_manager.h"
#include "game/presentation/stadium/uv_scrolling_dynamic_adboard.h"
#include "game/session/store/data_bank_manager.h"
#include "game/tournaments/records/tournament.h"
#include "platform/storage/prefs.h"
#include "support/fake_http_server.h"
#include "support/services_test.h"

namespace game {
namespace {

class GroundsTest : public ServicesTest {
protected:
    // The test framework makes a new fixture for each test, so the services, the stadium bundle
    // and the store node are set up before every test body.
    GroundsTest() {
        StartServices();
        resources::Mount(paths::Content() / "bundles/Stadiums");
        Build(R"(<Node name="Store" prefab="Session/Store"/>)");
    }

    void BuildGround(const std::string& ground) {
        Build(R"(<Node name="Ground" prefab="Ground/Stadium" ground=")" + ground + R"("/>)");
    }
    // Reads the shared material and not a node, so it also tells what remains after a ground has
    // been destroyed.
    static std::string TextureOf(const std::string& material) {
        return Asset<Material>::Find("Materials/Ground/" + material)->texture.Name();
    }
};

TEST_F(GroundsTest, ThePotChoosesTheLightAndThePitch) {
    // "Day/Night" is lit as day. The pitch type matches in any case, as "GREEN" and "dry" show,
    // and "wet" ends on the normal pitch.
    const struct {
        std::string ground, matchTime, pitchType, light, pitch;
    } cases[] = {{"Chennai", "Day/Night", "GREEN", "Day", "PitchGreen"},
                 {"Mumbai", "night", "dry", "Night", "PitchDry"},
                 {"Sydney", "", "wet", "Night", "PitchNormal"}};
    for (const auto& each : cases) {
        // Stored before the build, since the ground chooses its light and pitch from the session's
        // pot.
        DataBankManager::Instance()->EncryptSessionTournamentData(
            Tournament{._id = "pot", .match_time = each.matchTime, .pitch_type = each.pitchType});
        BuildGround(each.ground);
        EXPECT_EQ(NodeAt("Ground/Day")->ActiveSelf(), each.light == "Day");
        EXPECT_EQ(NodeAt("Ground/Night")->ActiveSelf(), each.light == "Night");
        EXPECT_EQ(Environment::Current()->sky.Path(),
                  "Stadium/" + each.ground + "/Sky" + each.light);
        EXPECT_EQ(TextureOf("Pitch"), each.pitch);
        DestroyNow(NodeAt("Ground"));
    }
}

TEST_F(GroundsTest, ASixRaisesTheCrowdAndTheFireworksUntilTheBoardsReset) {
    GameData::AudienceAnimationEnabled = true;
    BuildGround("Mumbai");
    RunFor(1);
    const Ref<Node> fireworks = NodeAt("Ground/SixCelebration/Fireworks");
    EXPECT_FALSE(fireworks->ActiveSelf());

    UVScrollingDynamicAdboard::instance->SetValueFor6();
    RunFor(0.2f);
    EXPECT_TRUE(fireworks->ActiveSelf());
    // Only the start of the name is compared, so any frame of the calm crowd counts.
    const auto calm = [] { return TextureOf("Crowd").starts_with("CrowdCalm"); };
    // With the 0.2 seconds above, the crowd must stay raised until 3.7 seconds after the six and
    // be calm again by 4.7.
    EXPECT_FALSE(RunUntil(calm, 3.5f));
    EXPECT_TRUE(RunUntil(calm, 1));
    EXPECT_FALSE(fireworks->ActiveSelf());
}

TEST_F(GroundsTest, TheStreetSchoolAndClubHaveNoStandsAndNoStirringCrowd) {
    // The stands and the pitch type vary independently: 3 and 12 have pitch type 4, while 13 has
    // no stands either but shares type 1 with ground 1.
    const struct {
        std::string id;
        bool stands;
        int pitchType;
    } cases[] = {{"1", true, 1}, {"3", false, 4}, {"12", false, 4}, {"13", false, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id);
        platform::Prefs::SetString(GameData::PREFS_SELECTED_STADIUM, each.id);
        Build(R"(<Node name="Older"><AudienceAnimation/>
            <StadiumManager audience="@." Rain="@Rain" OriginalCommentaryBox="@Box" OriginalScoreboard="@Board"/>
            <Node name="Box"/><Node name="Board"/>
            <Node name="Rain" active="false"><Image color="#FFFFFF"/></Node></Node>)");
        StadiumManager& stadium = *NodeAt("Older")->Get<StadiumManager>();
        const AudienceAnimation& crowd = *NodeAt("Older")->Get<AudienceAnimation>();
        EXPECT_EQ(NodeAt("Older/Box")->ActiveSelf(), each.stands);
        EXPECT_EQ(NodeAt("Older/Board")->ActiveSelf(), each.stands);
        EXPECT_EQ(stadium.pitchType, each.pitchType);
        // The crowd starts late: it is still off at 0.5 seconds, and at 0.7 it is on only where
        // there are stands.
        RunFor(0.5f);
        EXPECT_FALSE(crowd.enable);
        RunFor(0.2f);
        EXPECT_EQ(crowd.enable, each.stands);
        // Asking for the crowd directly must not override a ground without stands.
        stadium.EnableAudienceAnim(true);
        EXPECT_EQ(crowd.enable, each.stands);

        // The strength of the rain becomes the alpha of the image: white with 0.5 gives (1, 1, 1,
        // 0.5), and the node is switched on.
        stadium.StartRain(0.5f);
        EXPECT_TRUE(NodeAt("Older/Rain")->ActiveSelf());
        EXPECT_EQ(NodeAt("Older/Rain")->Get<ui::Graphic>()->GetColor(), Color(1, 1, 1, 0.5f));
        DestroyNow(NodeAt("Older"));
    }
}

TEST_F(GroundsTest, ASponsorTakesTheBoardsItsPicturesHaveReachedAndAWorldCupShowsItsHost) {
    FakeHttpServer server;
    server.Answer(FakeHttpServer::Reply{200, Texture(4, 2).EncodePng()});
    Build(R"(<Node name="Pictures"><SpriteDownloadManager/></Node>
             <Node name="Cup"><MatchVault/><CustomMatchMakingManager matchVault="@."/></Node>)");
    // The key is the pot's id, "pot", followed by the board's name, "led1". The cases below use
    // the same id, so they find this picture.
    SpriteDownloadManager::Instance->DownloadImage(server.Url(), "potled1");
    // The boards are built only after the picture has arrived, as a board without a picture keeps
    // its own.
    ASSERT_TRUE(RunOnlineUntil(
        [] { return bool(SpriteDownloadManager::Instance->Get_SponsorshipArt("potled1")); }));
    // Its card says "AHMEDABAD", and the Chennai ground that plays it said "CHENNAI" over the
    // stand.
    MatchVault::Current().scoreCard->stadiumName = StadiumNames::Ahmedabad;

    // Only led1 was downloaded, so even the sponsored pot leaves Led2 alone. The World Cup puts
    // its host on Led2 and the signs, but not on AdBoard1.
    const struct {
        std::string group;
        bool sponsored;
        std::string led1, led2, adBoard, signs;
    } cases[] = {{"VRD", false, "Led1", "Led2", "AdBoard1", "Signs"},
                 {"VRD", true, "the sponsor's", "Led2", "AdBoard1", "Signs"},
                 {"WORLDCUP", false, "Led1", "Ahmedabad", "AdBoard1", "Ahmedabad"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.group + (each.sponsored ? " sponsored" : ""));
        DataBankManager::Instance()->EncryptSessionTournamentData(Tournament{
            ._id = "pot", .is_sponsorship = each.sponsored, .tournamentGroupType = each.group});
        Build(R"(<Node name="Boards" prefab="Ground/Sponsorship"/>)");
        // The downloaded picture is recognised as the same texture object, not by a name.
        const bool isSponsors = Asset<Material>::Find("Materials/Ground/Led1")->texture ==
                                SpriteDownloadManager::Instance->Get_SponsorshipArt("potled1");
        EXPECT_EQ(isSponsors ? "the sponsor's" : TextureOf("Led1"), each.led1);
        EXPECT_EQ(TextureOf("Led2"), each.led2);
        EXPECT_EQ(TextureOf("AdBoard1"), each.adBoard);
        EXPECT_EQ(TextureOf("Signs"), each.signs);
        DestroyNow(NodeAt("Boards"));
        // The signs' material is shared, so without this reset the host's name would show up at
        // the next ground.
        EXPECT_EQ(TextureOf("Signs"), "Signs") << "the grounds' own after the match";
    }
}

}  // namespace
}  // namespace game
