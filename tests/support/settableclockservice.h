// A session clock that stands still until a test sets it, in milliseconds.
#pragma once

#include "shared/clock/clockservice.h"

#include <QDateTime>

namespace orvan::testsupport {

class TSettableClockService : public ::shared::IClockService
{
public:
    qint64 getNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds); }
    void set(qint64 milliseconds) { m_Milliseconds = milliseconds; }

private:
    qint64 m_Milliseconds = 1000000;
};

} // namespace orvan::testsupport
