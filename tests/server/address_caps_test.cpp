#include <gmock/gmock.h>

#include "engine/core/paths.h"
#include "protocol/envelope.h"
#include "protocol/settings.h"
#include "server/address_limits.h"
#include "server/api/api.h"
#include "server/store/store.h"
#include "support/temporary_folder.h"

namespace {

using server::AddressLimits;

// An IPv6 home or phone holds a whole /64; a listener on both families writes IPv4 senders
// IPv4-mapped, and those must not all fall into one /64.
TEST(AddressCaps, CountAnIpv6AddressAsItsSlash64AndAMappedOneAsItsIpv4) {
    const struct {
        const char* address;
        const char* key;
    } kCases[] = {
        {"2001:db8:1:2::5", "2001:db8:1:2::/64"},
        {"2001:DB8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::5", "2001:db8:1:3::/64"},
        {"fe80::1%eth0", "fe80::/64"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"::ffff:127.0.0.1", "127.0.0.1"},
        {"192.0.2.7", "192.0.2.7"},
        {"::1", "::1"},
        {"", ""},
        {"not an address", "not an address"},
    };
    for (const auto& [address, key] : kCases) EXPECT_EQ(AddressLimits::KeyOf(address), key);

    const AddressLimits widened(true);
    EXPECT_GT(widened.For(AddressLimits::KeyOf("::ffff:127.0.0.2")).accountsPerMinute, 10);
    EXPECT_EQ(widened.For(AddressLimits::KeyOf("2001:db8::1")).accountsPerMinute, 10);
}

/// The API alone, sent requests as the listener hands them over, from any address at all.
class ApiFromAddresses : public testing::Test {
protected:
    ApiFromAddresses()
        : rules(server::Rulebook::Load(engine::paths::Content() / "data")),
          database(folder.path / "server.sqlite"),
          api(
              {.beforeLoginKey = settings.beforeLoginKey,
               .tokenKeyOffset = static_cast<std::size_t>(settings.tokenKeyOffset),
               .outbox = folder.path / "outbox"},
              rules, database, [] { return engine::DateTime{1'772'355'600'000}; }, 7) {
        server::MigrateSchema(database);
    }

    /// The message of the answer: "Success", or why it was refused.
    std::string NewGuest(const std::string& from) {
        const std::string form =
            engine::json::Value(
                engine::json::Object{{"device_id", fmt::format("phone{}", ++devices)}})
                .Dump();
        const server::HttpResponse answer = api.Handle({
            .method = "POST",
            .target = "/api/v1/guest/login",
            .host = "127.0.0.1",
            .remoteAddress = from,
            .body = "data=" + protocol::SealEnvelope(form, settings.beforeLoginKey),
        });
        return engine::json::Parse(answer.body)["message"].ToText();
    }

    int devices = 0;
    protocol::Settings settings = protocol::Settings::Load();
    TemporaryFolder folder;
    server::Rulebook rules;
    server::Database database;
    server::Api api;
};

TEST_F(ApiFromAddresses, OneSlash64MakesTheGuestsOfOneAddress) {
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(NewGuest(fmt::format("2001:db8:7:7::{:x}", i)), "Success");
    EXPECT_THAT(NewGuest("2001:db8:7:7:8000::1"), testing::HasSubstr("Too many new players"));
    EXPECT_EQ(NewGuest("2001:db8:7:8::1"), "Success") << "the next /64 is another home";

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(NewGuest("198.51.100.1"), "Success");
        EXPECT_EQ(NewGuest("::ffff:198.51.100.1"), "Success");
    }
    EXPECT_THAT(NewGuest("::ffff:198.51.100.1"), testing::HasSubstr("Too many new players"))
        << "198.51.100.1 made its ten, however it was written";
    EXPECT_EQ(NewGuest("::ffff:198.51.100.2"), "Success");
}

}  // namespace
