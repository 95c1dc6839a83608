/*
 * Declares a static logger whose overloads choose the markup: colour, size, both, or a leading
 * emoji.
 */
#pragma once

#include <string_view>

namespace game {

/// Log lines with markup for colour and size.
class ShowLog {
public:
    // The values index the tables in Get_Color and Get_Emoji, so their order must match; Black
    // comes last because it has no table entry.
    enum class LogColor { White, Red, Yellow, Green, Blue, Black };
    enum class Emoji { Error, Wrong, Success };

    static void Log(std::string_view msg);
    static void Log(std::string_view msg, LogColor color);
    static void Log(std::string_view msg, int fontSize);
    static void Log(std::string_view msg, int fontSize, LogColor color);
    static void Log(std::string_view msg, Emoji emoji);
    static std::string_view Get_Color(LogColor color);
    static std::string_view Get_Emoji(Emoji emoji);
};

using LogColor = ShowLog::LogColor;

}  // namespace game
