#pragma once

#include <functional>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/paths.h"
#include "engine/core/temporary_folder.h"
#include "game/session/net/auth_player_prefbs.h"
#include "game/session/records/keys_playerprefs.h"
#include "platform/storage/prefs.h"
#include "support/api_client.h"
#include "support/backdated_game.h"
#include "support/game_test.h"
#include "support/server_process.h"

namespace game {

/// Games that play against the real server program.
class OnlineTest : public GameTest {
protected:
    using Json = ApiClient::Json;

    static constexpr auto kStadium = "marina-maidan";
    static constexpr int kStadiumFee = 50, kPointsInDollar = 10000;
    /// Longer than any match of the game data takes.
    static constexpr std::chrono::seconds kMatchTime{180};

    OnlineTest() = default;
    /// The server's pots are the built ones as `changePots` leaves them.
    explicit OnlineTest(const std::function<void(json::Value& pots)>& changePots)
        : server(scratch.path / "server", ContentWithPots(scratch.path / "content", changePots)) {}

    /// A registered player past the first matches, and a data folder that is signed in as them.
    struct Account {
        ApiClient api;
        std::filesystem::path folder;

        Json User() const { return api.Get("v1/user/find")["userdata"]; }
        int Coins() const { return User()["nonVrdWallet"]["coins"].AsInt(); }
        int Points() const {
            return std::stoi(api.Get("v1/user/coins/details")["vorlin_point_balance"].AsString());
        }
    };

    void TearDown() override {
        Quit();
        GameTest::TearDown();
    }

    ApiClient Member(const std::string& name) const {
        const ApiClient api =
            ApiClient::Member(server.url, name + "@example.org", scratch.path / "server");
        for (int match = 0; match < 2; ++match) {
            const Json ticket =
                api.Post("v2/nonvrd/user/gameauth", {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
            BackDateGame(scratch.path / "server", ticket["game_id"].AsString(), kMatchTime);
            api.Upload(kStadium, ticket, {{"runs", R"(["0"])"}, {"win_status", 0}}).Ok();
        }
        return api;
    }

    Account NewAccount(const std::string& name) {
        const Account account{Member(name), scratch.path / name};
        options.game.dataFolder = account.folder;
        options.game.serverUrl = server.url;
        Game();
        AuthPlayerPrefbs::SavePlayerAuth({account.api.userId, account.api.token});
        platform::Prefs::SetInt(PrefsKey(keys_Playerprefs::key_NeedToAcceptPolices), 1);
        Quit();
        return account;
    }

    /// The games here play faster than the wall clock that the server keeps, which refuses a
    /// score sooner than its match can be played: as a score passes, the match is made to have
    /// begun that much earlier.
    std::function<void()> PlayedInFull() const {
        return [folder = scratch.path / "server"] { BackDateRunningGames(folder, kMatchTime); };
    }

    TemporaryFolder scratch;
    ServerProcess server{scratch.path / "server"};

private:
    /// A content folder that links to the built one's files, but for a changed copy of the pots.
    static std::filesystem::path ContentWithPots(
        const std::filesystem::path& folder,
        const std::function<void(json::Value& pots)>& changePots) {
        namespace fs = std::filesystem;
        const fs::path built = paths::Content();
        fs::create_directories(folder / "data");
        for (const fs::path& dataFolder : {fs::path(), fs::path("data")}) {
            for (const fs::directory_entry& entry : fs::directory_iterator(built / dataFolder)) {
                const fs::path name = dataFolder / entry.path().filename();
                if (name != "data" && name != "data/pots.json")
                    fs::create_symlink(entry.path(), folder / name);
            }
        }
        json::Value pots = json::Parse(files::Read(built / "data/pots.json").value());
        changePots(pots);
        files::Write(folder / "data/pots.json", pots.Dump());
        return folder;
    }
};

}  // namespace game
