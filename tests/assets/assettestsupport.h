// A temporary base folder with "assets" and "sounds" below it, and the
// helpers that tests of the asset code build over it.
#pragma once

#include "assets/assetfilesystemhelper.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::assets::test {

// Creates a temporary base folder, wires the file system helpers to it and writes test files below
// it, by full path or by name in either subfolder. The helper it hands out reads the same folder,
// so a file written before loading is what the asset code finds. The folder is removed together
// with the object.
class TAssetFolder
{
public:
    TAssetFolder()
    {
        EXPECT_TRUE(m_Base.isValid());
        m_pProductHelper = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pHelper = std::make_shared<TAssetFileSystemHelper>(m_pProductHelper);
    }

    QString basePath(const QString& name = {}) const { return QDir(m_Base.path()).filePath(name); }
    QString assetsPath(const QString& name = {}) const
    {
        return QDir(basePath(QStringLiteral("assets"))).filePath(name);
    }
    QString soundsPath(const QString& name = {}) const
    {
        return QDir(basePath(QStringLiteral("sounds"))).filePath(name);
    }

    // Creates missing parent folders, since the base starts empty, and replaces an existing file.
    // A failed open is reported but ends only this function, not the calling test.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }
    void writeAsset(const QString& name, const QByteArray& bytes) const { write(assetsPath(name), bytes); }
    void writeSound(const QString& name, const QByteArray& bytes) const { write(soundsPath(name), bytes); }

    // The bytes in the ".lzma" container, stored without compression.
    static QByteArray packed(const QByteArray& content)
    {
        QByteArray bytes;
        bytes.append(char(0x70)).append(char(0)); // marker, codec "stored"
        // Each size is written in groups of seven bits, lowest first, with the high bit set while
        // more follow: 300 becomes 0xAC 0x02. Size 0 still gives one byte, hence the do loop. Both
        // sizes are equal because nothing is compressed.
        for (int i = 0; i < 2; ++i) {             // unpacked and packed size
            quint64 size = static_cast<quint64>(content.size());
            do {
                const char group = static_cast<char>(size & 0x7F);
                size >>= 7;
                bytes.append(size ? char(group | 0x80) : group);
            } while (size);
        }
        return bytes + content;
    }

    const std::shared_ptr<TAssetFileSystemHelper>& helper() const { return m_pHelper; }

private:
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pProductHelper;
    std::shared_ptr<TAssetFileSystemHelper> m_pHelper;
};

} // namespace orvan::assets::test
