#include "support/logcapture.h"

#include <QLoggingCategory>
#include <QMutex>

namespace orvan::testsupport {

namespace {

QMutex g_Mutex;
QStringList g_Messages;
QtMessageHandler g_PreviousHandler = nullptr;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&g_Mutex);
    g_Messages.append(QString::fromLatin1(context.category ? context.category : "") + QLatin1String(": ") + message);
}

} // namespace

TLogCapture::TLogCapture()
{
    QMutexLocker lock(&g_Mutex);
    g_Messages.clear();
    g_PreviousHandler = qInstallMessageHandler(collect);
    // Debug output of every category counts: a secret must not reach any log.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
}

TLogCapture::~TLogCapture()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(g_PreviousHandler);
}

QStringList TLogCapture::messages() const
{
    QMutexLocker lock(&g_Mutex);
    return g_Messages;
}

QStringList TLogCapture::messagesOf(const QString& category) const
{
    const QString prefix = category + QLatin1String(": ");
    QStringList found;
    for (const QString& message : messages()) {
        if (message.startsWith(prefix))
            found << message.mid(prefix.size());
    }
    return found;
}

bool TLogCapture::contains(const QString& text) const
{
    for (const QString& message : messages()) {
        if (message.contains(text))
            return true;
    }
    return false;
}

} // namespace orvan::testsupport
