/*
 * Writes and reads form text, and splits absolute addresses into the parts a connection needs.
 * Decoding cuts the text at its separators before undoing the escapes, so an escaped "&" or "="
 * stays inside its name or value.
 */
#include "protocol/url.h"

#include <algorithm>

namespace protocol {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string DecodeFormText(std::string_view text) {
    std::string spaced(text);
    // Before the percent decoding, so that an escaped plus survives: "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(spaced, '+', ' ');
    return PercentDecode(spaced);
}

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        if (!text.empty()) text += '&';
        text += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view field = text.substr(0, text.find('&'));
        // The last field has no "&" after it, so the step is held to what is left.
        text.remove_prefix(std::min(field.size() + 1, text.size()));
        if (field.empty()) continue;
        const std::string_view name = field.substr(0, field.find('='));
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c", and a lone "a" gets an empty
        // value.
        const std::string_view value = field.substr(std::min(name.size() + 1, field.size()));
        fields.emplace_back(DecodeFormText(name), DecodeFormText(value));
    }
    return fields;
}

std::optional<Url> Url::Parse(std::string_view text) {
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    const std::string_view scheme = text.substr(0, schemeEnd);
    Url url;
    url.secure = scheme == "https" || scheme == "wss";
    if (!url.secure && scheme != "http" && scheme != "ws") return std::nullopt;

    text = text.substr(schemeEnd + 3);
    // The fragment goes first, so a "/" or "?" within it cannot be taken for the end of the host.
    text = text.substr(0, text.find('#'));
    std::string_view host = text.substr(0, text.find_first_of("/?"));
    url.target = text.substr(host.size());
    // An address with a query but no path, such as one ending in "?a=1", gets the target "/?a=1".
    if (!url.target.starts_with('/')) url.target.insert(0, "/");

    url.port = url.secure ? "443" : "80";
    // A host ending in "]" has no port, and its colons belong to the IPv6 address. "[::1]:8080"
    // ends otherwise, so its last colon gives the port 8080.
    if (const std::size_t colon = host.rfind(':');
        colon != std::string_view::npos && !host.ends_with(']')) {
        url.port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    url.host = host;
    if (host.empty() || url.port.empty() || !std::ranges::all_of(url.port, IsDigit)) {
        return std::nullopt;
    }
    return url;
}

}  // namespace protocol
