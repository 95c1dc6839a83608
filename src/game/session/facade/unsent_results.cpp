/*
 * Keeps the unsent scores as one JSON list in a single file. Nothing is cached: each change reads
 * the whole list, edits it and writes it back.
 */
#include "game/session/facade/unsent_results.h"

#include <algorithm>

#include "engine/core/json_records.h"
#include "engine/core/log.h"
#include "platform/storage/data_files.h"

namespace game {

void UnsentResults::Keep(const UnsentResult& result) {
    std::vector<UnsentResult> results = All();
    // Removing before appending leaves one entry per game and moves a repeated one to the end of
    // the list.
    std::erase_if(results, [&](const UnsentResult& kept) { return kept.gameId == result.gameId; });
    results.push_back(result);
    Store(results);
}

void UnsentResults::Forget(std::string_view gameId) {
    std::vector<UnsentResult> results = All();
    // The file is rewritten only if an entry was really removed.
    if (std::erase_if(results, [&](const UnsentResult& kept) { return kept.gameId == gameId; })) {
        Store(results);
    }
}

std::vector<UnsentResult> UnsentResults::Of(std::string_view userId) {
    std::vector<UnsentResult> results = All();
    // Filters the copy in memory alone; entries of other users or without a URL or body stay in
    // the file.
    std::erase_if(results, [userId](const UnsentResult& result) {
        return result.userId != userId || result.url.empty() || result.body.empty();
    });
    return results;
}

std::vector<UnsentResult> UnsentResults::All() {
    const std::optional<std::string> text = platform::DataFiles::Read(kFileName);
    if (!text) return {};
    if (auto results = engine::json::TryRead<std::vector<UnsentResult>>(*text)) {
        return std::move(*results);
    }
    engine::log::Error("The unsent match results cannot be read");
    // Moved away before returning, so that the next `Store` does not write over it.
    platform::DataFiles::SetAside(kFileName);
    return {};
}

void UnsentResults::Store(const std::vector<UnsentResult>& results) {
    if (results.empty()) {
        platform::DataFiles::Remove(kFileName);
    } else {
        platform::DataFiles::Write(kFileName, engine::json::Write(results));
    }
}

}  // namespace game
