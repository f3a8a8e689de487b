/*
 * Sets up the generated small set for drawing and works out which pixels a drawing should show.
 * The sheets go from the manifest into a spritesheet manager, which the texture provider is given
 * through a resolver; the factory and the storages are built on the set that TGeneratedAppearances
 * loads. Expected colours take another way: a Python script run as a child process prints JSON,
 * from which TTypeProbes reads points, colours and sizes.
 */
#include "support/generatedrendering.h"

#include "creatures/appearanceinstancefactory.h"
#include "creatures/appearanceinstancegenericstorage.h"
#include "renderer/spriteresolver.h"
#include "renderer/spritetextureprovider.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "staticdata/staticdata.h"
#include "support/generatedappearances.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>

namespace orvan::test {

namespace {

const QString smallSet = QStringLiteral(ORVAN_BINARY_DIR "/assets-small");

} // namespace

std::pair<QPoint, std::set<QRgb>> TTypeProbes::at(const QString& cell, const QString& group) const
{
    const QJsonObject groups = m_Result.value(QLatin1String("groups")).toObject();
    // first() below needs a non-empty list. The keys of a QJsonObject are sorted, so the default
    // group is the first by name, not by its place in the output.
    if (groups.isEmpty())
        return {};
    const QJsonObject cells = groups.value(group.isEmpty() ? groups.keys().first() : group).toObject();
    QPoint point;
    std::set<QRgb> colours;
    for (const QJsonValue& probe : cells.value(cell).toArray()) {
        const QJsonArray values = probe.toArray();
        // Recorded 8, 12 gives the point (9, 13). Each probe overwrites it, so the last phase
        // decides the point while the colours of all phases add up.
        point = QPoint(values.at(0).toInt() + 1, values.at(1).toInt() + 1);
        colours.insert(QColor(values.at(2).toString()).rgb());
    }
    return {point, colours};
}

QSize TTypeProbes::size() const
{
    return QSize(m_Result.value(QLatin1String("width")).toInt(), m_Result.value(QLatin1String("height")).toInt());
}

TTypeProbes probesOf(const QString& kind, int id)
{
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3), {QStringLiteral(ORVAN_SOURCE_DIR "/tests/support/spriteprobes.py"),
                                                  smallSet, kind, QString::number(id)});
    // A script that does not start, runs over 60 seconds or exits with an error gives empty
    // probes: at() then finds nothing and size() is 0 by 0.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return {QJsonDocument::fromJson(process.readAllStandardOutput()).object()};
}

std::shared_ptr<sprites::TSpritesheetManager> generatedSpritesheets()
{
    auto pManager =
        std::make_shared<sprites::TSpritesheetManager>(std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
                                                       std::make_shared<sprites::TSpritesheetCache>(32));
    QFile file(QDir(smallSet).filePath(QStringLiteral("assets.json")));
    if (!file.open(QIODevice::ReadOnly))
        return pManager;
    const QJsonObject manifest = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue& value : manifest.value(QLatin1String("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        if (sheet.value(QLatin1String("form")).toString() == QLatin1String("corrupt"))
            continue;
        const QString path =
            QDir(smallSet).filePath(QStringLiteral("assets/") + sheet.value(QLatin1String("stored")).toString());
        sprites::TCompressedSpritesheetPointer pData;
        if (path.endsWith(QLatin1String(".lzma")))
            pData = std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(path);
        else
            pData = std::make_shared<::shared::TReadOnlyMemoryBlob>(path);
        // Keyed by the "file" name, while the path on disk came from "stored"; the two need not be
        // equal.
        pManager->storeSpritesheetData(sheet.value(QLatin1String("file")).toString(), pData);
    }
    return pManager;
}

TGeneratedRendering::TGeneratedRendering(QQmlEngine& engine, QQuickWindow& window)
{
    const TGeneratedAppearances& generated = TGeneratedAppearances::instance();
    // After this return the pointers stay null and no context property is set, so storages() must
    // not be called while error() has text.
    if (!generated.error().isEmpty())
        return;
    staticdata::installStaticData(staticdata::parseStaticData(
        ::shared::TLZMACompressedReadOnlyMemoryBlob(smallSet + QStringLiteral("/assets/staticdata.dat.lzma"))
            .getData()));
    m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(generated.manager());
    m_pStorages = std::make_unique<appearances::TAppearanceInstanceGenericStoragesManager>(m_pFactory, nullptr);
    m_pTextures = std::make_unique<renderer::TSpriteTextureProvider>(
        &window, std::make_shared<sprites::TSpriteResolver>(generatedSpritesheets(), nullptr));
    // The context takes no ownership: this object must outlive the QML that uses the two names.
    engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
    engine.rootContext()->setContextProperty(QStringLiteral("AppearanceInstanceGenericStorageManager"),
                                             m_pStorages.get());
}

// Defined here because the header just forward-declares the types its unique_ptr members delete.
// Members go in reverse order: textures, storages, then factory.
TGeneratedRendering::~TGeneratedRendering() = default;

QString TGeneratedRendering::error() const
{
    return TGeneratedAppearances::instance().error();
}

} // namespace orvan::test
