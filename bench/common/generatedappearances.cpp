/*
 * Loads an asset set in the order its data depends on: the catalogue gives the sprite sheet
 * metadata, then the LZMA-compressed appearances are unpacked, parsed and postprocessed with that
 * metadata. A set that cannot be opened or unpacked gives null and a text in `error`, which a
 * benchmark can show as its reason to skip.
 */
#include "common/generatedappearances.h"

#include "appearances/appearancesmanager.h"
#include "assets/assetcatalog.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetmetadata.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <cstdlib>
#include <exception>

namespace orvan::bench {

QString generatedSetDir(const QString& smallSetDir)
{
    const char* large = std::getenv("ORVAN_ASSETS_LARGE_DIR");
    // A variable that is set but empty counts as not set.
    return large && *large ? QString::fromLocal8Bit(large) : smallSetDir;
}

std::shared_ptr<appearances::TAppearancesManager> loadGeneratedAppearances(const QString& smallSetDir, QString& error)
{
    const QDir assets(QDir(generatedSetDir(smallSetDir)).filePath(QStringLiteral("assets")));
    QFile catalogFile(assets.filePath(QStringLiteral("catalog-content.json")));
    if (!catalogFile.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("no content catalogue in ") + assets.path();
        return nullptr;
    }
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(catalogFile.readAll()));
    auto pMetadata = catalog.getSpritesheetsMetadataManager();
    // A std::exception from unpacking, parsing or postprocessing ends as a null result, with its
    // message as the error text.
    try {
        const QByteArray bytes =
            ::shared::TLZMACompressedReadOnlyMemoryBlob(assets.filePath(QStringLiteral("appearances.dat.lzma")))
                .getData();
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        pManager->parseAppearances(bytes, pMetadata);
        pManager->postprocessAppearances(*pMetadata);
        return pManager;
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
        return nullptr;
    }
}

} // namespace orvan::bench
