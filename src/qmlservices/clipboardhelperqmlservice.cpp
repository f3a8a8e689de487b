/*
 * Forwards QML's clipboard requests to the shared clipboard helper and turns the clipboard's
 * change signal into a signal for QML. Each method that touches the clipboard asks hasClipboard
 * first; without one it logs a warning and does nothing or returns an empty value. The two
 * conversions between an object and its text run without that check.
 */
#include "qmlservices/clipboardhelperqmlservice.h"

#include "qmlservices/qmlserviceslogging.h"
#include "shared/clipboard/clipboardhelper.h"

#include <QClipboard>
#include <QGuiApplication>

#include <exception>

namespace orvan::qmlcomponents {

namespace {

// QGuiApplication::clipboard() needs the GUI application; a plain core
// application (tools, some tests) has no clipboard, and QML that asks for it
// gets nothing instead of a crash.
bool hasClipboard(const char* operation)
{
    // The cast gives null both when no application object exists yet and when it is a plain
    // QCoreApplication, so either case ends in the warning.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    qCWarning(lcClipboardHelperQmlService) << "No GUI application, so no clipboard for" << operation;
    return false;
}

} // namespace

TClipboardHelperQmlService::TClipboardHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
    // No method here retries the connection, so a service created before the GUI application stays
    // silent about changes.
    if (!hasClipboard("following its changes"))
        return;
    // Unique, so that a provider that also asks for the connection adds no
    // second emission.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &TClipboardHelperQmlService::onDataChanged,
            Qt::UniqueConnection);
}

void TClipboardHelperQmlService::setTextInClipboard(const QString& text)
{
    if (hasClipboard("setTextInClipboard"))
        ::shared::TClipboardHelper().setText(text);
}

QString TClipboardHelperQmlService::getTextFromClipboard()
{
    if (!hasClipboard("getTextFromClipboard"))
        return QString();
    return ::shared::TClipboardHelper().text();
}

QJsonObject TClipboardHelperQmlService::getBase64StringAsJsonObject()
{
    if (!hasClipboard("getBase64StringAsJsonObject"))
        return QJsonObject();
    return ::shared::TClipboardHelper().readJsonObject();
}

void TClipboardHelperQmlService::setJsonObjectAsBase64String(const QJsonObject& jsonObject)
{
    if (hasClipboard("setJsonObjectAsBase64String"))
        ::shared::TClipboardHelper().writeJsonObject(jsonObject);
}

QJsonObject TClipboardHelperQmlService::convertBase64StringAsJsonObject(const QString& base64String)
{
    // Decodes the given text, not the clipboard's, so it needs no GUI application.
    return ::shared::TClipboardHelper().decodeJsonObject(base64String);
}

QString TClipboardHelperQmlService::convertJsonObjectToBase64String(const QJsonObject& jsonObject)
{
    return ::shared::TClipboardHelper().encodeJsonObject(jsonObject);
}

void TClipboardHelperQmlService::onDataChanged()
{
    // Qt does not support exceptions leaving a slot, so one thrown by a directly connected
    // receiver of the signal ends here as a log line.
    try {
        emit newClipboardTextAvailable();
    } catch (const std::exception& e) {
        qCCritical(lcClipboardHelperQmlService) << "Reporting a clipboard change failed:" << e.what();
    } catch (...) {
        qCCritical(lcClipboardHelperQmlService) << "Reporting a clipboard change failed with an unknown exception";
    }
}

} // namespace orvan::qmlcomponents
