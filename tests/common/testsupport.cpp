/*
 * Turns a relative test data name into a full path, with the base folder fixed when the code is
 * compiled.
 */
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>

namespace orvan::testsupport {

QString testDataPath(const QString& relativePath)
{
#ifdef ORVAN_SOURCE_DIR
    return QDir(QStringLiteral(ORVAN_SOURCE_DIR "/tests")).filePath(relativePath);
#else
    // applicationDirPath needs the application object, so with this branch no static initializer
    // may ask for a path.
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
#endif
}

} // namespace orvan::testsupport
