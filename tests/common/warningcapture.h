// Collects the warnings (or the messages of the type given) logged while it
// lives; every other message goes to the handler that was installed before.
// One at a time. Any thread may log meanwhile: worker threads (the image
// reader, the decoders, the disk writers) do.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <mutex>

namespace orvan::testsupport {

class TWarningCapture
{
public:
    explicit TWarningCapture(QtMsgType captured = QtWarningMsg)
        : m_Captured(captured)
    {
        const std::lock_guard<std::mutex> lock(s_Mutex);
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TWarningCapture::handle);
    }
    ~TWarningCapture()
    {
        qInstallMessageHandler(m_Previous);
        // A message of another thread in flight has finished with this one.
        const std::lock_guard<std::mutex> lock(s_Mutex);
        s_pCurrent = nullptr;
    }
    TWarningCapture(const TWarningCapture&) = delete;
    TWarningCapture& operator=(const TWarningCapture&) = delete;

    QStringList warnings() const
    {
        const std::lock_guard<std::mutex> lock(s_Mutex);
        return m_Warnings;
    }
    void clear()
    {
        const std::lock_guard<std::mutex> lock(s_Mutex);
        m_Warnings.clear();
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        QtMessageHandler previous = nullptr;
        {
            const std::lock_guard<std::mutex> lock(s_Mutex);
            if (s_pCurrent == nullptr)
                return;
            if (type == s_pCurrent->m_Captured) {
                s_pCurrent->m_Warnings << message;
                return;
            }
            previous = s_pCurrent->m_Previous;
        }
        // Outside the lock: the previous handler may log again.
        if (previous != nullptr)
            previous(type, context, message);
    }

    inline static std::mutex s_Mutex;
    inline static TWarningCapture* s_pCurrent = nullptr;
    QtMsgType m_Captured;
    QtMessageHandler m_Previous = nullptr;
    QStringList m_Warnings;
};

} // namespace orvan::testsupport
