// An INI file read as Qt's INI reader reads it, except for two kinds of
// line. A value that Qt's reader would decode into something other than
// text ("@Variant(...)", "@DateTime(...)", "@Rect(...)" and the like, after
// its escapes, quotes and line continuations are undone): Qt hands the
// serialised ones to the loaders of whatever type their bytes name, some of
// which trust the counts they read, and the client never writes any. And a
// line that holds a control byte, which no setting of the client's is
// written with. Such a key reads as absent; the rest of the file stays as
// it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace orvan::shared {

// The file's bytes without the lines left out, the keys of the refused
// values ("SECTION/key", or the key alone above every section), the lines
// (counted from 1) left out for a control byte, and whether any line that
// Qt reads as a section or a key stays.
struct TGuardedIniText
{
    QByteArray m_Bytes;
    QStringList m_RefusedKeys;
    QList<int> m_ControlByteLines;
    bool m_HoldsReadableLine = false;
};
TGuardedIniText withoutSerialisedValues(const QByteArray& bytes);

// Settings over the file that never decode a serialised value: the lines
// left out above are left out when the file is read, and so are not written
// back either.
std::shared_ptr<QSettings> openGuardedIniSettings(const QString& path);

} // namespace orvan::shared
