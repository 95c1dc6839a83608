// The envelope, and the forms and addresses around it.

#include "protocol/envelope.h"

#include "fuzzer.h"
#include "protocol/url.h"

using namespace protocol;

constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";

std::vector<std::string> fuzz::Examples() {
    // One start for each part of Try: a sealed text, a form and an address.
    return {SealEnvelope(R"({"runs":4})", kKey), "data=a%20b+c&game_id=", "wss://[::1]:80/a?b=c"};
}

void fuzz::Try(std::string_view input) {
    OpenEnvelope(input, kKey);
    // The first byte is also the length asked for: "data=" asks for 100. An empty input has no
    // front to read.
    KeyFromToken(input, input.empty() ? 0 : static_cast<std::size_t>(input.front()));
    Expect(OpenEnvelope(SealEnvelope(input, kKey), kKey) == input, "what is sealed opens");

    const FormFields form = DecodeForm(input);
    Expect(DecodeForm(EncodeForm(form)) == form, "a form survives the wire");
    if (const auto url = Url::Parse(input))
        Expect(!url->host.empty() && url->target.starts_with('/'), "an address is complete");
}
