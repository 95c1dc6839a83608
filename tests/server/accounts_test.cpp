/*
 * Runs a server and talks to it over HTTP as guests, members and strangers, checking who is signed
 * in, which names and details are stored, and what is refused. Tests move the server's time with
 * Advance, so waits, expiries and daily limits pass at once. A mailed code lands in the outbox of
 * the data folder; a test asks for one, takes it from there and logs in with it, in that order.
 * Some tests also open the server's SQLite file, to plant old data or to count what was kept.
 */
#include "server/server_test.h"
#include "server/store/database.h"

namespace {

namespace fs = std::filesystem;
using Accounts = ServerTest;

TEST_F(Accounts, AGuestIsKnownByDeviceAndHasOneValidToken) {
    const ApiClient first = ApiClient::Guest(server.Url(), "phone");
    const ApiClient again = ApiClient::Guest(server.Url(), "phone");
    EXPECT_EQ(again.userId, first.userId);
    EXPECT_NE(Guest().userId, first.userId);
    // The second sign-in on the same device gave out a new token, and with that the token first
    // still holds stopped working, though both are the same account.
    EXPECT_THAT(first.Get("v1/user/find"), IsRefusedWith("Please authenticate"));
    EXPECT_THAT(Anonymous().Get("v1/getconfig"), IsRefusedWith("Please authenticate"));

    again.Get("v1/user/logout").Ok();
    EXPECT_THAT(again.Get("v1/user/find"), IsRefusedWith("Please authenticate"));
    EXPECT_EQ(again.Get("v1/home/")["eventStatus"], false) << "a stale token must not matter here";
}

TEST_F(Accounts, ANewGuestCanPlayTheFirstStadium) {
    const ApiClient guest = Guest();
    const Json user = User(guest);
    EXPECT_EQ(user["usertype"], "guest");
    EXPECT_EQ(user["nonVrdStats"]["totalMatches"], 0);
    EXPECT_EQ(user["nonVrdTeam"], guest.Get("v2/nonvrd/user/getTeamData")["teamData"]);

    std::vector<std::string> roles;
    for (const Json& card : user["nonVrdTeam"].AsArray())
        roles.push_back(card["playerRole"].AsString());
    // The order counts as well as the number: one batsman, then three bowlers.
    EXPECT_THAT(roles, testing::ElementsAre("batsman", "bowler", "bowler", "bowler"));

    const Json pot = guest.Get("v1/user/getpots")["ongoing"].AsArray().at(0);
    EXPECT_EQ(pot["_id"], kStadium);
    EXPECT_EQ(pot["is_bot"], true);
    // The coins a guest starts with pay the entry at least five times, so a few lost matches do
    // not shut a new player out.
    EXPECT_LE(5 * pot["paidAmount"].AsInt(), Coins(guest));
}

TEST_F(Accounts, ACodeExpiresAllowsFewTriesAndWorksOnce) {
    const ApiClient client = Anonymous();
    // Registered with capitals but used in small letters at login, so the two spellings have to
    // lead to one account.
    const Form address{{"email", "Asha@Example.org"}};
    const auto login = [&](const std::string& code) {
        return client.Post("v1/user/login", {{"email", "asha@example.org"}, {"otp", code}});
    };
    const auto newCode = [&] {
        client.Post("v1/user/email_otp", address).Ok();
        return TakeMailedCode();
    };
    EXPECT_THAT(client.Post("v1/user/email_otp", address), IsRefusedWith("register first"));
    client.Post("v1/user/normal/register", address).Ok();

    std::string code = newCode();
    // The first code is still fresh, so a second request is refused instead of replacing it.
    EXPECT_THAT(client.Post("v1/user/email_otp", address),
                IsRefusedWith("OTP has already been sent"));
    // Eleven minutes are more than a code lives: the right code is refused here for its age alone,
    // with no try spent on it.
    Advance(11min);
    EXPECT_THAT(login(code), IsRefusedWith("no longer valid"));

    code = newCode();
    // Each wrong guess costs a try. After the fifth the code is dead, and even the right one gets
    // the same answer as an expired one.
    for (int i = 0; i < 5; ++i) EXPECT_THAT(login("guess!"), IsRefusedWith("not right"));
    EXPECT_THAT(login(code), IsRefusedWith("no longer valid"));

    // A request straight after a code was sent is refused, as above, so a minute has to pass
    // before the next one.
    Advance(1min);
    code = newCode();
    EXPECT_FALSE(login(code).error);
    // A login uses its code up, so the same code cannot sign in a second time although it is still
    // young.
    EXPECT_THAT(login(code), IsRefusedWith("no longer valid"));
    EXPECT_THAT(client.Post("v1/user/normal/register", address), IsRefusedWith("exist"));
}

TEST_F(Accounts, ALinkedGuestKeepsItsProgressAndLosesTheDeviceLogin) {
    const ApiClient guest = ApiClient::Guest(server.Url(), "phone");
    // A match won before linking gives the account a win and points, which have to be there
    // afterwards.
    PlayBot(guest, kStadium, Innings(true));
    const Form address{{"email", "link@example.org"}};
    // No account has this address yet. The same question is answered the other way at the end of
    // the test, once the guest has taken it.
    EXPECT_THAT(guest.Post("v1/user/emailverification", address), IsRefusedWith("not found"));
    guest.Post("v1/user/guestUserSendOtp", address).Ok();
    guest
        .Post("v1/user/guestUserSendOtpVerify",
              {{"email", "link@example.org"}, {"otp", TakeMailedCode()}})
        .Ok();

    const Json user = User(guest);
    EXPECT_EQ(user["usertype"], "email");
    EXPECT_EQ(user["nonVrdStats"]["wins"], 1);
    // With the address come four team cards and a bat, on top of what the guest had.
    EXPECT_EQ(user["vrd_myTeamData"].AsArray().size(), 4u);
    EXPECT_NE(user["vrd_myTeamBatData"]["orva_id"], "");
    EXPECT_GT(Points(guest), 0);
    // The device no longer leads to the linked account: signing in with it makes a new guest, and
    // the old one is reached by e-mail only.
    EXPECT_NE(ApiClient::Guest(server.Url(), "phone").userId, guest.userId);
    EXPECT_THAT(Guest().Post("v1/user/emailverification", address), IsRefusedWith("exist"));
}

TEST_F(Accounts, ClaimingSomebodyElsesAddressGainsNothing) {
    const ApiClient squatter = ApiClient::Guest(server.Url(), "squatter");
    const Form address{{"email", "owner@example.org"}};
    // The squatter ties the address to its own guest account without ever showing a code from the
    // mailbox.
    squatter.Post("v1/user/register", address).Ok();

    ApiClient owner = Anonymous();
    owner.Post("v1/user/email_otp", address).Ok();
    // Only the mailbox's holder can read the code. Its login takes the address over, and the reply
    // gives this client the account it then uses.
    owner.Adopt(
        owner.Post("v1/user/login", {{"email", "owner@example.org"}, {"otp", TakeMailedCode()}}));
    // The owner's login ends the squatter's session, and the device does not lead back into the
    // owner's account either.
    EXPECT_THAT(squatter.Get("v1/user/find"), IsRefusedWith("Please authenticate"));
    EXPECT_NE(ApiClient::Guest(server.Url(), "squatter").userId, owner.userId);
}

TEST_F(Accounts, DetailsAreMergedAndOnlyKnownOnesKept) {
    const ApiClient guest = Guest();
    const int coins = Coins(guest);
    // Most of the values are sent as text and stored by their kind: "3" becomes a number, "true" a
    // boolean, and the kit bag's JSON an object. The wallet is a field players may not set; it is
    // dropped without failing the rest, so the coins stay as they were.
    guest
        .Post("v1/user/updateDetails", {{"nickName", "Asha Rao"},
                                        {"selectedAvatarProfilePic", "3"},
                                        {"is_VRD_WelcomeKit_Opened", "true"},
                                        {"kitBagData", R"({"currentOpenKitBagSlot":2})"},
                                        {"nonVrdWallet", Form{{"coins", 999999}}}})
        .Ok();
    const Json user = User(guest);
    EXPECT_EQ(user["nickName"], "Asha Rao");
    EXPECT_EQ(user["selectedAvatarProfilePic"], 3);
    EXPECT_EQ(user["is_VRD_WelcomeKit_Opened"], true);
    EXPECT_EQ(user["kitBagData"]["currentOpenKitBagSlot"], 2);
    EXPECT_EQ(Coins(guest), coins);

    // Sending the name one already has is no change of name, so it passes within the week and the
    // flag beside it is still stored. A different name is refused.
    EXPECT_FALSE(
        guest.Post("v1/user/updateDetails", {{"nickName", "Asha Rao"}, {"flagId", "NZ"}}).error);
    EXPECT_THAT(guest.Post("v1/user/updateDetails", {{"nickName", "Asha Two"}}),
                IsRefusedWith("once a week"));
    EXPECT_THAT(Guest().Post("v1/user/updateDetails", {{"nickName", "ASHA RAO"}}),
                IsRefusedWith("taken"));
}

TEST_F(Accounts, ANameHoldsOnlyWhatShowsAndCannotCopyAnotherUnseen) {
    const std::string details = "v1/user/updateDetails";
    const ApiClient owner = Guest(), other = Guest();
    owner.Post(details, {{"nickName", "Asha Rao"}}).Ok();
    // Control characters, a line break, a tab and characters that do not show, each within a name
    // that would otherwise do. The ninth is made of joiners alone: they are allowed inside a name,
    // but by themselves they leave nothing to see.
    const char* const refused[] = {
        "Player\x7f",       "Play\u009b31m",    "Zero\u200bWidth",
        "Soft\u00adHyphen", "\ufeffByteOrder",  "Tagged\U000e0041",
        "Line\u2028Break",  "Word\u2060Joiner", "\u200d\u200d\u200d\u200d\u200d",
        "Tab\tName",
    };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        EXPECT_THAT(other.Post(details, {{"nickName", name}}), IsRefusedWith("ordinary"));
    }
    // The joiners, marks and spaces that stay allowed are not seen, and cannot make a copy.
    for (const char* copy :
         {"Asha\u200d Rao", "Asha\u00a0Rao", "Asha  Rao", "\u200eAsha Rao", "asha\u2009rao"}) {
        SCOPED_TRACE(copy);
        EXPECT_THAT(other.Post(details, {{"nickName", copy}}), IsRefusedWith("taken"));
    }
    // Here the unseen characters have work to do: the Persian word needs its non-joiner and the
    // family emoji its joiners, so the names must come back unchanged. The second differs from the
    // owner's name by its visible 2, not by its direction mark.
    for (const char* name : {"\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645", "\u202eAsha Rao 2",
                             "Fan \U0001f468\u200d\U0001f469\u200d\U0001f467"}) {
        SCOPED_TRACE(name);
        other.Post(details, {{"nickName", name}}).Ok();
        EXPECT_EQ(User(other)["nickName"], name);
        // A name can be changed once a week, so each further name needs the clock moved on by
        // seven days.
        Advance(std::chrono::days(7));
    }
}

// Two spellings of what shows the same are one name: names are compared in NFC with the case of
// their letters folded, and a blank as wide as a character is a space.
TEST_F(Accounts, ANameCannotCopyAnotherBySpellingOrBlanks) {
    const std::string details = "v1/user/updateDetails";
    const ApiClient owner = Guest(), other = Guest();
    // The owner takes each name, then another player tries its copies. U+212A is the Kelvin sign
    // and folds to k, U+212B is the angstrom sign and becomes Å in NFC, and ß folds to ss, so
    // STRASSE copies Straße. In the last case the blank Braille pattern and U+1D159 count as
    // spaces, and spaces at the ends or in a row make no difference.
    const struct {
        const char* taken;
        std::vector<const char*> copies;
    } kCases[] = {
        {"Ren\u00e9e Q", {"Rene\u0301e Q", "REN\u00c9E Q", "RENE\u0301E Q"}},
        {"Zo\u00eb Q7", {"Zoe\u0308 Q7", "ZO\u00cb q7"}},
        {"Kelvin Q", {"\u212aelvin Q"}},
        {"\u00c5sa Q", {"\u212bsa Q", "A\u030asa Q", "\u00e5SA Q"}},
        {"Stra\u00dfe Q", {"STRASSE Q", "strasse q"}},
        {"Mirza Q", {"Mirza Q\u2800", "\u2800Mirza\u2800Q", "Mirza \u2800 Q", "Mirza\U0001d159Q"}},
    };
    for (const auto& [taken, copies] : kCases) {
        owner.Post(details, {{"nickName", taken}}).Ok();
        for (const char* copy : copies) {
            SCOPED_TRACE(copy);
            EXPECT_THAT(other.Post(details, {{"nickName", copy}}), IsRefusedWith("taken"));
        }
        // The owner has to wait a week before taking the next name. The other player's copies were
        // all refused, so that player's own week never starts here.
        Advance(std::chrono::days(7));
    }
    // Blanks and fillers show nothing of their own: a name of them shows too little, and a filler,
    // which some screens draw as a blank and others as nothing, could copy a name either way.
    for (const char* blank : {"\u2800\u2800\u2800\u2800\u2800", "Ab\u2800\u2800\u2800\u2800c",
                              "\u3164\u3164\u3164\u3164\u3164", "Mirza\u3164Q", "Mir\u115fza Q",
                              "Mirza\u1160 Q", "Mirza Q\uffa0", "Khitan\U00016fe4"}) {
        SCOPED_TRACE(blank);
        EXPECT_THAT(other.Post(details, {{"nickName", blank}}), IsRefusedWith("ordinary"));
    }

    // A name is kept in NFC, however it was typed.
    other.Post(details, {{"nickName", "Jos\u0065\u0301 Z"}}).Ok();
    EXPECT_EQ(User(other)["nickName"], "Jos\u00e9 Z");
}

// Names stored before names were compared so keep working, each its own player's, even two that
// are one name now; and they are what a newcomer can no longer copy.
TEST(StoredNames, KeepWorkingAndAreComparedAsNamesAreNow) {
    // The folder outlives both servers, so the second one starts on the accounts that the first
    // one made.
    TemporaryFolder folder;
    const auto start = [&] {
        return std::make_unique<server::Server>(
            server::ServerOptions{.dataDir = folder.path, .widenLoopbackForTests = true});
    };
    const std::string precomposed = "Ren\u00e9e Q", decomposed = "Rene\u0301e Q";
    {
        // This server lives only to the end of the block. It makes the two accounts under plain
        // names and is gone before the second server starts.
        const auto server = start();
        ApiClient::Guest(server->Url(), "first")
            .Post("v1/user/updateDetails", {{"nickName", "First One"}})
            .Ok();
        ApiClient::Guest(server->Url(), "second")
            .Post("v1/user/updateDetails", {{"nickName", "Second One"}})
            .Ok();
    }
    {
        // As an older server stored them: both spellings, and keys that are the names.
        server::Database database(folder.path / "server.sqlite");
        // The names are written straight into the table, because updateDetails would refuse the
        // second spelling as a copy of the first.
        for (const auto& [old, name] :
             {std::pair{"First One", precomposed}, std::pair{"Second One", decomposed}}) {
            // The name is held in two columns and again inside the JSON record, so all three are
            // changed together; a row changed in part would match no server's data.
            database.Run(
                "UPDATE accounts SET nick_name = ?2, name_key = ?2, "
                "record = json_set(record, '$.nickName', ?2) WHERE nick_name = ?1",
                {old, name});
        }
        // With the version set back, the next start takes the file for an older one and has to
        // bring it up to date, two equal names included.
        database.RunScript("PRAGMA user_version = 3");
    }
    const auto server = start();
    for (const auto& [device, name] :
         {std::pair{"first", precomposed}, std::pair{"second", decomposed}}) {
        SCOPED_TRACE(device);
        const ApiClient player = ApiClient::Guest(server->Url(), device);
        EXPECT_EQ(player.Get("v1/user/find")["userdata"]["nickName"], name);
        // Each player sends the stored name back with a new flag. It has to pass even though the
        // other account's name now counts as the same.
        EXPECT_FALSE(
            player.Post("v1/user/updateDetails", {{"nickName", name}, {"flagId", "NZ"}}).error);
    }
    // A third spelling, in capitals, equals both stored names once case is folded, so a newcomer
    // cannot have it.
    EXPECT_THAT(ApiClient::Guest(server->Url(), "third")
                    .Post("v1/user/updateDetails", {{"nickName", "REN\u00c9E Q"}}),
                IsRefusedWith("taken"));
}

TEST_F(Accounts, BadInputGetsAnErrorEnvelopeAndChangesNothing) {
    const ApiClient guest = Guest();
    const Json before = User(guest);
    const std::string details = "v1/user/updateDetails";
    // Puts a raw body into an otherwise proper request from the guest, so that a case can break
    // the body alone.
    const auto post = [&](std::string body) {
        return guest.Request("POST", details, std::move(body));
    };
    // First come wrong routes, methods and query values, then bodies that are empty, badly sealed,
    // sealed by a client that is not signed in, or no form at all. The rest are sealed properly
    // and carry one bad value each.
    const platform::HttpRequest requests[] = {
        guest.Request("GET", "v1/no/such/route"),
        guest.Request("GET", details),
        guest.Request("GET", "v1/user/potwinnings?type=vrd&page=-1"),
        guest.Request("GET", "v1/user/filterNfts?type=9"),
        guest.Request("GET", "v2/pots/daily-dash-99999999999/leaderboard"),
        post(""),
        post("data=00qpxogxvlx00"),
        post(Anonymous().Body({{"flagId", "NZ"}})),
        post("data=" + protocol::SealEnvelope("[1]", guest.Key())),
        post(guest.Body({{"nickName", "Good Name"}, {"flagId", "'; DROP TABLE accounts;--"}})),
        post(guest.Body({{"nickName", "<size=900>big"}})),
        post(guest.Body({{"flagId", "NZ"}, {"selectedAvatarProfilePic", 16}})),
        post(guest.Body({{"nonvrd_cash", -1}})),
        post(guest.Body({{"kitBagData", "{"}})),
        guest.Request("POST", "v1/user/geolocation/update",
                      guest.Body({{"lat", "12"}, {"long", "nan"}})),
    };
    for (const auto& request : requests) {
        // The distance from the array's start is the case's index, which a failure then prints.
        SCOPED_TRACE(&request - requests);
        const auto reply = guest.Send(request);
        EXPECT_THAT(reply, IsRefusedWith(""));
        // Bad input has to be recognised and refused for what it is; the general message for
        // something that went wrong does not count.
        EXPECT_THAT(reply.message, testing::Not(HasSubstr("went wrong")));
    }
    // The whole record is compared. That covers the form with a good name and a bad flag: one bad
    // value keeps the good one from being stored too.
    EXPECT_EQ(User(guest), before);
}

TEST_F(Accounts, AnOversizedRequestIsTurnedAway) {
    platform::HttpRequest request = Guest().Request("GET", "v1/user/find");
    // Apart from this header of 9,000 characters the request is a proper one from a signed-in
    // guest, so its size alone is what gets it refused.
    request.headers.emplace_back("SystemInfo", std::string(9000, 'x'));
    EXPECT_THAT(Anonymous().Send(request), IsRefusedWith("too large"));

    // 2 << 20 is 2,097,152 bytes, or 2 MiB, sent to a route that needs no sign-in: the limit on
    // bodies holds for everybody.
    request = Anonymous().Request("POST", "v1/guest/login", std::string(2 << 20, 'x'));
    EXPECT_THAT(Anonymous().Send(request), IsRefusedWith("too large"));
}

TEST_F(Accounts, AnotherUsersIdsAreRefused) {
    const ApiClient owner = Member(), thief = Member();
    const Json ticket = Authorise(owner, {{"pot_id", kStadium}, {"is_bot", "1"}}).Ok();
    // The result is sent in only after the time a match takes has gone by on the server's clock.
    Advance(kMatchTime);
    owner.Upload(kStadium, ticket, Innings(true)).Ok();
    const std::string game = ticket["game_id"].AsString();
    // Without is_bot this opens a search for an opponent. It is left open, so the thief has a live
    // game to try as well as a finished one.
    const std::string search = Authorise(owner, {{"pot_id", kStadium}})["game_id"].AsString();
    const std::string run =
        owner
            .Get("v2/nonvrd/user/world-cup-easy/cricketLeagues?type=ENTRY")["leaguesDetails"]["_id"]
            .AsString();
    // Both records are taken after the owner has set everything up and before the thief's first
    // request, so any difference at the end comes from the attempts.
    const Json before = User(owner), thiefBefore = User(thief);
    const auto firstId = [](const Json& list) { return list.AsArray().at(0)["_id"].AsString(); };
    const std::string card = firstId(before["nonVrdTeam"]);
    const std::string bag =
        firstId(owner.Get("v2/nonvrd/user/kitbag/availableKitbags")["slotDetails"]);
    const std::string mail =
        firstId(owner.Get("v2/nonvrd/user/notificationList")["myNotifications"]);
    const std::string cup = OngoingPot(owner, "Daily Dash");

    // Building this array sends the requests, one after another in the order written. By the time
    // the first reply is checked, all of them have been answered.
    const std::pair<ApiClient::Reply, std::string> attempts[] = {
        {thief.Upload(kStadium, ticket, Innings(true)), "not one of your matches"},
        {thief.Post("v1/user/kitbag", {{"pot_id", kStadium}, {"game_id", game}}),
         "not one of your matches"},
        {thief.Post("v2/pots/0/failover", {{"gameId", game}}), "not one of your matches"},
        {thief.Put("v2/onevsone/user/gamestatus", {{"game_id", search}, {"game_cancel", true}}),
         "not one of your matches"},
        {Authorise(thief, {{"pot_id", kStadium}, {"game_id", game}}), "no longer open"},
        {Authorise(thief, {{"pot_id", kStadium}, {"game_id", search}, {"is_bot", "1"}}),
         "no longer open"},
        {thief.Get("v2/nonvrd/upgrade/cards/" + card), "don't own"},
        {thief.Get("v2/nonvrd/user/myteam/removePlayer/" + card), "don't own"},
        {thief.Post("v1/user/nft/upgrade", {{"from", firstId(before["vrd_myTeamData"])}}),
         "don't own"},
        {thief.Post("v1/user/update/teamPlayer",
                    {{"vrd_myTeamData", before["vrd_myTeamData"].Dump()}}),
         "don't own"},
        {thief.Post(
             "v1/user/update/teamPlayer",
             {{"vrd_myTeamData", "[]"}, {"vrd_myTeamBatData", before["vrd_myTeamBatData"].Dump()}}),
         "don't own"},
        {thief.Post("v2/nonvrd/user/kitbag/getCards", {{"kitbagId", bag}, {"unlockType", "coin"}}),
         "not in your slots"},
        {thief.Get("v2/nonvrd/user/notification/" + mail), "not in your inbox"},
        {thief.Post("v2/nonvrd/user/notification/destroy", {{"notificationId", mail}, {"type", 0}}),
         "not in your inbox"},
        {thief.Get("v2/users/" + owner.userId + "/pots/" + cup + "/details"), "your own"},
        {thief.Get("v2/users/" + owner.userId + "/pots/" + cup + "/stats"), "your own"},
        {thief.Get("v2/nonvrd/user/" + owner.userId + "/leaguesLeaderboard/stats"), "your own"},
        {thief.Post("v2/nonvrd/user/" + run + "/updateDetail",
                    {{"isCompleted", true}, {"position", 1}}),
         "not your World Cup"},
        {thief.Get("v2/nonvrd/user/world-cup-easy/cricketLeagues?type=SIM&leaguesDetailId=" + run),
         "not your World Cup"},
    };
    for (const auto& [reply, message] : attempts) EXPECT_THAT(reply, IsRefusedWith(message));
    // A refusal in the reply does not prove that nothing was touched on the way to it, so both
    // accounts are compared as well, the thief's for any gain.
    EXPECT_EQ(User(owner), before);
    EXPECT_EQ(User(thief), thiefBefore);
}

}  // namespace

namespace {

TEST_F(Accounts, OneSenderAsksForFewCodesAMinute) {
    const ApiClient anybody = Anonymous();
    const auto registerFrom = [&](int address, const std::string& device) {
        return anybody.Post(
            "v1/user/normal/register",
            {{"email", fmt::format("someone{}@example.org", address)}, {"device_id", device}});
    };
    // One device may register five addresses in a minute, and the sixth is refused although nobody
    // has used that address.
    for (int address = 0; address < 5; ++address) registerFrom(address, "phone").Ok();
    EXPECT_THAT(registerFrom(5, "phone"), IsRefusedWith("Too many"));
    // These fourteen come from a device each, so the device's limit plays no part. With the six
    // before them, the refused one included, the sender has made twenty requests, and the next is
    // refused on any device.
    for (int address = 6; address < 20; ++address)
        registerFrom(address, fmt::format("phone{}", address)).Ok();
    EXPECT_THAT(registerFrom(20, "another"), IsRefusedWith("Too many")) << "one sender's limit";
    // Asking for a code counts with registering: this address is registered, and still the sender
    // has to wait.
    EXPECT_THAT(anybody.Post("v1/user/email_otp", {{"email", "someone1@example.org"}}),
                IsRefusedWith("Too many"));
    // Registering mails nothing by itself, and neither did the refused request for a code.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path / "outbox"), {}), 0);

    // A minute later both limits have room again, the sender's and the one of the device that had
    // used up its five.
    Advance(1min);
    anybody.Post("v1/user/email_otp", {{"email", "someone1@example.org"}}).Ok();
    registerFrom(22, "phone").Ok();
}

TEST_F(Accounts, FailureReportsAreFewAndShort) {
    const ApiClient guest = Guest();
    const std::string large(16'000, 'x');
    std::string last;
    for (int game = 0; game < 12; ++game) {
        Advance(1min);  // A bot match asked for again at once is the same match.
        const Json ticket = Authorise(guest, {{"pot_id", "practice"}, {"is_bot", "1"}}).Ok();
        last = guest
                   .Post("v2/pots/practice/failover",
                         {{"gameId", ticket["game_id"]}, {"reqData", large}, {"error", large}})
                   .Ok()["_id"]
                   .AsString();
    }
    const auto held = [&](const char* sql) {
        return server::Database(folder.path / "server.sqlite").Number(sql);
    };
    // Twelve matches were reported and ten reports are kept, so a player cannot fill the table by
    // failing again and again.
    EXPECT_EQ(held("SELECT count(*) FROM records WHERE kind = 'failure_report'"), 10);
    // Each report came with 32,000 characters in two fields, so a stored record under 10,000 shows
    // that they were cut.
    EXPECT_LT(held("SELECT max(length(record)) FROM records WHERE kind = 'failure_report'"),
              10'000);
    // The newest report is among those kept, and its id still lets the player change it.
    EXPECT_EQ(guest.Put("v2/pots/practice/failover/" + last, {{"error", "again"}})["error"],
              "again");
}

}  // namespace

namespace {

/// With the caps on one address that everyone else gets.
class GuestCaps : public ServerTest {
protected:
    GuestCaps() : ServerTest(false) {}

    // Posts the login itself where ApiClient::Guest would expect it to succeed, so that a refusal
    // comes back as a reply to check.
    ApiClient::Reply SignInAs(const std::string& device) const {
        return Anonymous().Post("v1/guest/login", {{"device_id", device}});
    }
};

// Each guest is a record kept for good and a share of every per-user cap, so one machine makes
// only ten a minute and thirty an hour, loopback included.
TEST_F(GuestCaps, OneAddressMakesFewGuestsAMinuteAndAnHour) {
    int made = 0;
    // The clock moves on after each round, the last one included. So the refusal below cannot come
    // from the minute's cap, only from the hour's: 3 rounds of 10 are 30.
    for (int minute = 0; minute < 3; ++minute, Advance(1min)) {
        for (int guest = 0; guest < 10; ++guest) SignInAs(fmt::format("phone{}", made++)).Ok();
        EXPECT_THAT(SignInAs("one more"), IsRefusedWith("Too many new players"));
    }
    EXPECT_THAT(SignInAs("one more"), IsRefusedWith("Too many new players")) << "thirty an hour";
    SignInAs("phone0").Ok();  // A guest that is known signs in whatever the count.
    Advance(1h);
    SignInAs("one more").Ok();
}

// A member's account is kept for good as a guest's is, and comes with more: they share the caps.
TEST_F(GuestCaps, MembersAndGuestsShareTheCapsOnNewAccounts) {
    const ApiClient early = Anonymous();
    const Form address{{"email", "early@example.org"}};
    early.Post("v1/user/normal/register", address).Ok();
    early.Post("v1/user/email_otp", address).Ok();
    // The code is taken while there is still room for new accounts and kept, so that the login can
    // be tried once the cap is full.
    const std::string code = TakeMailedCode();
    const auto login = [&] {
        return early.Post("v1/user/login", {{"email", "early@example.org"}, {"otp", code}});
    };
    const auto make = [&](int guests, int members) {
        // The running count gives each guest a device not seen before; a known device would only
        // sign in again and use nothing of the cap.
        for (int i = 0; i < guests; ++i) SignInAs(fmt::format("phone{}", users++)).Ok();
        for (int i = 0; i < members; ++i) Member();
    };
    const auto expectFull = [&] {
        // Both ways in are closed at the same time: a guest's first sign-in and a member's
        // registration.
        EXPECT_THAT(SignInAs("one more"), IsRefusedWith("Too many new players"));
        EXPECT_THAT(Anonymous().Post("v1/user/normal/register", {{"email", "late@example.org"}}),
                    IsRefusedWith("Too many new players"));
    };

    // Ten accounts still fit in this minute, so the early member's registration has not counted.
    // It is the first login that does.
    make(5, 5);
    expectFull();
    EXPECT_THAT(login(), IsRefusedWith("Too many new players"));
    Advance(1min);
    EXPECT_FALSE(login().error) << "the refusal spent no try of the code";
    // The early member's login took one place of this minute, so 4 guests and 5 members fill it: 1
    // + 4 + 5 = 10.
    make(4, 5);
    expectFull();
    Advance(1min);
    make(5, 5);
    // Ten accounts in each of three minutes make thirty. One more minute empties the minute's cap,
    // which leaves the hour's to refuse the next.
    Advance(1min);
    expectFull();  // Thirty an hour, the early member among them.
}

// A device makes a new guest only once its last one has taken an e-mail address.
TEST_F(GuestCaps, OneDeviceMakesFewGuests) {
    // Linking an address takes the guest off the device, so the second round makes a new one.
    // After two the device is refused, although it again has no guest of its own.
    for (int round = 0; round < 2; ++round) {
        const ApiClient guest = ApiClient::Guest(server.Url(), "tablet");
        const std::string email = fmt::format("owner{}@example.org", round);
        guest.Post("v1/user/guestUserSendOtp", {{"email", email}}).Ok();
        guest.Post("v1/user/guestUserSendOtpVerify", {{"email", email}, {"otp", TakeMailedCode()}})
            .Ok();
    }
    EXPECT_THAT(SignInAs("tablet"), IsRefusedWith("Too many new players"));
    SignInAs("phone").Ok();  // Another device of the same address.
}

}  // namespace

namespace {

namespace fs = std::filesystem;

/// Somebody who knows a member's address, asking from an IP address of loopback's own.
class Stranger {
public:
    Stranger(std::uint16_t port, std::string from) : port(port), from(std::move(from)) {}

    // Does by hand what a client before login does, since the connection has to leave from a
    // chosen address: seals the form under the key used before login, sends it on a new line, and
    // unpacks the JSON answer into the same Reply that ApiClient gives, so the same matchers work
    // on it.
    ApiClient::Reply Post(const std::string& path, const Form& form) const {
        HttpLine line(port, from);
        const std::string sealed =
            protocol::SealEnvelope(Json(form).Dump(), protocol::Settings::Load().beforeLoginKey);
        const HttpLine::Answer answer = line.Ask("POST", "/api/" + path, "data=" + sealed);
        const Json envelope = engine::json::Parse(answer.body);
        return {answer.status, envelope["error"].AsBool(), envelope["message"].ToText(),
                envelope["response"]};
    }

    ApiClient::Reply AskCode(const std::string& email) const {
        return Post("v1/user/email_otp", {{"email", email}});
    }
    ApiClient::Reply Guess(const std::string& email) const {
        return Post("v1/user/login", {{"email", email}, {"otp", "guess!"}});
    }

private:
    std::uint16_t port;
    std::string from;
};

/// A member's codes, asked for on the member's devices and by strangers.
class Codes : public ServerTest {
protected:
    Codes() { Member(); }

    Stranger StrangerAt(int host) const {
        return {server.Port(), fmt::format("127.0.0.{}", 2 + host)};
    }

    /// Empties the outbox, and says how many mails it held.
    int TakeMails() const {
        int mails = 0;
        for (const auto& mail : fs::directory_iterator(folder.path / "outbox")) {
            fs::remove(mail);
            ++mails;
        }
        return mails;
    }

    ApiClient::Reply AskCodeOn(const std::string& device) const {
        return Anonymous().Post("v1/user/email_otp", {{"email", kEmail}, {"device_id", device}});
    }

    /// The code that the device was mailed.
    std::string CodeOn(const std::string& device) const {
        // Mails left from earlier requests, strangers' among them, are cleared first, so the code
        // taken is the one that this request sent.
        TakeMails();
        AskCodeOn(device).Ok();
        return TakeMailedCode();
    }

    ApiClient::Reply SignInOn(const std::string& device, const std::string& code) const {
        return Anonymous().Post("v1/user/login",
                                {{"email", kEmail}, {"otp", code}, {"device_id", device}});
    }

    /// Member() makes it first.
    static constexpr const char* kEmail = "member1@example.org";
};

// Knowing only the address, a stranger asks for its code from two addresses every 1.5 s and
// spends the tries at once: the owner's code, even on a phone new to the account, is the owner's
// own, and the owner's request is not told that a code has been sent already.
TEST_F(Codes, AStrangerCanNeitherSpendNorBlockTheOwnersCode) {
    const Stranger first = StrangerAt(0), second = StrangerAt(1);
    // The stranger asks first, so the owner's own request arrives while a code for the address is
    // already out.
    first.AskCode(kEmail).Ok();
    const std::string code = CodeOn("new phone");
    // 40 rounds of 1.5 s are one minute, well within a code's life, so if the owner's code fails
    // at the end it is not for its age. The replies are dropped because it does not matter which
    // of them are refused.
    for (int i = 0; i < 40; ++i, Advance(1500ms)) {
        (void)first.AskCode(kEmail);
        (void)second.AskCode(kEmail);
        (void)first.Guess(kEmail);
        (void)second.Guess(kEmail);
    }
    EXPECT_FALSE(SignInOn("new phone", code).error);
}

// Once a device has signed the account in, its requests come before strangers': it gets a code
// when strangers' codes fill the address or have used up its day's mails, and it is not kept
// waiting by their wrong guesses.
TEST_F(Codes, TheOwnersDeviceComesBeforeStrangers) {
    // This login makes the phone one of the account's own devices, and everything below depends on
    // it. The tablet never signs in and stays a stranger.
    ASSERT_FALSE(SignInOn("phone", CodeOn("phone")).error);
    // Four codes for strangers fill the address: the fifth host is refused, and so is the tablet,
    // while the phone gets a code beyond the four.
    for (int host = 0; host < 4; ++host) StrangerAt(host).AskCode(kEmail).Ok();
    EXPECT_THAT(StrangerAt(4).AskCode(kEmail), IsRefusedWith("Too many codes are waiting"));
    EXPECT_THAT(AskCodeOn("tablet"), IsRefusedWith("Too many codes are waiting"))
        << "a device new to the account is nobody's yet";
    std::string code = CodeOn("phone");

    // Four hosts with five guesses each make 20 wrong tries at this address. The next guess is
    // turned away before it is judged, but the phone's right code still signs in.
    for (int host = 0; host < 4; ++host) {
        for (int i = 0; i < 5; ++i) (void)StrangerAt(host).Guess(kEmail);
    }
    EXPECT_THAT(StrangerAt(0).Guess(kEmail), IsRefusedWith("Too many wrong codes"));
    EXPECT_FALSE(SignInOn("phone", code).error);

    // Ten mails a day go to anybody but the account's own devices: the member's first two, as
    // the phone was new then, and eight to strangers.
    for (int host = 4; host < 8; ++host, Advance(11min)) StrangerAt(host).AskCode(kEmail).Ok();
    // Four mails to strangers earlier and four just now are the eight. Eleven minutes after the
    // last one no code is waiting any more, so it is the day's count that refuses this.
    EXPECT_THAT(StrangerAt(8).AskCode(kEmail), IsRefusedWith("No more codes"));
    code = CodeOn("phone");
    EXPECT_FALSE(SignInOn("phone", code).error);

    // A day later a stranger gets a mail again, and a wrong guess is once more judged as a guess
    // instead of being turned away.
    Advance(24h);
    StrangerAt(10).AskCode(kEmail).Ok();
    EXPECT_THAT(StrangerAt(10).Guess(kEmail), IsRefusedWith("not right")) << "a day, not for good";
}

// Five tries a code and a new code a minute made 7,200 guesses and 1,440 mails a day. Strangers
// who ask and guess from eight addresses all day now make at most 21 wrong guesses and get 10
// mails, and the owner's phone still signs in.
TEST_F(Codes, WrongGuessesAndMailsAtOneAddressAreFewADay) {
    ASSERT_FALSE(SignInOn("phone", CodeOn("phone")).error);
    int wrong = 0;
    // 24 * 12 steps of 5 minutes are a whole day. The eight strangers take turns, so each comes
    // back after 40 minutes, when the last code is long out of date.
    for (int step = 0; step < 24 * 12; ++step, Advance(5min)) {
        const Stranger stranger = StrangerAt(step % 8);
        (void)stranger.AskCode(kEmail);
        // In all 288 * 5 = 1,440 guesses are sent. Only those told that the code is not right are
        // counted; one refused for any other reason has tried no code.
        for (int i = 0; i < 5; ++i)
            wrong += stranger.Guess(kEmail).message == "That code is not right.";
    }
    EXPECT_LE(wrong, 21);
    // CodeOn emptied the outbox before the day began, so the mail from the member's own sign-up is
    // not in this count. Counting also clears it for the phone's last login.
    EXPECT_LE(TakeMails(), 10);
    EXPECT_FALSE(SignInOn("phone", CodeOn("phone")).error);
}

}  // namespace
