#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/behaviour.h"
#include "game/prelude.h"

namespace engine {
class Animator;
class Renderer;
class Texture;
}  // namespace engine

namespace game {

class Batsman;
struct MatchPlayer;

/// The batsman of an edge review: a figure of its own, dressed as the striker, that plays his
/// shot again for the review's cameras.
class UltraEdgeBatsman : public Behaviour {
public:
    /// What a side's kit looks like, by its team type.
    struct Costume {
        enum class Print { Normal, Hidden, Unchanged };
        /// Below "costumes/", such as "odi/".
        std::string folder;
        std::string texture;
        Print print = Print::Normal;
    };

    /// None for a team type without a kit of its own. The types are matched exactly.
    static std::optional<Costume> CostumeOf(std::string_view teamType, bool isLeftHand);
    /// Only "LEFT" and "Left" bat left-handed.
    static bool IsLeftHanded(const MatchPlayer& player);

    std::vector<Ref<Renderer>> skinRenderers, costumeRenderers, propsRenderers;
    std::string skinMaterialName, costumeMaterialName;
    /// Our figures have a material for each of their props, as "Helmet" and "Pads", where the
    /// older product's had one for all: each of these names takes the side's props.
    std::vector<std::string> propsMaterialNames;
    /// The body, whose first material is the face.
    OptionalRef<Renderer> skinMesh;
    /// The name and number on the back.
    OptionalRef<Renderer> JerseyName;
    OptionalRef<Renderer> bat;
    /// The ball that is bowled at him again, and its model, which spins and carries the texture.
    OptionalRef<Node> ball, ballObject;
    /// The middle of the bat, and the bone that holds the bat.
    OptionalRef<Node> hitPoint, batBone;
    bool IsLeftHand = false;

    /// The shot slowed down, for the third umpire's eyes.
    static constexpr float kSlowMotion = 0.35f;
    /// Game seconds between two showings.
    static constexpr float kPause = 0.8f;
    /// Where the ball passes the bat: the middle of its edge, or that far wide of it.
    static constexpr float kEdge = 0.5f, kWide = 1.8f;

    void SetPlayer(const MatchPlayer& player);
    void SetCostume(std::string_view teamType, std::string_view teamId);
    void SetFaceTexture(const MatchPlayer& player);
    void SetNameAndJerseyNum(const MatchPlayer& player);
    void SetLeftHandedJTextsScale() { isPrintMirrored = true; }
    void SetDefaultJTextsScale() { isPrintMirrored = false; }
    void HideJerseyNameAndNumber();
    void SetProps(const Batsman& striker);
    void SetBallTexture(const Asset<Texture>& texture);

    /// Plays the shot over and over in slow motion, each time with the ball bowled past the bat:
    /// off its edge when `edged`, else a little wide of it. A shot without a moment of contact
    /// plays without a ball.
    void ShowShot(const std::string& shot, bool edged);
    /// Where the ball passes the bat; unset while there is no ball.
    std::optional<Vec3> BallPasses() const;
    /// Seconds of the shot's clip since its start, and the one at which the ball reaches the bat.
    float ClipTime() const;
    std::optional<float> ContactTime() const;

private:
    /// The ball's way past the bat, in world space.
    struct Flight {
        Vec3 release, bounce, pass, away;
        float contact = 0;
    };

    void LateUpdate() override;
    Routine Showings(std::string shot);
    static std::optional<Flight> PlanFlight(Animator& animator, const std::string& shot,
                                            const Node& hitPoint, const Node& batBone, bool edged);

    bool isPrintMirrored = false;
    Ref<Animator> animator;
    std::string shownShot;
    std::optional<Flight> flight;
    RoutineHandle showings;

    REFLECT(UltraEdgeBatsman, skinRenderers, costumeRenderers, propsRenderers, skinMaterialName,
            costumeMaterialName, propsMaterialNames, skinMesh, JerseyName, bat, ball, ballObject,
            hitPoint, batBone);
};

}  // namespace game
