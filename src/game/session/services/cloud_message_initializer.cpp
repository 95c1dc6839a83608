/*
 * Keeps a push token for the device, beginning with a made-up one if need be and replacing it once
 * the services deliver a real one. Awake comes first; OnServicesChecked then subscribes to tokens
 * and messages and requests a token through TakeToken.
 */
#include "game/session/services/cloud_message_initializer.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/session/services/platform_service_manager.h"
#include "platform/device/app_services.h"
#include "platform/services.h"

namespace game {
namespace {

constexpr size_t kShortestToken = 11;

}  // namespace

REGISTER(CloudMessageInitializer);

void CloudMessageInitializer::Awake() {
    // Keeps a token that is already long enough; otherwise puts in a placeholder, so _token has a
    // value even if the services never become available.
    TakeToken(_token);
    PlatformServiceManager::OnCheckDendenciesComplete.Add(
        this, &CloudMessageInitializer::OnServicesChecked);
}

void CloudMessageInitializer::OnServicesChecked(int status) {
    if (status != platform::AppServices::kAvailable) return;
    platform::AppServices& services = platform::Services::App();
    services.pushTokenReceived.Add(this, [](const std::string& token) {
        if (!token.empty()) _token = token;
    });
    services.pushMessageReceived.Add(
        this, [](const std::string& sender) { log::Info("Push message from {}", sender); });
    services.RequestPushToken(TakeToken);
}

void CloudMessageInitializer::TakeToken(const std::string& token) {
    // Ten characters or fewer, as with an empty answer, give a text such as DEVICE_TOKEN_4321.
    _token = token.size() >= kShortestToken
                 ? token
                 : fmt::format("DEVICE_TOKEN_{}", Random().Range(1111, 9999));
    // Only the length is logged, which keeps the token itself out of the log.
    log::Info("Push token length: {}", _token.size());
}

}  // namespace game
