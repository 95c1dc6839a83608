#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/players/match_player.h"
#include "game/match/score/score.h"
#include "game/prelude.h"
#include "game/presentation/cutscenes/cut_scene_stage.h"

namespace engine {
class Animator;
class Renderer;
struct Material;
namespace ui {
class Group;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace game {

class Ball;
class BattingController;
class BowlingController;
class CameraManager;
class CommentryManager;
class Fielder;
class FielderController;
class MatchManager;
class XMLGamePlayers;

/// The end of a match on a stage at the middle: the player of the match takes his award, a final's
/// winners lift the cup, ride a lap on a bike and celebrate in the dressing room; and a debutant
/// is handed his cap. Nothing in a live match starts it. It borrows the sides, the umpires, the
/// stumps and the cameras for its length only, and gives them all back before its callback.
class PresentationCeremonyCutScene : public Behaviour {
public:
    using PLAYERS_EXIT_FINISH_CALLBACK = std::function<void()>;

    static constexpr float MOM_AWARD_SHOW_TIME = 14.0f, CUP_CELEBRATION_SHOW_TIME = 15.0f,
                           CUP_CELEBRATION_LIFT_PLAYER_SHOW_TIME = 5.0f,
                           DRESSING_ROOM_HAPPY_SHOW_TIME = 5.0f, BIKE_CELEB_SHOW_TIME = 4.0f,
                           DEBUT_CAP_PRESENTATION_SHOW_TIME = 7.5f;
    /// The award of a street, school or club side outside a final.
    static constexpr float SHORT_AWARD_SHOW_TIME = 5.0f;
    /// Where the dressing room's set is put.
    static constexpr Vec3 kDressingRoomPlace{1338, 42.5f, 4};

    /// In a career match that is not a final, it shows only the career batsman's own award after
    /// a win, and otherwise calls back at once.
    void StartPresentationCeremony(const MatchTeam& winningTeam, const MatchPlayer& manOfTheMatch,
                                   const Score::BatsmanScore& topScorer, bool isTournamentFinal,
                                   PLAYERS_EXIT_FINISH_CALLBACK callback);
    void StartCapPresentationCeremony(const MatchTeam& myTeam,
                                      PLAYERS_EXIT_FINISH_CALLBACK callback);

    /// Dresses the side as its figures are dressed, and the stage's player in the same kit: the
    /// cap and the hat are dyed with it.
    void SetCostume(const MatchTeam& side);
    /// The other side of the match than the winners, if the player played for it; else none, and
    /// he played for the winners.
    const MatchTeam* LosersOf(const MatchPlayer& player, const MatchTeam& winners) const;
    /// His face, and a hat for a captain or a cap for anyone else.
    void SetFaceTexture(const MatchPlayer& player);
    /// His name and innings, and the flag of the side he played for.
    void SetPlayerInfo(const MatchPlayer& player, const MatchTeam& side,
                       const Score::BatsmanScore& topScorer);

    Routine PresentationCeremony_SceneCouroutine(PLAYERS_EXIT_FINISH_CALLBACK callback,
                                                 MatchTeam winningTeam, bool isTournamentFinal);
    Routine CapPresentationCeremony_SceneCouroutine(PLAYERS_EXIT_FINISH_CALLBACK callback,
                                                    MatchTeam myTeam);

    bool IsShowing() const { return borrowed.isTaken; }
    /// The stage made by the last start, while the ceremony runs.
    Ref<Node> Stage() const { return stageCopy; }
    Ref<Node> Bike() const { return bikeCopy; }
    Ref<Node> DressingRoom() const { return dressingRoomCopy; }

    static Vec3 GroundLocation(Vec3 point) { return CutSceneStage::GroundLocation(point); }

private:
    /// One fielder as the ceremony found him.
    struct FielderAsFound {
        Ref<Fielder> fielder;
        Vec3 position, scale;
        Quat rotation;
        std::string name, state;
        MatchPlayer profile;
        std::vector<std::pair<Ref<Renderer>, std::vector<Asset<Material>>>> materials;
    };
    /// What the ceremony changes of the match, and gives back.
    struct Borrowed {
        std::vector<std::pair<Ref<Node>, bool>> shown;
        std::vector<FielderAsFound> fielders;
        bool isTaken = false;
    };

    void ParkTheBall();
    /// Notes the match as it is, once, and wakes the ceremony.
    void Borrow();
    /// Puts the match back as it was noted, and takes the ceremony's sets away.
    void GiveBack();
    void Finish(const PLAYERS_EXIT_FINISH_CALLBACK& callback);
    void TakeStageParts(const Ref<Node>& stage);
    void PlayCamera(const std::vector<std::string>& moves);
    void ShowBattingSideAndOfficials(bool show);
    Ref<Node> LoadCup(int matchFormat, std::string_view careerMatchType) const;
    void SetUpDressingRoom();
    /// Dresses the side's figures, unless they already wear its kit: a side whose records bring
    /// none is dressed at random, and the player of the match must stay in its kit.
    void DressSide(const MatchTeam& side);

    Ref<Ball> ball;
    Ref<XMLGamePlayers> xmlGamePlayers;
    Ref<MatchManager> matchManager;
    Ref<FielderController> fielderController;
    Ref<BattingController> battingController;
    Ref<BowlingController> bowlingController;
    OptionalRef<CommentryManager> commentryManager;
    /// The umpires, and both sets of the match's stumps.
    std::vector<Ref<Node>> Umpires, Stumps;
    Ref<Node> ScenePresentationCeremony;
    Ref<CameraManager> CamManager;
    Ref<Animator> camAnim;
    std::vector<std::string> camAnimStr, liftPlayerCupCelebCamAnimStr, cubCelebAnimStr,
        dressingRoomHappyCeleb, capPresentationCeleb, bikeCeleb;
    std::string bikeAnimationStr = "_fielder_my_career_bike_celebration_04celebration_04";
    Ref<Node> prefabPresentationStage, prefabDressingRoom, bikePrefab;
    Asset<Material> matDressingRoomTheme;
    Ref<Node> fireworks;
    Ref<ui::Group> PanelMoMInfo;
    Ref<ui::Label> txtPlayerName, txtPlayerScore;
    Ref<ui::Image> imgPlayerTeamFlag;

    /// The cup loaded by the ceremony, kept for the dressing room.
    Ref<Node> Cup;
    // Taken from the stage made at each start.
    std::vector<Ref<Renderer>> costumeRenderers, propsRenderers;
    std::string costumeMaterialName, propsMaterialName;
    OptionalRef<Renderer> skinMesh;
    OptionalRef<Node> playerCap, playerHat;

    RoutineHandle presentationSceneCoroutine, capPresentationSceneCoroutine;
    Ref<Node> stageCopy, bikeCopy, dressingRoomCopy;
    /// The id of the side that the fielders wear the kit of, since the ceremony dressed them.
    std::string dressedSide;
    /// The jersey that each side was first dressed in, by its id, for its later appearances.
    std::map<std::string, std::string, std::less<>> sideKits;
    CutSceneStage stage;
    Borrowed borrowed;

    REFLECT(PresentationCeremonyCutScene, ball, xmlGamePlayers, matchManager, fielderController,
            battingController, bowlingController, commentryManager, Umpires, Stumps,
            ScenePresentationCeremony, CamManager, camAnim, camAnimStr,
            liftPlayerCupCelebCamAnimStr, cubCelebAnimStr, dressingRoomHappyCeleb,
            capPresentationCeleb, bikeCeleb, bikeAnimationStr, prefabPresentationStage,
            prefabDressingRoom, bikePrefab, matDressingRoomTheme, fireworks, PanelMoMInfo,
            txtPlayerName, txtPlayerScore, imgPlayerTeamFlag);
};

}  // namespace game
