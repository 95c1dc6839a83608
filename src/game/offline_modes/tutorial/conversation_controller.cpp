#include "game/offline_modes/tutorial/conversation_controller.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/batting/input/batting_joystick_pad.h"
#include "game/cards/card_tutorial_cues.h"
#include "game/foundation/config/game_data.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/home_tutorial_cues.h"
#include "game/home/screen/economy_side.h"
#include "game/match/director/match_manager.h"
#include "game/offline_modes/tutorial/checkpoints.h"
#include "game/offline_modes/tutorial/ftue_text.h"

namespace game {
namespace {

using CheckPoint = ConversionCheckPoint;
using enum TutorialManager::Advance;
using enum CharacterTutorial::Height;

constexpr auto kOnLeft = CharacterTutorial::CharacterSide::Left;
constexpr auto kOnRight = CharacterTutorial::CharacterSide::Right;
constexpr float kLessonTimeScale = 0.01f;
constexpr float kPanelSeconds = 0.25f;

void Press(const Ref<Node>& button) {
    if (button) button->Get<ui::Button>()->onClick.Raise();
}

}  // namespace

REGISTER(ConversationController);

void ConversationController::EnableTutorial(bool value) {
    if (value) EconomySide::Set(false);
    Set(CheckPoint::IsTutorialEnabled, value);
    for (const CheckPoint step :
         {CheckPoint::WelcomeMainScreen, CheckPoint::MatchMakingFirstTime, CheckPoint::KitBagOpen,
          CheckPoint::OpenByGems, CheckPoint::HelpContent}) {
        Set(step, !value);
    }
}

void ConversationController::Awake() {
    const auto close = [this] { _manager->Close(); };
    HomeTutorialCues::HiUserDialogue.Add(this, &ConversationController::HiUserDialogue);
    CardTutorialCues::MyTeamSelection.Add(this, &ConversationController::MyTeamSelection);
    HomeTutorialCues::TournamentSelection.Add(this, &ConversationController::TournamentSelection);
    HomeTutorialCues::StadiumEntered.Add(this, close);
    MatchManager::OnControlsToTeach.Add(this, [this](const MatchManager::TaughtControls& controls) {
        GameSceneSelection(controls.direction, controls.loft, controls.stroke, controls.doubleRuns);
    });
    HomeTutorialCues::ClickHome.Add(this, &ConversationController::ClickHome);
    HomeTutorialCues::TurnOnTutorialBeforeKitBag.Add(
        this, &ConversationController::TurnOnTutorialBeforeKitBag);
    CardTutorialCues::TurnOffTutorialBeforeKitBag.Add(this, close);
    CardTutorialCues::OpenKitBag.Add(this, &ConversationController::OpenKitBag);
    CardTutorialCues::UnlockKitbag.Add(this, &ConversationController::UnlockKitbag);
    CardTutorialCues::SkipByGems.Add(this, &ConversationController::SkipByGems);
    CardTutorialCues::PayByGem.Add(this, &ConversationController::PayByGem);
    HomeTutorialCues::ExploreHelp.Add(this, &ConversationController::ExploreHelp);

    // A lost connection can end a lesson's screen; its overlay must not cover the login.
    scenes::Loaded().Add(this, [this](const std::string& scene, scenes::Mode) {
        if (scene != scene_names::kAuthentication || !_manager->IsTutorialRunning()) return;
        _manager->Close();
        Time::SetScale(GameData::DEFAULT_TIME_SCALE);
    });
}

void ConversationController::Teach(std::vector<TutorialManager::Page> pages, Action done) {
    if (!IsSet(CheckPoint::IsTutorialEnabled)) return EnableTutorial(false);
    if (pages.empty()) return done ? done() : void();
    _manager->Show(pages.front(), [this, rest = std::vector(pages.begin() + 1, pages.end()), done] {
        Teach(rest, done);
    });
}

void ConversationController::SkipButtonClicked() {
    _manager->Close();
    Set(CheckPoint::TutorialSkipped);
    EnableTutorial(false);
    Time::SetScale(GameData::DEFAULT_TIME_SCALE);
}

void ConversationController::HiUserDialogue(Ref<Node> button) {
    Teach({{{FtueText::HiUserText, kOnRight, Upper}},
           {{FtueText::ClickHereText}, {button}, ArrowType::Left, TapTarget, 0.5f}},
          [button] { Press(button); });
}

void ConversationController::MyTeamSelection(const Nodes& myTeam, Ref<Node> button) {
    Teach({{{FtueText::CheckOutMyTeam, kOnRight, Lower}, myTeam, ArrowType::None, TapAnywhere, 1},
           {{FtueText::BatsmanAndBowler, kOnRight, Lower}},
           {{FtueText::LetsPlay}, {button}, ArrowType::Left, TapTarget}},
          [button] { Press(button); });
}

// The whole card answers, and the hand points at its button: beside the card's middle it would
// stand over the next card's name.
void ConversationController::TournamentSelection(Ref<Node> tournament, const Action& enterClicked) {
    Teach({{{FtueText::TournamentSelect, kOnRight},
            {tournament},
            ArrowType::Right,
            TapTarget,
            kPanelSeconds,
            tournament ? tournament->Find("Enter") : nullptr}},
          enterClicked);
}

void ConversationController::GameSceneSelection(Ref<Node> direction, Ref<Node> loftButton,
                                                Ref<Node> strokeButton, Ref<Node> twoXButton) {
    if (!IsSet(CheckPoint::IsTutorialEnabled)) return EnableTutorial(false);
    if (std::exchange(_isGameTutorialsStarted, true)) return;
    FindByType<BattingJoystickPad>(Inactive::Include)->DisableAllHighlighter();
    Time::SetScale(kLessonTimeScale);
    Teach({{{FtueText::Direction, kOnRight}, {direction}, ArrowType::Right},
           {{FtueText::LoftButton}, {loftButton}},
           {{FtueText::StrokeButton}, {strokeButton}},
           {{FtueText::TwoXButton}, {twoXButton}}},
          [] { Time::SetScale(GameData::DEFAULT_TIME_SCALE); });
}

// On the right, clear of the two sides' scores, which the result screen shows on the left; at the
// foot he stands partly past his corner and his box beside the home button, over the other
// buttons, which wait under the overlay, so that nothing the match won is covered at any shape.
// A page with a picture of him has no room in its corner for the whole of him: he stands in the
// picture, and his box alone at the foot.
void ConversationController::ClickHome(Ref<Node> homeButton, Ref<Node> coachPicture) {
    Teach({{{FtueText::GoHome, kOnRight, Foot, coachPicture},
            {homeButton},
            ArrowType::None,
            TapTarget}},
          [homeButton] { Press(homeButton); });
}

void ConversationController::TurnOnTutorialBeforeKitBag() {
    Teach({}, [this] { _manager->Hold(); });
}

// The hand points down at the bag, for beside it stand the other slots.
void ConversationController::OpenKitBag(Ref<Node> kitBag, const Action& onclick) {
    Teach({{{FtueText::KitBagDetails}}, {{}, {kitBag}, ArrowType::Top, TapTarget}}, onclick);
}

// The hand points up at the button from below: on its left stands the bag's name, on its right
// the payment with gems, and above it what it costs.
void ConversationController::UnlockKitbag(Ref<Node> unlockButton) {
    Teach({{{FtueText::UnlockKitbag, kOnLeft, Foot},
            {unlockButton},
            ArrowType::Bottom,
            TapTarget,
            kPanelSeconds}},
          [unlockButton] {
              Set(CheckPoint::KitBagOpen);
              Press(unlockButton);
          });
}

// The timer runs: he says so, and where to look for it, before the lesson on gems. The hand
// points down at the bag, as on the first page of the bag, and the coach stands clear of it.
void ConversationController::SkipByGems(Ref<Node> slot, const Action& onclick) {
    Teach({{{FtueText::TimerStarted, kOnRight}, {slot}, ArrowType::Top, TapTarget, kPanelSeconds}},
          onclick);
}

// Never a payment that the wallet can't make: without the gems he only tells of them, and the
// tutorial goes on.
void ConversationController::PayByGem(Ref<Node> payButton, bool canPay, const Action& otherwise) {
    if (!canPay) {
        return Teach({{{FtueText::SkipByGemsLater, kOnLeft, Foot}}}, [otherwise] {
            Set(CheckPoint::OpenByGems);
            if (otherwise) otherwise();
        });
    }
    Teach({{{FtueText::SkipByGems, kOnLeft, Foot},
            {payButton},
            ArrowType::Left,
            TapTarget,
            kPanelSeconds}},
          [payButton] {
              Set(CheckPoint::OpenByGems);
              Press(payButton);
          });
}

void ConversationController::ExploreHelp(const Nodes& buttons) {
    // On the right, where he does not stand in front of the buttons that he talks about.
    Teach({{{FtueText::CheckoutOtherFeatures, kOnRight},
            {buttons.at(0), buttons.at(1), buttons.at(2)}},
           {{FtueText::CheckoutLeaderboard, kOnRight}, {buttons.at(3)}, ArrowType::Right},
           // From below: beside it in the top bar stand the inbox and the settings.
           {{FtueText::HelpSection}, {buttons.at(4)}, ArrowType::Bottom}},
          [] { EnableTutorial(false); });
}

}  // namespace game
