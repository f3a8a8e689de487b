#include "client/instancemarker.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace orvan::client {

namespace {

// Nobody holds the marker when an exclusive lock can be had at once.
bool isHeldByAnyone(int fileDescriptor)
{
    if (::flock(fileDescriptor, LOCK_EX | LOCK_NB) == 0) {
        ::flock(fileDescriptor, LOCK_UN);
        return false;
    }
    return errno == EWOULDBLOCK;
}

} // namespace

TInstanceMarker::TInstanceMarker(QString name, QString folder)
    : m_FilePath(markerFilePath(name, folder))
{
}

TInstanceMarker::~TInstanceMarker()
{
    release();
}

QString TInstanceMarker::markerFilePath(const QString& name, const QString& folder)
{
    QString root = folder;
    if (root.isEmpty())
        root = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (root.isEmpty())
        root = QDir::tempPath();
    return QDir(root).filePath(name + QStringLiteral(".lock"));
}

void TInstanceMarker::acquire()
{
    if (isHeld())
        return;
    const QByteArray path = QFile::encodeName(m_FilePath);
    const int fileDescriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fileDescriptor < 0)
        throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(errno).toStdString());
    // A file left behind by a client that is gone is not a running client:
    // only a hold counts.
    m_bCreatedByThisProcess = !isHeldByAnyone(fileDescriptor);
    while (::flock(fileDescriptor, LOCK_SH) != 0) {
        if (errno != EINTR) {
            const int error = errno;
            ::close(fileDescriptor);
            throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(error).toStdString());
        }
    }
    m_FileDescriptor = fileDescriptor;
}

void TInstanceMarker::release()
{
    if (!isHeld())
        return;
    ::flock(m_FileDescriptor, LOCK_UN);
    ::close(m_FileDescriptor);
    m_FileDescriptor = -1;
    m_bCreatedByThisProcess = false;
}

bool TInstanceMarker::isPresent(const QString& name, const QString& folder)
{
    const QByteArray path = QFile::encodeName(markerFilePath(name, folder));
    const int fileDescriptor = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fileDescriptor < 0)
        return false;
    const bool held = isHeldByAnyone(fileDescriptor);
    ::close(fileDescriptor);
    return held;
}

} // namespace orvan::client
