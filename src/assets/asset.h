// One asset to load: its type, its file name (also its key throughout
// loading) and two flags. Copied by value between the manager, the loader,
// the handler and the consumers that ask for further files.
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>

class QJsonObject;

namespace orvan::assets {

enum class EAssetType : std::int32_t {
    INVALID = 0,
    SPRITE = 1,
    APPEARANCES = 2,
    CONTENT_CATALOG = 3,
    SOUND_CATALOG = 4,
    STATIC_DATA = 5,
    STATIC_MAP_DATA = 6,
    MAP = 7,
    MAP_FILE = 8,
    SOUNDS = 9,
    SOUND = 10,
};

class TAsset
{
public:
    // A catalogue entry before it is read: invalid, reporting load errors.
    TAsset() = default;
    TAsset(EAssetType type, QString fileName, bool valid, bool reportLoadError);
    TAsset(const TAsset&) = default;
    TAsset& operator=(const TAsset&) = default;
    virtual ~TAsset() = default;

    // Reads one catalogue entry; the result is also the valid flag. A missing
    // or non-string "file" or "type" leaves the record as it was.
    bool fromJson(const QJsonObject& entry);

    EAssetType getType() const { return m_Type; }
    const QString& getFileName() const { return m_FileName; }
    bool isValid() const { return m_Valid; }
    bool reportsLoadError() const { return m_ReportLoadError; }

    bool operator==(const TAsset& other) const;
    bool operator!=(const TAsset& other) const { return !(*this == other); }

private:
    EAssetType m_Type = EAssetType::INVALID;
    QString m_FileName;
    bool m_Valid = false;
    bool m_ReportLoadError = true;
};

// The type of a catalogue "type" text; INVALID for any text not listed.
EAssetType assetTypeFromCatalogText(const QString& text);

} // namespace orvan::assets

Q_DECLARE_METATYPE(orvan::assets::TAsset)
