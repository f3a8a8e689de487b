/*
 * Turns a JSON document into a list of assets and, for the content catalogue, registers the id
 * ranges of its spritesheets. TAssetCatalog::parse() walks the array once, stores each entry and
 * passes the valid ones to the virtual onAssetEntryParsed(), which does nothing in the base class
 * and reads sprite ranges in TContentCatalog. An invalid entry spoils the result but lets the walk
 * go on, while an exception from the hook ends it.
 */
#include "assets/assetcatalog.h"

#include "assets/assetmanager.h"
#include "assets/assetslogging.h"
#include "shared/json/jsonvalidator.h"
#include "sprites/spritesheetmetadata.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace orvan::assets {

namespace {

QString entryName(int entryNumber, const QJsonObject& entry)
{
    const QJsonValue file = entry.value(QLatin1String("file"));
    if (file.isString())
        return QStringLiteral("entry %1 ('%2')").arg(entryNumber).arg(file.toString());
    return QStringLiteral("entry %1").arg(entryNumber);
}

// Why an entry is no asset; the entry is known to be invalid.
QString invalidEntryReason(const QJsonValue& value)
{
    if (!value.isObject())
        return QStringLiteral("not an object");
    const QJsonObject entry = value.toObject();
    if (!entry.value(QLatin1String("file")).isString())
        return QStringLiteral("no \"file\" text");
    const QJsonValue type = entry.value(QLatin1String("type"));
    if (!type.isString())
        return QStringLiteral("no \"type\" text");
    return QStringLiteral("unknown type '%1'").arg(type.toString());
}

} // namespace

bool TAssetCatalog::parse(const QJsonDocument& document)
{
    m_Assets.clear();
    m_Valid = false;
    m_Problem.clear();
    const QJsonArray entries = document.array();
    // array() gives an empty array when the document holds something else, so that case and a
    // truly empty list both end here. Only the first element is tested; a later one that is no
    // object goes through the loop like any other entry.
    if (entries.isEmpty() || !entries.first().isObject()) {
        m_Problem = QStringLiteral("not an array of entry objects");
        return false;
    }

    m_Valid = true;
    m_Assets.reserve(static_cast<std::size_t>(entries.size()));
    int entryNumber = 0;
    for (const QJsonValue& value : entries) {
        ++entryNumber;
        // A value that is no object turns into an empty one here, so the reason below is worked
        // out from value and not from entry.
        const QJsonObject entry = value.toObject();
        TAsset asset;
        asset.fromJson(entry);
        if (asset.isValid()) {
            try {
                onAssetEntryParsed(asset, entry, entryNumber);
            } catch (const std::invalid_argument& exception) {
                // A sheet listed twice fails the whole catalogue: say where.
                throw std::invalid_argument(
                    (entryName(entryNumber, entry) + QStringLiteral(": ") + QString::fromUtf8(exception.what()))
                        .toStdString());
            }
        } else if (m_Problem.isEmpty()) {
            // Keeps the first failure only: with entries 2 and 5 broken, the text names entry 2.
            m_Problem = entryName(entryNumber, entry) + QStringLiteral(": ") + invalidEntryReason(value);
        }
        m_Valid = m_Valid && asset.isValid();
        // Invalid entries are stored too, so position i in the list matches entry i + 1 of the
        // file.
        m_Assets.push_back(asset);
    }
    return m_Valid;
}

void TAssetCatalog::onAssetEntryParsed(const TAsset& /*asset*/, const QJsonObject& /*entry*/, int /*entryNumber*/)
{
}

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

void TContentCatalog::onAssetEntryParsed(const TAsset& asset, const QJsonObject& entry, int entryNumber)
{
    if (asset.getType() == EAssetType::SPRITE)
        readSpritesheetEntry(asset.getFileName(), entry, entryNumber);
}

void TContentCatalog::readSpritesheetEntry(const QString& fileName, const QJsonObject& entry, int entryNumber)
{
    // Checked in this order; the first failure ends the checks. Each value
    // is looked up once, for the check and the reading.
    const char* const keys[] = {"spritetype", "firstspriteid", "lastspriteid"};
    // Slots follow the order of keys: values[0] is the type, values[1] the first id and values[2]
    // the last. The constructor call at the end takes them in another order, so a change to keys
    // must be carried over there.
    std::int32_t values[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        const QJsonValue value = entry.value(QLatin1String(keys[i]));
        if (!::shared::TJsonValueValidator(value, true).isType(QJsonValue::Double).isInt().isValid()) {
            const bool missing = !entry.contains(QLatin1String(keys[i]));
            qCWarning(lcAssetManager).noquote()
                << QStringLiteral("Bad input in '%1', %2: \"%3\" %4; none of the sheet's sprites can be found")
                       .arg(QString::fromLatin1(TAssetManager::contentCatalogFileName), entryName(entryNumber, entry),
                            QString::fromLatin1(keys[i]),
                            missing ? QStringLiteral("is missing")
                                    : QStringLiteral("is not a whole number within 32 bits"));
            return;
        }
        values[i] = value.toInt();
    }
    m_pSpritesheetsMetadataManager->addSpritesheet(sprites::TSpritesheetMetadata(
        fileName, static_cast<std::uint32_t>(values[1]), static_cast<std::uint32_t>(values[2]), values[0]));
}

} // namespace orvan::assets
