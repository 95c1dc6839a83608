#pragma once

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

class SelectCareerUI;
class XMLGamePlayers;
struct MatchPlayer;
class SelectCareerUIHandler;

/// Fills the career selection screen from the careers set on its scene and their players in the
/// career database: each card's texts and flag, the figure's kit and stage face, and the lock of
/// a career not yet begun.
class SelectCareerCards : public Behaviour {
public:
    /// One career slot.
    struct Career {
        std::string teamType = "ODI", teamId, season, position;
        int playerId = 1, age = 18, rank = 0, stage = 1, faceVersion = 1, unlockPrice = 0;
        std::string lockDescription;
        bool locked = false, retired = false;

        REFLECT(Career, teamType, teamId, season, position, playerId, age, rank, stage, faceVersion,
                unlockPrice, lockDescription, locked, retired);
    };

    /// "id;name;age;rank;role;season:TYPE-ID:position", the form of a career's record.
    static std::string Record(int id, const MatchPlayer& player, const Career& career);
    void OnBack();

private:
    void Start() override;
    void Fill(int index, const Career& career);

    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<SelectCareerUIHandler> handler;
    std::vector<Ref<SelectCareerUI>> cards;
    std::vector<Career> careers;

    REFLECT(SelectCareerCards, xmlGamePlayers, handler, cards, careers, OnBack);
};

}  // namespace game
