// Sets the process's time zone for as long as it lives and puts the earlier
// one back, also when a failed assertion leaves the test early.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

namespace orvan::testsupport {

class TScopedTimeZone
{
public:
    explicit TScopedTimeZone(const char* zone)
        : m_Had(qEnvironmentVariableIsSet("TZ"))
        , m_Previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TScopedTimeZone()
    {
        if (m_Had)
            qputenv("TZ", m_Previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    TScopedTimeZone(const TScopedTimeZone&) = delete;
    TScopedTimeZone& operator=(const TScopedTimeZone&) = delete;

private:
    bool m_Had;
    QByteArray m_Previous;
};

} // namespace orvan::testsupport
