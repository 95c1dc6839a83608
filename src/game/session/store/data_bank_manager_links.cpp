/*
 * Builds addresses from the settings and hands them to the device, which opens a browser or a mail
 * draft. Every route ends in OpenInBrowser, and if the device refuses, the player is shown the
 * address to use by hand. Routes that need the marketplace first pass MarketplaceOrNotice, which
 * explains its absence instead of opening a broken address. The settings are read anew at each
 * call, so nothing here has to be refreshed when they change.
 */
#include "game/session/store/data_bank_manager.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "game/foundation/config/scene_names.h"
#include "game/home/popups/generic_popup.h"
#include "game/session/facade/server_manager.h"
#include "game/session/records/card_replies.h"
#include "platform/device/device.h"
#include "platform/services.h"
#include "protocol/settings.h"
#include "protocol/url.h"

namespace game {
namespace {

using protocol::Settings;

/// Over whatever screen is showing, until the player closes it; a popup that it covers, such as
/// the terms whose link failed, comes back after it.
void Tell(std::string header, std::string content) {
    // Without a popup the text goes out as a toast and the header is dropped; with no server
    // manager either, nothing is shown.
    if (!GenericPopup::instance) {
        if (ServerManager::Instance) ServerManager::Instance->ShowToast(content);
        return;
    }
    GenericPopup::instance->ShowOver(
        {.Header = std::move(header), .Content = std::move(content), .YesButtonString = "OK"});
}

// The result can be ignored here because OpenInBrowser has already told the player of a failure.
void Open(std::string_view url) {
    DataBankManager::OpenInBrowser(url);
}

// Tells where the settings name no marketplace.
bool MarketplaceOrNotice() {
    if (DataBankManager::HasMarketplace()) return true;
    Tell("No marketplace", DataBankManager::NoMarketplaceText());
    return false;
}

// Joins root and page with exactly one slash where the root ends in at most one: "shop/" and
// "nft-rental" give "shop/nft-rental?from=game_app". The page must not bring a query of its own,
// since the "?" is added here.
void OpenPage(std::string_view root, std::string_view page) {
    if (root.ends_with('/')) root.remove_suffix(1);
    Open(fmt::format("{}/{}?from=game_app", root, page));
}

// The check comes first because a blank root would leave only "/nft-rental?from=game_app" to open.
void OpenMarketplacePage(std::string_view page) {
    if (MarketplaceOrNotice()) OpenPage(Settings::Current().marketplaceUrl, page);
}

/// The terms and the policy are the marketplace's where there is one, else the site's.
void OpenLegalPage(std::string_view page) {
    // No notice is needed here, since a blank marketplace address falls back to the site.
    const Settings& settings = Settings::Current();
    OpenPage(text::IsBlank(settings.marketplaceUrl) ? settings.siteUrl : settings.marketplaceUrl,
             page);
}

// The subject is encoded so that a space or "&" in it cannot break the address. The result already
// holds its "?", so a caller adds further fields with "&", as the feedback mail does with its
// body.
std::string SupportMail(std::string_view subject) {
    return fmt::format("mailto:{}?subject={}", Settings::Current().supportMail,
                       protocol::PercentEncode(subject));
}

}  // namespace

bool DataBankManager::HasMarketplace() {
    return !text::IsBlank(Settings::Current().marketplaceUrl);
}

// A guest is told where a tradeable team comes from, and a signed-in player where his is.
std::string DataBankManager::NoMarketplaceText() {
    // The manager may not exist yet when this static method is called, and that counts as a guest.
    // So does any user type other than "email".
    const bool isGuest =
        !DataBankManager::Instance() || DataBankManager::Instance()->User().usertype != "email";
    // Before the sign-in there are no settings to open yet, but the sign-in's own buttons.
    const bool signingIn = scenes::Current() == scene_names::kAuthentication;
    // Tested before the guest case, because a player at the sign-in usually counts as a guest too
    // and would be sent to settings he cannot reach.
    return signingIn
               ? "There is no marketplace in this game. A tradeable team comes with an e-mail "
                 "account: choose Register, or Login if you have one."
           : isGuest
               ? "There is no marketplace in this game. A tradeable team comes with an e-mail "
                 "account: open the settings and choose Link account. You keep all you have."
               : "There is no marketplace in this game. Your tradeable team is in your cards, "
                 "on the tradeable side.";
}

// Returns true when the device accepts the address. On false the player has already been told, so
// callers need no message of their own.
bool DataBankManager::OpenInBrowser(std::string_view url) {
    if (platform::Services::GetDevice().OpenUrl(url)) return true;
    constexpr std::string_view kMail = "mailto:";
    if (url.starts_with(kMail)) {
        // Keeps only the recipient: "mailto:help?subject=X" gives "help". Without a "?", find
        // returns npos and substr takes the whole rest.
        const std::string_view address = url.substr(kMail.size()),
                               to = address.substr(0, address.find('?'));
        Tell("No browser", fmt::format("The mail could not be opened. Write to\n{}", to));
    } else {
        Tell("No browser", fmt::format("The browser could not be opened. The page is at\n{}", url));
    }
    return false;
}

void DataBankManager::Open_InstaPage() {
    Open(Settings::Current().instagramUrl);
}
void DataBankManager::Open_TwitterPage() {
    Open(Settings::Current().twitterUrl);
}
void DataBankManager::Open_FaceBookPage() {
    Open(Settings::Current().facebookUrl);
}
void DataBankManager::Open_DiscordPage() {
    Open(Settings::Current().discordUrl);
}
void DataBankManager::Open_TC() {
    OpenLegalPage("terms-and-conditions");
}
void DataBankManager::Open_PrivacyPolicy() {
    OpenLegalPage("privacy-policy");
}
// The page is appended as it stands, with no slash trimmed or added and no "from" field, so it
// must bring whatever joins it to the marketplace address.
void DataBankManager::OpenMarketplaceHelp(std::string_view page) {
    if (MarketplaceOrNotice()) Open(Settings::Current().marketplaceUrl + std::string(page));
}

void DataBankManager::Open_MarketPlace() {
    OpenMarketplacePage("nft-marketplace");
}
void DataBankManager::Open_RentalPlace() {
    OpenMarketplacePage("nft-rental");
}

void DataBankManager::Open_MarketPlace_RandomNft() {
    // The card is tested first, so with none set the call does nothing and shows no notice either.
    // The address is the one SetRandomNFT put together.
    if (_randomNFT && MarketplaceOrNotice()) Open(_randomNFT->order.visit_url);
}

void DataBankManager::SendMailTo_Harlowen_EmailId() {
    const platform::DeviceFacts& device = platform::Services::GetDevice().facts;
    const std::string body = fmt::format(
        " ***************** \n VEK version {}\n User id: {}\n Device Model  :- {}\n OS     :- {}"
        "\n RAM           :- {}\n CPU Model     :- {}\n CPU core      :- {}\n GPU           :- {}"
        "\n ***************** \n Please Keep the above details .",
        Settings::Current().appVersion, GetMyUserId(), device.model, device.operatingSystem,
        device.memoryMegabytes, device.processorType, device.processorCount, device.graphicsDevice);
    // The body is encoded as a whole, line breaks included, and follows the subject as a second
    // field. If the mail cannot be opened, the notice cuts the address at "?", so these device
    // details are not shown in it.
    Open(SupportMail("VEK FEEDBACK") + "&body=" + protocol::PercentEncode(body));
}

void DataBankManager::SendMailTo_CalimFile() {
    Open(SupportMail("VEK FILE CLAIM"));
}

}  // namespace game
