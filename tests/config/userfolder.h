// A throw-away base directory with the product's file-system helper over it,
// for tests that read and write the files in the user's "conf" folder.
#pragma once

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace orvan::config::test {

// Holds a temporary directory, hands out a file-system helper rooted in it, and reads and writes
// the files of its conf folder directly, past that helper. The directory is removed with the
// object, though shared copies of the helper can outlive it.
class TUserFolder
{
public:
    explicit TUserFolder(
        std::shared_ptr<::shared::TFileSystemHelper> files = std::make_shared<::shared::TFileSystemHelper>())
        : m_pHelper(std::make_shared<orvan::shared::TOrvanFileSystemHelper>(QDir(m_Directory.path()), std::move(files)))
    {
    }

    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> helper() const { return m_pHelper; }
    QString confPath(const QString& name) const { return m_Directory.path() + QStringLiteral("/conf/") + name; }
    QDir confFolder() const { return QDir(m_Directory.path() + QStringLiteral("/conf")); }

    // Makes the conf folder on demand, so a test can also start without one, and replaces any
    // earlier content whole.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(confFolder().path());
        QFile file(confPath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    }

    // A missing file gives an empty array just as an empty file does; exists() tells the two
    // apart.
    QByteArray read(const QString& name) const
    {
        QFile file(confPath(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    bool exists(const QString& name) const { return QFile::exists(confPath(name)); }

private:
    // Must stay declared before m_pHelper, whose initializer already asks it for its path.
    QTemporaryDir m_Directory;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pHelper;
};

} // namespace orvan::config::test
