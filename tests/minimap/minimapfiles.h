// A throw-away base folder for the minimap's files, with a file-system helper
// that can be told to refuse reads or writes, and the tile pictures the disk
// side must take or refuse: a good 256 x 256 8-bit indexed pair and damaged
// variants.
#pragma once

#include "minimap/minimaptile.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace orvan::minimap::diskfixture {

// Refuses what it is told to, as a full disk or a locked file would.
class TRefusingFileSystemHelper : public ::shared::TFileSystemHelper
{
public:
    QByteArray readFile(const QString& path) override
    {
        if (refuseReads)
            throw std::runtime_error("I/O error on file '" + path.toStdString() + "': refused for the test");
        return ::shared::TFileSystemHelper::readFile(path);
    }
    void writeFile(const QString& path, const QByteArray& bytes) override
    {
        if (refuseWrites)
            throw std::runtime_error("I/O error on file '" + path.toStdString() + "': refused for the test");
        ++writes;
        ::shared::TFileSystemHelper::writeFile(path, bytes);
    }
    void renameFile(const QString& path, const QString& newPath) override
    {
        if (refuseRenames)
            throw std::runtime_error("I/O error on file '" + path.toStdString() + "': refused for the test");
        ::shared::TFileSystemHelper::renameFile(path, newPath);
    }

    std::atomic<bool> refuseReads{false};
    std::atomic<bool> refuseWrites{false};
    std::atomic<bool> refuseRenames{false};
    std::atomic<int> writes{0};
};

class TMinimapFolder
{
public:
    TMinimapFolder()
        : m_pHelper(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Base.path()), m_pFiles))
    {
        QDir().mkpath(path());
    }

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> helper() const { return m_pHelper; }
    TRefusingFileSystemHelper& files() const { return *m_pFiles; }
    QString path() const { return m_Base.path() + QStringLiteral("/minimap"); }
    QString filePath(const QString& name) const { return path() + QLatin1Char('/') + name; }
    static QString colorName(int x, int y, int z)
    {
        return QStringLiteral("Minimap_Color_%1_%2_%3.png").arg(x).arg(y).arg(z);
    }
    static QString waypointName(int x, int y, int z)
    {
        return QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png").arg(x).arg(y).arg(z);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(filePath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }
    bool exists(const QString& name) const { return QFile::exists(filePath(name)); }
    // Names of the folder's files that begin with the given name and are not it.
    QStringList backupsOf(const QString& name) const
    {
        QStringList backups = QDir(path()).entryList({name + QStringLiteral(".broken-*")}, QDir::Files);
        return backups;
    }

    // A picture with the colour index (x + 3 y) mod 216 at field (x, y).
    static QImage patternPicture(int size = TMinimapTile::tileSize, int offset = 0)
    {
        QImage image(size, size, QImage::Format_Indexed8);
        QVector<QRgb> palette(256);
        for (int i = 0; i < 256; ++i)
            palette[i] = TMinimapTile::colorOfIndex(std::uint8_t(i)).rgba();
        image.setColorTable(palette);
        for (int y = 0; y < size; ++y) {
            uchar* pLine = image.scanLine(y);
            for (int x = 0; x < size; ++x)
                pLine[x] = uchar((x + 3 * y + offset) % 216);
        }
        return image;
    }
    static QByteArray png(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    void writePair(int x, int y, int z, const QImage& color, const QImage& waypoint) const
    {
        write(colorName(x, y, z), png(color));
        write(waypointName(x, y, z), png(waypoint));
    }

private:
    QTemporaryDir m_Base;
    std::shared_ptr<TRefusingFileSystemHelper> m_pFiles = std::make_shared<TRefusingFileSystemHelper>();
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pHelper;
};

} // namespace orvan::minimap::diskfixture
