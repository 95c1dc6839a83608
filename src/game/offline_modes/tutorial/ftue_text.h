/*
 * Holds the coach's lines as compile-time views of string literals, which live as long as the
 * program, so a view can be kept or copied without owning the text. Each `\n` is a line break set
 * by hand; a longer wording needs its breaks placed anew.
 */
#pragma once

#include <string_view>

/// What the tutorial's coach says.
namespace game::FtueText {

using Line = std::string_view;

// The view's length comes from the literal at compile time, and the break counts as one character
// of it.
constexpr Line HiUserText =
    "Welcome to the cricket card game.\nGet ready for an immersive experience!";
constexpr Line ClickHereText =
    "To get started,\nassemble your squad for the match\nby clicking on 'My Team'";
constexpr Line CheckOutMyTeam =
    "You have four slots to fill\none for a batsman, and three for bowlers.";
constexpr Line BatsmanAndBowler = "Great! Now that your squad is set,\nyou're all ready to go.";
constexpr Line LetsPlay = "Let's jump right into the game!\nGet ready for an exciting match.";
// The two literals join into one with nothing put between them, so the space after "and" has to
// stay or the words would read "andentry fee".
constexpr Line TournamentSelect =
    "Select the stadium\nwhere you want to play.\nEach stadium has a\ndifferent prize pool and "
    "entry fee.";
constexpr Line Direction =
    "Now, let's use the direction wheel\nto choose the shot direction that suits you.";
constexpr Line LoftButton =
    "Time your shots perfectly!\nUse the loft button\nfor aggressive shots\nthat can score big.";
constexpr Line StrokeButton = "If you need to play\na defensive shot,\nsimply click here.";
constexpr Line TwoXButton = "The 2x button doubles the runs\nyou score on a specific ball.";
constexpr Line GoHome = "Now, click here to return to the home\nwhenever you're ready.";
constexpr Line KitBagDetails =
    "As a winner,\nyou receive a kit bag filled with new cards\nand upgrades for your existing "
    "cards.";
constexpr Line UnlockKitbag =
    "Press the kit bag to open it\nand unlock your well-deserved rewards.";
constexpr Line TimerStarted = "Your kit bag is unlocking.\nTap it to see the time left.";
constexpr Line SkipByGems = "You can skip the timer\nto unlock the kit bag using gems";
/// In place of the one above, for a newcomer whose gems do not reach the price. The next lesson
/// tells him where gems are earned.
constexpr Line SkipByGemsLater = "Gems can skip the timer, once you have them.";
// Here the join falls just after a break: the last line begins with "to " from the first literal
// and runs on with "earn" from the second.
constexpr Line CheckoutOtherFeatures =
    "Make sure to claim your daily rewards,\ncomplete missions, and spin the wheel everyday\nto "
    "earn additional gems, coins, and even 2x cards!";
constexpr Line CheckoutLeaderboard = "Check out Weekly Leaderboard";
constexpr Line HelpSection =
    "If you need more detailed tutorial videos,\nSimply click on the 'Help' section\nfor "
    "comprehensive guidance.";

}  // namespace game::FtueText
