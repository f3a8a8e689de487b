// Collects the warnings (or the messages of the type given) logged while it
// lives; every other message goes to the handler that was installed before.
// One at a time.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvan::testsupport {

class TWarningCapture
{
public:
    explicit TWarningCapture(QtMsgType captured = QtWarningMsg)
        : m_Captured(captured)
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TWarningCapture::handle);
    }
    ~TWarningCapture()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    TWarningCapture(const TWarningCapture&) = delete;
    TWarningCapture& operator=(const TWarningCapture&) = delete;

    const QStringList& warnings() const { return m_Warnings; }
    void clear() { m_Warnings.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_pCurrent == nullptr)
            return;
        if (type == s_pCurrent->m_Captured)
            s_pCurrent->m_Warnings << message;
        else if (s_pCurrent->m_Previous != nullptr)
            s_pCurrent->m_Previous(type, context, message);
    }

    inline static TWarningCapture* s_pCurrent = nullptr;
    QtMsgType m_Captured;
    QtMessageHandler m_Previous = nullptr;
    QStringList m_Warnings;
};

} // namespace orvan::testsupport
