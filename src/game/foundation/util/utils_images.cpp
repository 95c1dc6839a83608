/*
 * Stores, loads and deletes pictures as PNG files under a key, and downloads others over HTTP. The
 * three storage methods get their path from `ImageFile`, so a refused key stops them before they
 * reach a file. Both downloads wait in `Fetch` without blocking and end in null if the request
 * fails or the body is no picture; neither saves its result. Sponsor art takes another route,
 * through `SpriteDownloadManager`.
 */
#include "game/foundation/util/utils.h"

#include "engine/render/texture.h"
#include "game/foundation/assets/sprite_download_manager.h"
#include "game/foundation/util/show_log.h"
#include "game/tournaments/records/tournament.h"
#include "platform/http/http_client.h"
#include "platform/services.h"
#include "platform/storage/data_files.h"

namespace game {
namespace {

using platform::DataFiles;

/// None for a key that could reach outside the folder; some keys come from the server.
std::optional<std::string> ImageFile(std::string_view key) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the literal's full length, so the zero byte is searched for as well;
    // as a plain C string it would end before that byte.
    if (key.find_first_of("/\\\0"sv) == std::string_view::npos)
        return fmt::format("DownloadedImages/{}.png", key);
    log::Error("[Dynamic Image] : refused a key that is not a plain name");
    return std::nullopt;
}

Task<platform::HttpResponse> Fetch(std::string url) {
    const auto transfer = platform::Services::Http().Send({.url = std::move(url)});
    // The lambda may hold `transfer` by reference, because the suspended coroutine keeps its
    // locals alive until the wait is over.
    co_await Until([&] { return transfer->done; });
    co_return std::move(transfer->response);
}

}  // namespace

void Utils::DownloadSponsorShipArt(const Tournament& tournament) {
    if (!tournament.is_sponsorship) return;
    // Tested before the dereference below: a pot can be flagged as sponsored and still have no
    // details.
    if (!tournament.pot_sponsorship) {
        ShowLog::Log("we don't have sponsorship url data's", 15, LogColor::Red);
        return;
    }
    const SponsershipDetails& art = *tournament.pot_sponsorship;
    const std::pair<const char*, std::string> slots[] = {
        {"adboard1", art.adboard1},   {"adboard2", art.adboard2},
        {"groundAd1", art.groundAd1}, {"groundAd2", art.groundAd2},
        {"stumps", art.stumps},       {"boundaryRope", art.boundaryRope},
        {"led1", art.led1},           {"led2", art.led2}};
    // The key is the pot's id followed by the slot, so id "42" gives "42led1", and the same slot
    // of another pot gets a different key.
    for (const auto& [slot, url] : slots)
        SpriteDownloadManager::Instance->DownloadImage(url, tournament._id + slot);
}

void Utils::SaveImage(const Texture& texture, std::string_view key) {
    const std::optional<std::string> file = ImageFile(key);
    // A refused key ends here before the picture is encoded, and a failed write leaves out the
    // success messages.
    if (!file || !DataFiles::Write(*file, texture.EncodePng())) return;
    log::Info("Image Saved {}", DataFiles::Path(*file).string());
    log::Info("[Dynamic Image] :{} Sprite downloaded and saved locally", key);
}

std::shared_ptr<Texture> Utils::GetImage(std::string_view key) {
    const std::optional<std::string> file = ImageFile(key);
    const std::optional<std::string> bytes = file ? DataFiles::Read(*file) : std::nullopt;
    // A refused key, a file that can't be read and bytes that are no picture all give null, so the
    // caller can't tell them apart.
    std::shared_ptr<Texture> texture = bytes ? Texture::FromBytes(*bytes) : nullptr;
    if (texture) log::Info("[Dynamic Image] :{} Sprite Loaded from local folder", key);
    return texture;
}

void Utils::DeleteImage(std::string_view key) {
    const std::optional<std::string> file = ImageFile(key);
    // `ImageFile` has already logged a refused key, so only a successful removal is reported here.
    if (file && DataFiles::Remove(*file)) log::Info("[Dynamic Image] : {} sprite deleted ", key);
}

Task<std::shared_ptr<Texture>> Utils::DownloadTexture2DImage(std::string url) {
    // With no address there is nothing to ask for, so the result is null without a request.
    if (url.empty()) co_return nullptr;
    const platform::HttpResponse response = co_await Fetch(std::move(url));
    co_return response.Ok() ? Texture::FromBytes(response.body) : nullptr;
}

Task<std::shared_ptr<Texture>> Utils::DownloadImageAsync(std::string url) {
    const platform::HttpResponse response = co_await Fetch(std::move(url));
    std::shared_ptr<Texture> texture = response.Ok() ? Texture::FromBytes(response.body) : nullptr;
    // Null has two causes, which the message separates: a good reply whose body did not decode, or
    // a request that failed and names its own problem.
    if (!texture)
        log::Error("Failed to download image: {}",
                   response.Ok() ? "not a picture" : response.Problem());
    co_return texture;
}

}  // namespace game
