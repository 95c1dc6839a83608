#pragma once

#include <filesystem>

/// A file or a folder is written first as a draft beside its place, "<name>.<pid>.new", and
/// renamed into place once whole, so that a crash leaves the old one or the new one. A game killed
/// meanwhile leaves its draft behind, and the next start clears it.
namespace platform::drafts {

/// Where this process drafts `target`.
std::filesystem::path For(const std::filesystem::path& target);

/// Removes the drafts in `folder` and below it that were left by processes no longer running. A
/// running game's drafts stay, whoever it is: a second game may be writing into the same folder.
/// Returns how many were removed; failures are logged.
int ClearLeftOver(const std::filesystem::path& folder);

}  // namespace platform::drafts
