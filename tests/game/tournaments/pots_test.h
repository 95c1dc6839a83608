#pragma once

#include "engine/core/clock.h"
#include "game/home/home_test.h"
#include "game/home/screen/economy_side.h"
#include "game/tournaments/lobby/tournament_card.h"
#include "game/tournaments/lobby/tournament_ui_manager.h"
#include "game/tournaments/lobby/tournaments_panel.h"
#include "server/rules/pot.h"
#include "server/store/store.h"

namespace game {

/// A member on the tournament list, with the server's store at hand.
class PotsTest : public HomeTest {
protected:
    void SetUp() override {
        options.game.newcomerMatches = 2;  // Before the launch: no tutorial.
        // Pots roll over at midnight, so the tests run at noon.
        Game();
        Time::SetUtc(Time::Utc().Date().AddHours(12));
        SignUp();
        EconomySide::Set(true);
        OpenLobby();
    }

    void OpenLobby() { Drive("scene NFT_TournamentScene\nwait 0.5\nwait control Choice/Join"); }
    static TournamentUIManager& Lobby() { return *TournamentUIManager::Instance; }

    /// Chooses the first pot of that name on the list.
    static Tournament Choose(std::string_view name) {
        for (const auto& card : The<TournamentsPanel>()->Cards()) {
            if (card->Pot().name != name) continue;
            card->OnClick_Select();
            return card->Pot();
        }
        throw std::runtime_error("no such pot is listed");
    }

    void OpenDetails(const Tournament& pot) {
        Store().EncryptSessionTournamentData(pot);
        Lobby().ShowTournamentDetailsPanel(pot);
        RunFor(2);
    }

    void ChangeServer(const std::function<void(server::Store&)>& change) {
        server::Database database(Game().DataFolder() / "server" / "server.sqlite");
        server::Store store(database);
        change(store);
        store.Commit();
    }

    /// Puts that many players on a board, the user among them at `ownRank` unless that is 0.
    void Crowd(const std::string& boardId, int players, int ownRank, std::string name = "Rival") {
        ChangeServer([&](server::Store& store) {
            const server::Board board{.id = boardId, .end = Time::Utc().AddDays(365)};
            for (int rank = 1; rank <= players; ++rank) {
                const std::string id =
                    rank == ownRank ? Store().GetMyUserId() : fmt::format("rival-{}", rank);
                if (!store.FindAccount(id)) {
                    server::Account rival{.id = id};
                    rival.nickName = fmt::format("{} {}", name, rank);
                    rival.avatar = rank % 20;
                    store.AddAccount(rival);
                }
                store.SaveStanding(board,
                                   {.userId = id, .points = 1000 - rank, .matches = 3, .wins = 2},
                                   Time::Utc());
            }
        });
    }

    /// The label of that name in each shown row of a list.
    static std::vector<std::string> Column(std::string_view list, std::string_view label) {
        std::vector<std::string> texts;
        for (const Ref<Node>& row : At(list)->Children()) {
            if (row->ActiveInHierarchy())
                texts.push_back(row->Find(label)->Get<ui::Label>()->Text());
        }
        return texts;
    }

    void ScrollDown() {
        Drive("drag 900 540 900 240 0.15\nwait 1\ndrag 900 540 900 240 0.15\nwait 3");
    }

    /// As the server has it now.
    int Tokens() {
        int tokens = 0;
        ChangeServer([&](server::Store& store) {
            tokens = store.FindAccount(Store().GetMyUserId())->points;
        });
        return tokens;
    }
};

}  // namespace game
