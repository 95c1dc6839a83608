/*
 * Plays a burst of pooled coins that pop up around a chosen place and fly to one end point. The
 * pool is built once and reused: each burst first stops and hides the coins, then places and
 * animates them, and finally schedules the hiding.
 */
#include "game/home/rewards/flights/coin_collect_effect.h"

#include "engine/core/random.h"
#include "engine/scene/objects.h"
#include "engine/tween/tween.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

REGISTER(CoinCollectEffect);

void CoinCollectEffect::GenerateCoins() {
    for (const Ref<Node>& old : std::exchange(coinArray, {})) Destroy(old);
    for (int i = 0; i < CoinstoGenerate; ++i) {
        coinArray.push_back(Instantiate(coin, node->Parent()));
        coinArray.back()->SetActive(false);
    }
}

void CoinCollectEffect::PlayCoinCollect(int posIndex) {
    if (coinArray.empty()) GenerateCoins();
    DisbaleAllCoins();
    const auto scatter = [this] { return Random().Range(-_rangeVal, _rangeVal); };
    // Grows by 0.075 to 0.125 s per coin, so the coins leave one by one. The first waits at least
    // 0.175 s, which lets its 0.15 s pop finish before it shrinks.
    float delay = 0.1f;
    for (const Ref<Node>& flyer : coinArray) {
        flyer->SetLocalScale(Vec3(0));
        flyer->SetPosition(PosIndex.at(posIndex)->Position() + Vec3{scatter(), scatter(), 0});
        flyer->SetActive(true);
        tween::Scale(flyer, 1.0f, 0.15f).Ease(Ease::Linear);
        delay += Random().Range(0.075f, 0.125f);
        tween::Move(flyer, _endpoint->Position(), kFlightSeconds).Ease(Ease::Linear).Delay(delay);
        tween::Scale(flyer, 0.25f, kFlightSeconds).Ease(Ease::Linear).Delay(delay);
    }
    // `delay` now belongs to the last coin, so all have landed by then.
    Invoke("DisbaleAllCoins", delay + kFlightSeconds + 0.1f);
}

void CoinCollectEffect::DisbaleAllCoins() {
    // Drops the hiding still due from an earlier burst, which would otherwise cut a new one short.
    CancelInvoke();
    for (const Ref<Node>& flyer : coinArray) {
        tween::Kill(flyer);
        flyer->SetActive(false);
    }
}

}  // namespace game
