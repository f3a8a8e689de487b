// The two catalogue files list the assets to load: a JSON array of entries
// with "type" and "file". The content catalogue also records the sprite range
// of every spritesheet entry in a spritesheet metadata manager.
#pragma once

#include "assets/asset.h"

#include <QString>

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
    // What made the last parse invalid, naming the first failing entry
    // ("entry 3 ('x.bin'): ..."); empty while the catalogue is valid.
    const QString& problem() const { return m_Problem; }

protected:
    // Called for each valid entry with its JSON object and its position
    // (from 1, as the logs name entries).
    virtual void onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry, int entryNumber);

private:
    std::vector<TAsset> m_Assets;
    bool m_Valid = false;
    QString m_Problem;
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
    void onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry, int entryNumber) override;

private:
    // A sprite entry without a usable sprite range adds no spritesheet and
    // stays a valid entry; it is logged as bad input, since none of its
    // sprites can be found.
    void readSpritesheetEntry(const QString& fileName, const QJsonObject& entry, int entryNumber);

    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

class TSoundCatalog : public TAssetCatalog
{};

} // namespace orvan::assets
