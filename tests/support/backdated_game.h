#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "server/store/database.h"
#include "server/store/store.h"

/// Moves a game's start back in the server's records, as if that long had gone on playing it: a
/// score can't come sooner than its match can be played. The server may be running meanwhile.
inline void BackDateGame(const std::filesystem::path& serverFolder, const std::string& gameId,
                         std::chrono::seconds ago) {
    server::Database database(serverFolder / "server.sqlite");
    server::Store store(database);
    server::Game& game = *store.FindGame(gameId);
    game.startedAt = game.startedAt.AddSeconds(-static_cast<double>(ago.count()));
    store.Commit();
}

/// The same for every game that is still under way, as a test whose games play faster than the
/// wall clock needs before their scores come.
inline void BackDateRunningGames(const std::filesystem::path& serverFolder,
                                 std::chrono::seconds ago) {
    server::Database database(serverFolder / "server.sqlite");
    server::Store store(database);
    for (server::Game* game : store.LatestGames({.size = 100})) {
        if (game->state != server::GameState::Running ||
            std::ranges::all_of(game->seats, &server::Seat::IsSettled)) {
            continue;
        }
        game->startedAt = game->startedAt.AddSeconds(-static_cast<double>(ago.count()));
    }
    store.Commit();
}
