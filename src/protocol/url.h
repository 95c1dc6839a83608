#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/text.h"

namespace protocol {

/// Names and values of a form or a query, in their order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

using engine::text::PercentDecode;
using engine::text::PercentEncode;

/// "name=value&name=value", the form of a query and of a posted form.
std::string EncodeForm(const FormFields& fields);

/// The reverse of EncodeForm; "+" reads as a space.
FormFields DecodeForm(std::string_view text);

/// An absolute http, https, ws or wss address.
struct Url {
    bool secure = false;
    std::string host;    ///< Without the brackets of an IPv6 address.
    std::string port;    ///< The scheme's own if the address names none.
    std::string target;  ///< Path and query; at least "/".

    static std::optional<Url> Parse(std::string_view text);

    bool IsLoopback() const {
        return host == "localhost" || host == "::1" || host.starts_with("127.");
    }
};

}  // namespace protocol
