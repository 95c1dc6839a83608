#pragma once

#include <string>
#include <string_view>

/// Everything that must not be guessed comes from here, and so from the secure generator.
namespace server {

/// 24 hexadecimal digits.
std::string NewId();

/// Letters and digits only, long enough to hold the after-login key at `keyOffset`.
std::string NewToken(std::size_t keyOffset);

/// 32 characters: an AES-256 key as it stands.
std::string NewGameKey();

/// Eight capitals and digits that cannot be mistaken for each other.
std::string NewRoomCode();

/// Six digits.
std::string NewOneTimeCode();

/// The form in which tokens, device ids and codes are stored.
std::string HashSecret(std::string_view secret);

}  // namespace server
