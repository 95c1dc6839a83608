/*
 * Fetches pictures and keeps them in memory by id. Card, tournament and sponsor requests put in an
 * unset entry before the download starts, so that a second request finds it and starts no other;
 * the fetch later fills that entry or removes it. Seasonal pictures are also stored on the device,
 * and a stored date decides whether those copies may serve again.
 */
#include "game/foundation/assets/sprite_download_manager.h"

#include <algorithm>

#include "game/foundation/util/utils.h"
#include "platform/storage/prefs.h"

namespace game {
namespace {

// The caller who starts the download counts too: with two waiting, a third is dropped.
constexpr size_t kMostWaiting = 2;
constexpr size_t kMostTournamentImages = 21;

// The iterator holds only until the list changes, which is why FetchInto searches again after its
// wait.
auto FindImage(auto& list, const std::string& id) {
    return std::ranges::find_if(list, [&](const auto& image) { return image.orva_Id == id; });
}

}  // namespace

REGISTER(SpriteDownloadManager);

void SpriteDownloadManager::Get_Player_Sprite(const std::string& url, SpriteCallback onComplete,
                                              const std::string& orvaId, bool canUseCompress) {
    // An empty address stays empty instead of becoming a bare suffix. The entry is keyed by id
    // alone, so the size that was asked for first also serves later callers.
    Request(m_PlayerCardImages, canUseCompress && !url.empty() ? url + compress_Size : url, orvaId,
            std::move(onComplete));
}

void SpriteDownloadManager::Get_Bat_Sprite(const std::string& url, SpriteCallback onComplete,
                                           const std::string& orvaId) {
    Request(m_BatCardImage, url, orvaId, std::move(onComplete));
}

void SpriteDownloadManager::Get_Shot_Sprite(const std::string& url, SpriteCallback onComplete,
                                            const std::string& orvaId) {
    Request(m_shotCardImage, url, orvaId, std::move(onComplete));
}

void SpriteDownloadManager::Download_Tournament_Sprite(const std::string& url,
                                                       const std::string& id,
                                                       SpriteCallback onComplete) {
    Request(m_TournamentImage, url, id, std::move(onComplete));
}

void SpriteDownloadManager::ClearData() {
    // Tournament and sponsor pictures stay. A fetch that is still running finds its entry gone and
    // keeps nothing, unless the same id has been requested again: then it fills the new entry.
    for (ImageList* list : {&m_PlayerCardImages, &m_BatCardImage, &m_shotCardImage}) list->clear();
}

void SpriteDownloadManager::Request(ImageList& list, const std::string& url, const std::string& id,
                                    SpriteCallback onComplete) {
    if (id.empty()) return log::Info("No id for the card's picture");
    const auto known = FindImage(list, id);
    if (known == list.end()) {
        // The entry must exist before the routine starts, since FetchInto looks it up by id. The
        // caller already waits in it, so the routine gets an empty callback; passing it there as
        // well would answer the caller twice.
        list.push_back({.orva_Id = id, .waiting = {std::move(onComplete)}});
        StartRoutine(FetchInto(&list, url, id, {}));
    } else if (const Asset<Sprite> sprite = known->sprite) {
        if (onComplete) onComplete(sprite, id);
    } else if (known->waiting.size() < kMostWaiting) {
        known->waiting.push_back(std::move(onComplete));
    }
}

void SpriteDownloadManager::Get_TournamentCard_Sprite(const std::string& url,
                                                      SpriteCallback onComplete,
                                                      const std::string& tournamentId) {
    if (tournamentId.empty()) return log::Info("No tournament Id is Empty");
    ImageList& list = m_TournamentImage;
    const auto known = FindImage(list, tournamentId);
    if (known == list.end()) {
        // The front is the entry added first, however recently it was used. With 21 held, a new
        // one pushes that out and the count is 21 again.
        if (list.size() >= kMostTournamentImages) list.erase(list.begin());
        list.push_back({.orva_Id = tournamentId});
        // The callback travels with the routine, not in the entry, so the caller is still answered
        // if the entry is pushed out during the download.
        StartRoutine(FetchInto(&list, url, tournamentId, std::move(onComplete)));
    } else if (const Asset<Sprite> sprite = known->sprite; sprite && onComplete) {
        onComplete(sprite, tournamentId);
    }
}

// `onComplete` is answered even if the entry has gone in the meantime.
Routine SpriteDownloadManager::FetchInto(ImageList* list, std::string url, std::string id,
                                         SpriteCallback onComplete) {
    const Asset<Sprite> sprite = Sprite::FromTexture(co_await Utils::DownloadTexture2DImage(url));
    // Looked up only now, because other requests may have moved, removed or replaced the entry
    // during the wait.
    const auto entry = FindImage(*list, id);
    if (!sprite) {
        log::Info("Image is not Completed :{}", id);
        // An entry that has a picture by now was filled by another fetch of the same id and stays.
        // Otherwise removal drops its waiting callers and lets the next request start afresh.
        if (entry != list->end() && !entry->sprite) list->erase(entry);
        co_return;
    }
    std::vector<SpriteCallback> waiting;
    if (entry != list->end()) {
        entry->sprite = sprite;
        // The callbacks are taken out before the first one runs. One of them may request another
        // picture or call ClearData, which would invalidate the entry while it is being walked.
        waiting.swap(entry->waiting);
    }
    waiting.push_back(std::move(onComplete));
    for (const SpriteCallback& callback : waiting) {
        if (callback) errors::Guard("picture callback", [&] { callback(sprite, id); });
    }
}

void SpriteDownloadManager::DownloadImage(const std::string& url, const std::string& imageId) {
    if (url.empty() || imageId.empty())
        return log::Info("No id or address for the sponsor's picture");
    // The new key holds an unset texture as a placeholder, so Check_DoWeHaveSponsorshipArt is true
    // from here on. For a known id nothing is inserted and no fetch starts.
    if (m_SponsorshipArt.try_emplace(imageId).second)
        StartRoutine(FetchSponsorshipArt(url, imageId));
}

Routine SpriteDownloadManager::FetchSponsorshipArt(std::string url, std::string id) {
    if (const auto texture = co_await Utils::DownloadTexture2DImage(url)) {
        m_SponsorshipArt[id] = texture;
    } else {
        log::Info("Failed to download the sponsor's picture {}", id);
        // Without this the placeholder would stay and block each later attempt for the id.
        m_SponsorshipArt.erase(id);
    }
}

Asset<Texture> SpriteDownloadManager::Get_SponsorshipArt(const std::string& texId) {
    const auto art = m_SponsorshipArt.find(texId);
    if (art == m_SponsorshipArt.end()) return nullptr;
    if (!art->second) log::Info("This Texture is still Downloading...");
    return art->second;
}

void SpriteDownloadManager::SetDynamicImageURLs(std::optional<DynamicImageApiData> value,
                                                std::function<void()> action) {
    // Kept even when the event is off, so readers must look at eventStatus themselves.
    DynamicImageData = value;
    if (value && value->eventStatus) {
        StartRoutine(FetchDynamicImages(*value, std::move(action)));
    } else if (action) {
        action();
    }
}

Routine SpriteDownloadManager::FetchDynamicImages(DynamicImageApiData set,
                                                  std::function<void()> action) {
    using Keys = DynamicImageKeys;
    // Must be read before the new date is written below; afterwards the two would be equal and old
    // pictures would pass for the new set.
    const bool unchanged =
        platform::Prefs::HasKey(Keys::Key_DynamicImageLastUpdateDate) &&
        platform::Prefs::GetString(Keys::Key_DynamicImageLastUpdateDate) == set.date;
    const std::pair<const char*, std::string> images[] = {
        {Keys::Key_MainPageCharacter, set.mainPageCharacter},
        {Keys::Key_MainPageBgImg, set.mainPageBgImg},
        {Keys::Key_MainPageTitleText, set.mainPageTitleText},
        {Keys::Key_MainPageTitleImg, set.mainPageTitleImg},
        {Keys::Key_TournamentBannerImg, set.tournamentDetailImg},
        {Keys::Key_MatchMakingBgImg, set.matchMakingBgImg},
    };
    // All six are started before the first is awaited, so they run side by side and the wait lasts
    // about as long as the slowest.
    std::vector<RoutineHandle> fetches;
    for (const auto& [name, url] : images)
        fetches.push_back(StartRoutine(FetchDynamicImage(name, url, unchanged)));
    platform::Prefs::SetString(Keys::Key_DynamicImageLastUpdateDate, set.date);
    for (const RoutineHandle& fetch : fetches) co_await fetch;
    if (action) action();
}

Routine SpriteDownloadManager::FetchDynamicImage(std::string name, std::string url,
                                                 bool mayBeStored) {
    auto texture = mayBeStored ? Utils::GetImage(name) : nullptr;
    if (!texture) {
        // The old copy goes before the download, so that after a failure a picture of an earlier
        // set cannot be taken for one of this set.
        Utils::DeleteImage(name);
        texture = co_await Utils::DownloadTexture2DImage(url);
        if (texture) Utils::SaveImage(*texture, name);
    }
    // Also assigned after a failure, so that no sprite of an earlier set remains under the name.
    DynamicImageSprites[name] = Sprite::FromTexture(texture);
}

Asset<Sprite> SpriteDownloadManager::DynamicImageSprite(const std::string& name) const {
    const auto found = DynamicImageSprites.find(name);
    return found == DynamicImageSprites.end() ? nullptr : found->second;
}

}  // namespace game
