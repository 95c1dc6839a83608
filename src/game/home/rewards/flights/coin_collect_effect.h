#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace game {

/// A pool of coins that pop up round a place and fly off one after another.
class CoinCollectEffect : public Behaviour {
public:
    void PlayCoinCollect(int posIndex);
    void GenerateCoins();
    void DisbaleAllCoins();

private:
    void Start() override { GenerateCoins(); }

    Ref<Node> _endpoint, coin;
    int CoinstoGenerate = 10;
    float _rangeVal = 100;
    std::vector<Ref<Node>> PosIndex;
    std::vector<Ref<Node>> coinArray;

    REFLECT(CoinCollectEffect, _endpoint, coin, CoinstoGenerate, _rangeVal, PosIndex,
            PlayCoinCollect, DisbaleAllCoins);
};

}  // namespace game
