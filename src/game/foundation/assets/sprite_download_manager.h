#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "game/foundation/assets/dynamic_images.h"
#include "game/prelude.h"

namespace game {

/// Fetches the pictures that the server names, each once. It outlives scenes, so wrap callbacks in
/// `WhileAlive`. A failed download calls nobody back, and the next request tries again.
class SpriteDownloadManager : public Behaviour {
public:
    /// Gets the picture and the id that it was asked for by; perhaps at once.
    using SpriteCallback = std::function<void(const Asset<Sprite>& sprite, const std::string& id)>;

    static inline Ref<SpriteDownloadManager> Instance;

    // ---- Cards. Only the first two callers that wait for one picture are answered.

    void Get_Player_Sprite(const std::string& url, SpriteCallback onComplete,
                           const std::string& orvaId, bool canUseCompress);
    void Get_Bat_Sprite(const std::string& url, SpriteCallback onComplete,
                        const std::string& orvaId);
    void Get_Shot_Sprite(const std::string& url, SpriteCallback onComplete,
                         const std::string& orvaId);
    /// Forgets the cards' pictures, and whoever waits for them.
    void ClearData();

    // ---- Tournaments.

    /// Keeps the latest 21. A request for a picture that is on its way is not answered.
    void Get_TournamentCard_Sprite(const std::string& url, SpriteCallback onComplete,
                                   const std::string& tournamentId);
    /// In the manner of the cards.
    void Download_Tournament_Sprite(const std::string& url, const std::string& id,
                                    SpriteCallback onComplete);

    // ---- Sponsors.

    /// Fetches a sponsor's picture and keeps it under that id.
    void DownloadImage(const std::string& url, const std::string& imageId);
    bool Check_DoWeHaveSponsorshipArt(const std::string& artId) const {
        return m_SponsorshipArt.contains(artId);
    }
    /// Unset for an unknown id, and while the picture is still on its way.
    Asset<Texture> Get_SponsorshipArt(const std::string& texId);

    // ---- The home screen's seasonal pictures.

    std::optional<DynamicImageApiData> DynamicImageData;

    /// Runs `action` once, when every picture has arrived or failed; at once if there are none.
    void SetDynamicImageURLs(std::optional<DynamicImageApiData> value,
                             std::function<void()> action);
    /// By a name of `DynamicImageKeys`; unset when there is no such picture.
    Asset<Sprite> DynamicImageSprite(const std::string& name) const;

private:
    struct CardImage_Data {
        std::string orva_Id;
        /// Unset while it is on its way.
        Asset<Sprite> sprite;
        std::vector<SpriteCallback> waiting;
    };
    using ImageList = std::vector<CardImage_Data>;

    void Awake() override { BecomePersistentInstance(Instance, this); }
    void Request(ImageList& list, const std::string& url, const std::string& id,
                 SpriteCallback onComplete);
    Routine FetchInto(ImageList* list, std::string url, std::string id, SpriteCallback onComplete);
    Routine FetchSponsorshipArt(std::string url, std::string id);
    Routine FetchDynamicImages(DynamicImageApiData set, std::function<void()> action);
    Routine FetchDynamicImage(std::string name, std::string url, bool mayBeStored);

    ImageList m_PlayerCardImages, m_BatCardImage, m_shotCardImage, m_TournamentImage;
    std::map<std::string, Asset<Texture>> m_SponsorshipArt;
    std::map<std::string, Asset<Sprite>> DynamicImageSprites;
    /// Added to an address, it asks for the small picture.
    std::string compress_Size = "x256";

    REFLECT(SpriteDownloadManager, compress_Size);
};

}  // namespace game
