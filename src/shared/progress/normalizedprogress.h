// A progress value for signals: the current count and the maximum. The
// current count may exceed the maximum; it is not clamped.
#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace shared {

struct NormalizedProgress
{
    qint32 m_Current = 0;
    qint32 m_Maximum = 0;

    bool operator==(const NormalizedProgress& other) const
    {
        return m_Current == other.m_Current && m_Maximum == other.m_Maximum;
    }
    bool operator!=(const NormalizedProgress& other) const { return !(*this == other); }
};

} // namespace shared

Q_DECLARE_METATYPE(shared::NormalizedProgress)
