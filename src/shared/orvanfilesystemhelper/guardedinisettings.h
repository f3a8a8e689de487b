// An INI file read as Qt's INI reader reads it, except for the values it
// would decode from serialised bytes ("@Variant(...)", "@DateTime(...)"):
// Qt hands those to the loaders of whatever type their bytes name, some of
// which trust the counts they read. Such a key reads as absent; the rest of
// the file stays as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace orvan::shared {

// The file's bytes without the lines that hold a serialised value, and the
// keys of those lines ("SECTION/key", or the key alone above every section).
struct TGuardedIniText
{
    QByteArray m_Bytes;
    QStringList m_RefusedKeys;
};
TGuardedIniText withoutSerialisedValues(const QByteArray& bytes);

// Settings over the file that never decode a serialised value: the lines
// that hold one are left out when the file is read, and so are not written
// back either.
std::shared_ptr<QSettings> openGuardedIniSettings(const QString& path);

} // namespace orvan::shared
