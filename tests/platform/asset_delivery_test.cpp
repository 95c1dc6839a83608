/*
 * Runs the asset delivery client against a local HTTP server that answers from a folder of freshly
 * written bundles and their catalogue. The fixture publishes two bundles there, opens a cache
 * beside them and drives operations to their end by waiting until the services are idle. The tests
 * change the served files or the cache, then check how many bytes are still missing and which
 * texts can be read. Opening the delivery again on the same cache folder stands for the next run
 * of the game. The last two tests take the unpacker and the catalogue parser without a server.
 */
#include "platform/delivery/asset_delivery.h"

#include "engine/assets/resources.h"
#include "engine/core/files.h"
#include "platform/http/http_client.h"
#include "platform/services.h"
#include "support/fake_http_server.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::resources::ReadText;

class AssetDeliveryTest : public testing::Test {
protected:
    AssetDeliveryTest() {
        Publish("north", "green");
        Publish("south", "dusty");
        server.Answer([this](const FakeHttpServer::Request& request) {
            // The target begins with a slash, and joining an absolute path would replace `served`
            // altogether. Without the slash, "/north.bundle" becomes north.bundle inside the
            // served folder.
            const auto bytes = engine::files::Read(served / request.target.substr(1));
            return FakeHttpServer::Reply{bytes ? 200 : 404, bytes.value_or("")};
        });
        Restart();
    }

    // Publishing a name again with another pitch changes that bundle. The catalogue is written
    // last because it is made from the served folder and has to take in the bundle just written.
    void Publish(const std::string& name, const std::string& pitch) {
        const fs::path stage = folder.path / name;
        engine::files::Write(stage / "scenes/Ground" / (name + ".xml"), "<Scene/>");
        engine::files::Write(stage / "resources/Pitch" / (name + ".txt"), pitch);
        engine::WriteBundle(stage, name, {"Grounds"}, served);
        engine::WriteCatalogue(served);
    }

    // `emplace` destroys the present delivery before it builds the next, so two of them do not
    // work on the cache folder at once.
    void Restart() {
        delivery.emplace(http, server.Url(), folder.path / "cache");
        EXPECT_TRUE(Finish(delivery->Initialize()).Succeeded());
    }

    // Takes an operation that has just been started: being done already counts as a failure here,
    // since results are to come while the services run. The result is returned as a copy.
    static DeliveryOperation Finish(const AssetDelivery::Operation& operation) {
        EXPECT_FALSE(operation->IsDone());
        EXPECT_TRUE(Services::WaitUntilIdle());
        return *operation;
    }

    /// Whether there was a newer catalogue.
    bool Update() {
        const DeliveryOperation check = Finish(delivery->CheckForCatalogueUpdates());
        EXPECT_TRUE(check.Succeeded()) << check.error;
        Finish(delivery->UpdateCatalogues());
        return !check.catalogueIds.empty();
    }

    uint64_t Missing(std::string_view key) {
        return Finish(delivery->GetDownloadSize(key)).totalBytes;
    }
    DeliveryOperation Download(std::string_view key) {
        return Finish(delivery->DownloadDependencies(key));
    }

    // Built in this order and destroyed in reverse: `served` needs the folder's path, and the
    // delivery goes before the client that it was given.
    TemporaryFolder folder;
    const fs::path served = folder.path / "served";
    FakeHttpServer server;
    HttpClient http;
    std::optional<AssetDelivery> delivery;
};

TEST_F(AssetDeliveryTest, FetchesEachBundleOnceAndKeepsItForTheNextRun) {
    EXPECT_TRUE(Update());
    // Both bundles were written with the key "Grounds", so its size is the sum of the two files.
    const uint64_t size = file_size(served / "north.bundle") + file_size(served / "south.bundle");
    EXPECT_EQ(Missing("Grounds"), size);
    EXPECT_EQ(ReadText("Pitch/north"), std::nullopt);

    // Drops the requests made for the catalogue, so that the count below is of bundle downloads
    // alone.
    server.TakeRequests();
    int reports = 0;
    // Not waited for, so north is already asked for when "Grounds" wants it too. The second
    // operation still counts the bytes of both bundles, yet the server sees two requests, not
    // three.
    delivery->DownloadDependencies("Ground/north", [&](auto& one) { reports += one.Succeeded(); });
    EXPECT_EQ(Download("Grounds").downloadedBytes, size);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(server.TakeRequests().size(), 2);
    EXPECT_TRUE(engine::resources::FindIn("scenes", "Ground/south", ".xml"));

    // The cache carries the catalogue and the bundles over: nothing newer is found, nothing is
    // missing, and the text can be read without a download.
    Restart();
    EXPECT_FALSE(Update());
    EXPECT_EQ(Missing("Grounds"), 0);
    EXPECT_EQ(ReadText("Pitch/north"), "green");

    // Clearing by key takes effect at once and spares south, so only north's bytes are missing
    // again.
    delivery->ClearCache("Ground/north");
    EXPECT_EQ(ReadText("Pitch/north"), std::nullopt);
    EXPECT_EQ(Missing("Grounds"), file_size(served / "north.bundle"));
}

TEST_F(AssetDeliveryTest, ANewCatalogueReplacesOnlyWhatChanged) {
    Update();
    Download("Grounds");
    Publish("north", "cracked");
    // Taking the new catalogue is enough to make the old north unreadable, before its replacement
    // is fetched. Nothing is served to the game from a bundle that the catalogue no longer names.
    EXPECT_TRUE(Update());
    EXPECT_EQ(Missing("Ground/south"), 0);
    EXPECT_EQ(ReadText("Pitch/north"), std::nullopt);
    EXPECT_TRUE(Download("Grounds").Succeeded());
    EXPECT_EQ(ReadText("Pitch/north"), "cracked");
}

TEST_F(AssetDeliveryTest, ADamagedDownloadFailsAndCanBeTriedAgain) {
    Update();
    std::string bundle = engine::files::Read(served / "north.bundle").value();
    // One flipped bit leaves the length as it was, so the damage shows in the contents alone. The
    // catalogue is not rewritten and still describes the intact bundle.
    bundle.back() ^= 1;
    engine::files::Write(served / "north.bundle", bundle);
    EXPECT_THAT(Download("Grounds").error, testing::HasSubstr("damaged"));
    EXPECT_EQ(ReadText("Pitch/north"), std::nullopt);

    // No update comes between, so the bundle written anew from the same contents has to satisfy
    // the catalogue already in use.
    Publish("north", "green");
    EXPECT_TRUE(Download("Grounds").Succeeded());
    EXPECT_FALSE(Download("No such key").Succeeded());
}

// A file of the cache cut short, changed, removed or added to is found when the cache is opened,
// not when a scene of it fails to load: the folder is set aside and the bundle fetched again.
TEST_F(AssetDeliveryTest, ADamagedCachedBundleIsSetAsideAndFetchedAgain) {
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& bundle) {
            const std::string scene =
                engine::files::Read(bundle / "scenes/Ground/north.xml").value();
            // Leaves "<Sce" of "<Scene/>", a file that is too short.
            engine::files::Write(bundle / "scenes/Ground/north.xml", scene.substr(0, 4));
        },
        [](const fs::path& bundle) {
            // "grey!" is as long as "green", so comparing sizes would not find this one.
            engine::files::Write(bundle / "resources/Pitch/north.txt", "grey!");
        },
        [](const fs::path& bundle) { fs::remove(bundle / "resources/Pitch/north.txt"); },
        [](const fs::path& bundle) {
            engine::files::Write(bundle / "scenes/Extra.xml", "<Scene/>");
        },
        [](const fs::path& bundle) { fs::remove(bundle / ".contents"); },
    };
    for (const auto& damage : damages) {
        Update();
        ASSERT_TRUE(Download("Grounds").Succeeded());
        const fs::path cache = folder.path / "cache";
        fs::path north;
        for (const auto& entry : fs::directory_iterator(cache)) {
            // The hyphen matters: "north.damaged" must not be taken for the bundle's folder.
            if (entry.path().filename().string().starts_with("north-")) north = entry.path();
        }
        ASSERT_FALSE(north.empty());
        // Closed before the damage is done, so that it is the next opening that has to find it.
        delivery.reset();
        damage(north);

        Restart();
        EXPECT_EQ(ReadText("Pitch/north"), std::nullopt);
        EXPECT_TRUE(is_directory(cache / "north.damaged"));
        EXPECT_FALSE(exists(north));
        // South is untouched by north's damage: it stays readable, and the single request below
        // shows that it is not fetched again.
        EXPECT_EQ(Missing("Grounds"), file_size(served / "north.bundle"));
        EXPECT_EQ(ReadText("Pitch/south"), "dusty");

        server.TakeRequests();
        EXPECT_TRUE(Download("Grounds").Succeeded());
        EXPECT_EQ(server.TakeRequests().size(), 1);
        EXPECT_EQ(ReadText("Pitch/north"), "green");
        Restart();
        EXPECT_EQ(Missing("Grounds"), 0);
        // Without a key everything goes, so the next round downloads both bundles afresh.
        delivery->ClearCache();
    }
}

TEST_F(AssetDeliveryTest, ACatalogueThatIsMissingOrUnsoundFailsTheCheck) {
    // An error status, a page that is no catalogue, and a right first line followed by an entry
    // whose name climbs out of its folder.
    for (const FakeHttpServer::Reply& reply : std::vector<FakeHttpServer::Reply>{
             {404}, {200, "<html>"}, {200, "orvanta catalogue 1\n../up\t1\tab\tKey\n"}}) {
        server.Answer(reply);
        EXPECT_FALSE(Finish(delivery->CheckForCatalogueUpdates()).Succeeded()) << reply.body;
    }
}

TEST(Bundle, CannotWriteOutsideItsFolder) {
    const TemporaryFolder folder;
    const std::string outside = folder.path / "escaped";
    // Two entries lead outside, one by climbing and one by an absolute path. The others announce
    // 99 bytes where one follows, and a negative number.
    for (const std::string& file : std::vector<std::string>{
             "1\t../escaped\nx", "1\t" + outside + "\nx", "99\tshort\nx", "-1\tnegative\nx"}) {
        EXPECT_THROW(engine::UnpackBundle("orvanta bundle 1\n\n" + file, folder.path / "inside"),
                     std::runtime_error);
    }
    // A throw is not enough: the first two entries both point here, and nothing may have been
    // written before they were refused.
    EXPECT_FALSE(fs::exists(outside));
}

}  // namespace
}  // namespace platform

// The tabs next to "key" leave empty fields. Writing the catalogue out and reading it back must
// give an equal one, or a stored copy would pass for a different catalogue.
TEST(Catalogue, WithEmptyKeysEqualsItsStoredCopy) {
    const auto catalogue = engine::Catalogue::Parse("orvanta catalogue 1\na\t1\t0f\t\tkey\t\t\n");
    EXPECT_EQ(engine::Catalogue::Parse(catalogue.value().ToText()), catalogue);
}
