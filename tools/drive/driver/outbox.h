/*
 * Looks through the mails in the server's outbox for a fixed phrase and returns the six characters
 * after it.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/files.h"

namespace drive {

/// Reads and removes the only mail in a server's outbox.
inline std::string TakeMailedCode(const std::filesystem::path& serverFolder) {
    constexpr std::string_view kLead = "code is ";
    constexpr std::size_t kDigits = 6;
    for (const auto& mail : std::filesystem::directory_iterator(serverFolder / "outbox")) {
        const std::string text = engine::files::Read(mail).value();
        // Removed before the search, so a mail without the phrase goes too and cannot turn up in a
        // later call.
        std::filesystem::remove(mail);
        if (const std::size_t at = text.find(kLead); at != std::string::npos)
            return text.substr(at + kLead.size(), kDigits);
    }
    throw std::runtime_error("no code was mailed");
}

}  // namespace drive
