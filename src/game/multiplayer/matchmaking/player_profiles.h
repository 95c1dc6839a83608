#pragma once

#include <string>
#include <string_view>

#include "game/session/records/player_data_container.h"
#include "protocol/room_values.h"

/// What each player publishes before a match, and how the opponent, a person or a bot, is kept
/// where the match looks for it.
namespace game::player_profiles {

void SetUpLocalPlayer(int mmr);
/// Into the session store. A record that can't be read leaves an empty one.
void SaveOpponentData(const protocol::RoomPlayer& player);
/// Into the stored settings.
void SetUpOpponentDataPf(const protocol::RoomPlayer& player);

/// Dresses the bot in the stored settings and in the session store. Its record holds its cards.
void SetUpAIOpponentPF(PlayerDataContainer bot);

// A bot's looks are drawn near the user's.
int DrawBotLevel(int userLevel);
/// One of the avatars 1 to 15, the same for the same name and never the user's own; drawn when the
/// name is empty.
int DrawBotAvatar(std::string_view name, int userAvatar);
int DrawBotRating(int userRating);
std::string DrawBotFlag(std::string_view userFlag);
std::string DrawBotJersey(std::string_view userJersey);
/// The kit that a mode deals a bot's card (a stadium card its country's, a duel's a drawn one, a
/// tournament's its grade's) may be the user's own: the two sides must be told apart, so such a
/// card of the bot's wears another, chosen by the card (`bot_kits::Instead`). The user's kit is
/// his batsman's.
std::string KitApartFromTheUsers(std::string kit, std::string_view cardId);
std::string DrawBotBat(std::string_view userBat);

}  // namespace game::player_profiles
