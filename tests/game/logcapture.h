// Collects the Qt messages logged while it lives, so a test can see that a
// refused value was reported.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvan::game::test {

class TLogCapture
{
public:
    TLogCapture()
        : m_Previous(qInstallMessageHandler(&TLogCapture::handle))
    {
        s_Messages.clear();
    }
    ~TLogCapture() { qInstallMessageHandler(m_Previous); }
    TLogCapture(const TLogCapture&) = delete;
    TLogCapture& operator=(const TLogCapture&) = delete;

    const QStringList& messages() const { return s_Messages; }
    bool contains(const QString& text) const
    {
        for (const QString& message : s_Messages)
            if (message.contains(text))
                return true;
        return false;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_Messages.append(message); }

    inline static QStringList s_Messages;
    QtMessageHandler m_Previous;
};

} // namespace orvan::game::test
