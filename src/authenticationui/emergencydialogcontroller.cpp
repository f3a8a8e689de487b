#include "authenticationui/emergencydialogcontroller.h"

#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"

#include <QFile>
#include <QJsonObject>
#include <QJsonParseError>

#include <exception>

namespace orvan::gamewindow {

namespace {

QJsonDocument readNotice(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcEmergencyDialog) << "No balancing notice at" << path;
        return {};
    }
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcEmergencyDialog) << "The balancing notice at" << path
                                     << "is no JSON object:" << error.errorString();
        return {};
    }
    return document;
}

} // namespace

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                       std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                                       QObject* pParent)
    : TEmergencyDialogController(pEngine, pParentItem, std::move(pClientOptions), noticeFile, pParent)
{
}

TEmergencyDialogController::TEmergencyDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                       std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                                       const QString& noticeFilePath, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_NoticeDocument(readNotice(noticeFilePath))
    , m_NoticeIdentifier(m_NoticeDocument.object().value(QLatin1String("id")).toInt(0))
{
}

TEmergencyDialogController::~TEmergencyDialogController() = default;

void TEmergencyDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

bool TEmergencyDialogController::showWhenDue(bool showBalancingNotice)
{
    if (!showBalancingNotice)
        return false;
    // Every display starts with the box unticked.
    setShowAgain(true);
    createQmlObject();
    show();
    return true;
}

void TEmergencyDialogController::setShowAgain(bool showAgain)
{
    if (showAgain == m_bShowAgain)
        return;
    m_bShowAgain = showAgain;
    emit showAgainChanged();
}

QVariant TEmergencyDialogController::dialogData() const
{
    return QVariant(m_NoticeDocument.object().toVariantMap());
}

void TEmergencyDialogController::onOKClicked()
{
    try {
        close();
        if (!m_bShowAgain && m_pClientOptions)
            m_pClientOptions->setIntOption(orvan::config::EClientOption::emergencyDialogVersion, m_NoticeIdentifier);
    } catch (const std::exception& exception) {
        qCCritical(lcEmergencyDialog) << "Closing the balancing notice failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
