#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

namespace orvan::testsupport {

QString testDataPath(const QString& relativePath)
{
#ifdef ORVAN_SOURCE_DIR
    return QDir(QStringLiteral(ORVAN_SOURCE_DIR "/tests")).filePath(relativePath);
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
#endif
}

bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate()) {
        if (timer.elapsed() > timeout.count())
            return predicate();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

} // namespace orvan::testsupport
