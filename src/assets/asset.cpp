/*
 * Turns a catalogue entry into a typed asset record: fromJson checks the two members, and
 * assetTypeFromCatalogText decides through its table whether the entry is valid.
 */
#include "assets/asset.h"

#include "shared/json/jsonvalidator.h"

#include <QJsonObject>

namespace orvan::assets {

TAsset::TAsset(EAssetType type, QString fileName, bool valid, bool reportLoadError)
    : m_Type(type)
    , m_FileName(std::move(fileName))
    , m_Valid(valid)
    , m_ReportLoadError(reportLoadError)
{
}

// Both members are checked before either is stored. An unlisted type still overwrites the record:
// "type": "music" stores the file name, sets INVALID and returns false. The report flag is never
// touched.
bool TAsset::fromJson(const QJsonObject& entry)
{
    ::shared::TJsonObjectValidator validator(entry);
    const auto file = validator.member(QStringLiteral("file")).isType(QJsonValue::String);
    const auto type = validator.member(QStringLiteral("type")).isType(QJsonValue::String);
    if (!validator.isValid() || !file.isValid() || !type.isValid())
        return false;
    m_FileName = file.value().toString();
    m_Type = assetTypeFromCatalogText(type.value().toString());
    m_Valid = m_Type != EAssetType::INVALID;
    return m_Valid;
}

bool TAsset::operator==(const TAsset& other) const
{
    return m_Type == other.m_Type && m_FileName == other.m_FileName && m_Valid == other.m_Valid &&
           m_ReportLoadError == other.m_ReportLoadError;
}

EAssetType assetTypeFromCatalogText(const QString& text)
{
    struct TEntry
    {
        const char* text;
        EAssetType type;
    };
    // The match is exact and case-sensitive, so "Sprite" gives INVALID. Catalogue and map-file
    // types have no text here and cannot come from an entry.
    static const TEntry entries[] = {
        {"sprite", EAssetType::SPRITE},
        {"appearances", EAssetType::APPEARANCES},
        {"staticdata", EAssetType::STATIC_DATA},
        {"staticmapdata", EAssetType::STATIC_MAP_DATA},
        {"map", EAssetType::MAP},
        {"sound", EAssetType::SOUND},
        {"sounds", EAssetType::SOUNDS},
    };
    for (const auto& entry : entries) {
        if (text == QLatin1String(entry.text))
            return entry.type;
    }
    return EAssetType::INVALID;
}

} // namespace orvan::assets
