#pragma once

namespace game::scene_names {

/// Where the sign-in chain begins, for a scene opened before anybody has signed in.
inline constexpr auto kStartUp = "StartUp";
inline constexpr auto kSplash = "SceneSplash1";
inline constexpr auto kAuthentication = "AuthenticationScene";
inline constexpr auto kHome = "MainScene_NFTMode";
inline constexpr auto kTournaments = "NFT_TournamentScene";
inline constexpr auto kMatchmaking = "SceneTeamSel_MP_ScoreMode";
inline constexpr auto kOneVsOne = "OneVsOne";
inline constexpr auto kLoadingMatch = "SceneLoadingMatch";
inline constexpr auto kMatch = "GameScene";
inline constexpr auto kLoadingHome = "SceneLoadingHome";
inline constexpr auto kWorldCup = "WorldCup";

// The single-player game of old, which `--classic` opens after sign-in.
inline constexpr auto kTitleSplash = "SceneTitleSplash";
inline constexpr auto kLegacyHome = "SceneHome";
inline constexpr auto kNetPractice = "NetPracticeScene";
// The road of its quick match.
inline constexpr auto kQuickMatchSetUp = "SceneTeamSel_QuickMatch";
inline constexpr auto kStadiumSelection = "SceneStadiumSelection";
inline constexpr auto kLoadingSquad = "SceneLoadingSquad";
// Between its squads and the match: the two sides, while the match against the computer is set up.
inline constexpr auto kLoadingVersus = "SceneLoadingVersus";
// The set-up of its test series.
inline constexpr auto kTestSeriesSetUp = "SceneTeamSel_TestSeries";

}  // namespace game::scene_names
