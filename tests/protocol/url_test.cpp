/*
 * Encodes and decodes form fields, and splits addresses into scheme, host, port and target.
 */
#include "protocol/url.h"

namespace protocol {
namespace {

TEST(Url, AValueCannotChangeTheShapeOfAForm) {
    const FormFields fields = {{"name", "a b&c=d/../é+%"}, {"empty", ""}};
    // The é goes as its two UTF-8 bytes, C3 A9.
    EXPECT_EQ(EncodeForm(fields), "name=a%20b%26c%3Dd%2F..%2F%C3%A9%2B%25&empty=");
    EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
    // A broken escape stays as it is, and an empty pair is dropped.
    EXPECT_EQ(DecodeForm("a+b=%zz%4&&flag"), (FormFields{{"a b", "%zz%4"}, {"flag", ""}}));
}

TEST(Url, SplitsAnAddress) {
    const auto parts = [](std::string_view text) {
        const auto url = Url::Parse(text);
        return url ? fmt::format("{} {} {} {}", url->secure, url->host, url->port, url->target)
                   : "";
    };
    EXPECT_EQ(parts("wss://example.org"), "true example.org 443 /");
    EXPECT_EQ(parts("http://127.0.0.1:8080/a?b=c#d"), "false 127.0.0.1 8080 /a?b=c");
    // The brackets go, and a missing path becomes a slash before the query.
    EXPECT_EQ(parts("ws://[::1]?x"), "false ::1 80 /?x");
    for (const char* text : {"", "example.org", "file:///etc", "http://", "http://a:b/"}) {
        EXPECT_EQ(parts(text), "") << text;
    }
}

}  // namespace
}  // namespace protocol
