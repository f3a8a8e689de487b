// The two catalogue files list the assets to load: a JSON array of entries
// with "type" and "file". The content catalogue also records the sprite range
// of every spritesheet entry in a spritesheet metadata manager.
#pragma once

#include "assets/asset.h"

#include <memory>
#include <vector>

class QJsonDocument;
class QJsonObject;

namespace orvan::sprites {
class TSpritesheetsMetadataManager;
}

namespace orvan::assets {

class TAssetCatalog
{
public:
    TAssetCatalog() = default;
    virtual ~TAssetCatalog() = default;

    // Reads every entry, valid or not, in file order. The catalogue is valid
    // when the document is a non-empty array whose first element is an
    // object and every entry is valid. May throw what a subclass's entry
    // handling throws (a spritesheet stored twice).
    bool parse(const QJsonDocument& document);

    const std::vector<TAsset>& getAssets() const { return m_Assets; }
    bool isValid() const { return m_Valid; }

protected:
    // Called for each valid entry with its JSON object.
    virtual void onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry);

private:
    std::vector<TAsset> m_Assets;
    bool m_Valid = false;
};

class TContentCatalog : public TAssetCatalog
{
public:
    TContentCatalog();

    const std::shared_ptr<sprites::TSpritesheetsMetadataManager>& getSpritesheetsMetadataManager() const
    {
        return m_pSpritesheetsMetadataManager;
    }

protected:
    void onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry) override;

private:
    // A sprite entry without a usable sprite range adds no spritesheet and
    // stays a valid entry.
    void readSpritesheetEntry(const QString& fileName, const QJsonObject& entry);

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

class TSoundCatalog : public TAssetCatalog
{};

} // namespace orvan::assets
