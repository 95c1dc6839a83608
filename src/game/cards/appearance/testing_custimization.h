#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "game/session/records/customization_records.h"

namespace engine {
class Animator;
namespace ui {
class Label;
}
}  // namespace engine

namespace game {

class CharacterCustomizer;
class PremiumAssetsData;

/// A bench for the looks of the cards, in a scene of its own without the session store: it reads
/// the appearance table itself and dresses its figures from the keyboard. W and Q step through the
/// premium players, E dresses from the table, R plays the test clip.
class TestingCustimization : public Behaviour {
public:
    /// The bench of the scene, if it has one; the figures ask it for their looks then.
    static inline Ref<TestingCustimization> Instance;

    std::string PlayerCustomzationFileName = "PlayerCustomization";
    std::vector<CharacterCustomizationData> allPLayerCustomizations;
    std::vector<PremiumPlayersConfigData> allPremiumPlayers;
    std::vector<Ref<CharacterCustomizer>> characterCustomizer;
    std::vector<std::string> playerIdToCheck{""};
    int currentTestId = 0;
    bool isLeftHand = false;
    int index = 0;
    /// Seconds.
    float timer = 5;
    /// Textures for the premium players, which a scene without a match has nowhere else.
    OptionalRef<PremiumAssetsData> premiumAssets;

    void LoadPlayerCustomizationDatas();
    void TestPlayerID();
    void SetUpAllCharacters(int id);
    Routine CharacterCustomzationTimer();
    void Test_UpdatePlayerId();
    std::optional<CharacterCustomizationData> GetPlayerCustomizationData(
        std::string_view playerId) const;
    std::optional<PremiumPlayersConfigData> GetPremiumPlayerCustomizationData(
        std::string_view playerId) const;
    void ChangePlayerDirection();
    /// "112" gives "BA-RK-2"; empty when the type or the grade is unknown.
    static std::string GetPlayerUniqueIdFromFormattedId(std::string_view id);
    static std::string GetPlayerTypeId(char code);
    static std::string GetPlayerGradeId(char code);

    // The keys.
    void NextPremiumPlayer();
    void PreviousPremiumPlayer();
    void PlayTestAnimation();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void DressAll(const std::string& id);
    /// Logs why not, when there is no premium record.
    bool HasPremiumPlayers() const;

    OptionalRef<Animator> batsManAnim;
    std::string animName;
    OptionalRef<Node> Player;
    /// Says whose looks the figures wear.
    OptionalRef<ui::Label> dressedText;

    REFLECT(TestingCustimization, PlayerCustomzationFileName, allPremiumPlayers,
            characterCustomizer, playerIdToCheck, isLeftHand, timer, premiumAssets, batsManAnim,
            animName, Player, dressedText, CharacterCustomzationTimer, Test_UpdatePlayerId,
            ChangePlayerDirection, NextPremiumPlayer, PreviousPremiumPlayer, PlayTestAnimation,
            SetUpAllCharacters);
};

}  // namespace game
