#include "assets/assetcatalog.h"

#include "shared/json/jsonvalidator.h"
#include "sprites/spritesheetmetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace orvan::assets {

bool TAssetCatalog::parse(const QJsonDocument& document)
{
    m_Assets.clear();
    m_Valid = false;
    const QJsonArray entries = document.array();
    if (entries.isEmpty() || !entries.first().isObject())
        return false;

    m_Valid = true;
    m_Assets.reserve(static_cast<std::size_t>(entries.size()));
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        TAsset asset;
        asset.fromJson(entry);
        if (asset.isValid())
            onAssetEntryParsed(asset, entry);
        m_Valid = m_Valid && asset.isValid();
        m_Assets.push_back(asset);
    }
    return m_Valid;
}

void TAssetCatalog::onAssetEntryParsed(const TAsset& /*asset*/, const QJsonObject& /*entry*/)
{
}

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

void TContentCatalog::onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry)
{
    if (asset.getType() == EAssetType::SPRITE)
        readSpritesheetEntry(asset.getFileName(), entry);
}

void TContentCatalog::readSpritesheetEntry(const QString& fileName, const QJsonObject& entry)
{
    ::shared::TJsonObjectValidator validator(entry);
    // Checked in this order; the first failure ends the checks.
    if (!validator.member(QStringLiteral("spritetype")).isType(QJsonValue::Double).isInt().isValid() ||
        !validator.member(QStringLiteral("firstspriteid")).isType(QJsonValue::Double).isInt().isValid() ||
        !validator.member(QStringLiteral("lastspriteid")).isType(QJsonValue::Double).isInt().isValid())
        return;
    const auto readInt = [&entry](const char* key) { return entry.value(QLatin1String(key)).toInt(); };
    m_pSpritesheetsMetadataManager->addSpritesheet(
        sprites::TSpritesheetMetadata(fileName, static_cast<std::uint32_t>(readInt("firstspriteid")),
                                      static_cast<std::uint32_t>(readInt("lastspriteid")), readInt("spritetype")));
}

} // namespace orvan::assets
