/*
 * Loads the generated small asset set from disk into one shared object and answers questions about
 * it from its manifest. The constructor goes in order: manifest, content catalogue, then the
 * appearances, which are parsed against the metadata the catalogue gave. A failed load is kept as
 * text in m_Error, so callers check error() before they use the managers. The lookups by role and
 * by type read the manifest afresh on each call.
 */
#include "support/generatedappearances.h"

#include "assets/assetcatalog.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetmetadata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <map>
#include <stdexcept>

namespace orvan::test {

namespace {

const QString setDir = QStringLiteral(ORVAN_BINARY_DIR "/assets-small");

QJsonDocument readJson(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open ") + path;
        return {};
    }
    return QJsonDocument::fromJson(file.readAll());
}

} // namespace

appearances::EAppearanceKind appearanceKindOfName(const QString& name)
{
    static const std::map<QString, appearances::EAppearanceKind> kinds{
        {QStringLiteral("object"), appearances::EAppearanceKind::Object},
        {QStringLiteral("outfit"), appearances::EAppearanceKind::Outfit},
        {QStringLiteral("effect"), appearances::EAppearanceKind::Effect},
        {QStringLiteral("missile"), appearances::EAppearanceKind::Missile}};
    return kinds.at(name);
}

const TGeneratedAppearances& TGeneratedAppearances::instance()
{
    // A failed load is not tried again: the constructor returns normally with m_Error set, and
    // that object stays for the rest of the process.
    static const TGeneratedAppearances set;
    return set;
}

TGeneratedAppearances::TGeneratedAppearances()
{
    m_Manifest = readJson(setDir + QStringLiteral("/assets.json"), m_Error).object();
    if (!m_Error.isEmpty())
        return;
    // A missing key reads as false, so a manifest that was opened but is not valid JSON, and so
    // gives an empty object, stops here too.
    if (!m_Manifest.value(QStringLiteral("complete")).toBool()) {
        m_Error = QStringLiteral("no complete small set in ") + setDir;
        return;
    }
    assets::TContentCatalog catalog;
    if (!catalog.parse(readJson(setDir + QStringLiteral("/assets/catalog-content.json"), m_Error))) {
        m_Error = QStringLiteral("the content catalogue does not parse");
        return;
    }
    m_pMetadata = catalog.getSpritesheetsMetadataManager();
    try {
        const QByteArray bytes =
            ::shared::TLZMACompressedReadOnlyMemoryBlob(setDir + QStringLiteral("/assets/appearances.dat.lzma"))
                .getData();
        // Set before parsing, so after an exception the pointer is non-null with incomplete
        // content; error() tells whether the load succeeded, not the pointer.
        m_pManager = std::make_shared<appearances::TAppearancesManager>();
        m_pManager->parseAppearances(bytes, m_pMetadata);
        m_pManager->postprocessAppearances(*m_pMetadata);
    } catch (const std::exception& e) {
        m_Error = QString::fromUtf8(e.what());
    }
}

std::pair<appearances::EAppearanceKind, appearances::TAppearanceType::ID>
TGeneratedAppearances::role(const QString& name) const
{
    const QJsonObject roles = m_Manifest.value(QStringLiteral("roles")).toObject();
    if (!roles.contains(name))
        throw std::out_of_range("no such role in the manifest: " + name.toStdString());
    // An entry is a kind name followed by an id: ["object", 100] gives Object and 100.
    const QJsonArray entry = roles.value(name).toArray();
    return {appearanceKindOfName(entry.at(0).toString()),
            static_cast<appearances::TAppearanceType::ID>(entry.at(1).toInt())};
}

const appearances::TAppearanceType& TGeneratedAppearances::roleType(const QString& name) const
{
    const auto [kind, id] = role(name);
    return m_pManager->getAppearanceType(kind, id);
}

// Entries with the same kind and id are merged without duplicates; a type that is not listed gives
// an empty set.
std::set<QString> TGeneratedAppearances::sheetsOf(appearances::EAppearanceKind kind,
                                                  appearances::TAppearanceType::ID id) const
{
    std::set<QString> sheets;
    for (const auto& value : m_Manifest.value(QStringLiteral("appearances")).toArray()) {
        const QJsonObject entry = value.toObject();
        if (appearanceKindOfName(entry.value(QStringLiteral("kind")).toString()) != kind ||
            entry.value(QStringLiteral("id")).toInt() != id)
            continue;
        for (const auto& sheet : entry.value(QStringLiteral("sheets")).toArray())
            sheets.insert(sheet.toString());
    }
    return sheets;
}

} // namespace orvan::test
