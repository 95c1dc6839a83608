#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// Errors that the engine caught on the game's behalf. The game goes on; tests and the driver fail.
namespace engine::errors {

void Report(std::string_view where, std::string_view what);
int Count();
/// "where: what" of the latest one.
std::string Last();
void Reset();
/// Also hands each one to `listener` (the crash reporter); an empty one removes it.
void SetListener(std::function<void(std::string_view where, std::string_view what)> listener);

/// Runs a callback; what it throws is reported, not passed on. Returns whether it went well.
template <class Callback>
bool Guard(std::string_view where, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Report(where, error.what());
        return false;
    }
}

}  // namespace engine::errors
