/*
 * Feeds one forge result at a time to its QML dialog. showDialog stores a copy of the result,
 * announces it and then creates the window, whose bindings read the values back through the
 * getters. The dust and gold prices are not part of the stored result: they are looked up in the
 * current session's storage at each call. Both kinds of value are announced by resultChanged
 * alone, so whatever changes the result or the session has to emit it.
 */
#include "exaltationui/exaltationresultdialogcontroller.h"

#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "exaltation/exaltationstorage.h"
#include "exaltationui/exaltationuilogging.h"
#include "game/gamesession.h"
#include "shared/logging/slotborder.h"

#include <QUrl>

namespace orvan::gamewindow {

namespace {

constexpr int resultAntialiasingOn = 1;

} // namespace

TExaltationResultDialogController::TExaltationResultDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TExaltationResultDialogController::~TExaltationResultDialogController() = default;

void TExaltationResultDialogController::createQmlObject()
{
    // QML may be built only once per dialog, so an existing item is kept.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
}

void TExaltationResultDialogController::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pSession = std::move(pSession);
    // The prices depend on the session, so QML has to read them again.
    emit resultChanged();
}

void TExaltationResultDialogController::clearResult()
{
    // Assigned before the signal, because directly connected bindings read the new values during
    // the emit.
    m_Info = {};
    emit resultChanged();
}

bool TExaltationResultDialogController::smoothTextureFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(config::antialiasingMode) == resultAntialiasingOn;
}

uchar TExaltationResultDialogController::dustCost() const
{
    const auto pStorage = m_pSession ? m_pSession->getExaltationStorage() : nullptr;
    return pStorage ? pStorage->fusionDustCost() : 255;
}

qulonglong TExaltationResultDialogController::goldCost() const
{
    const auto pStorage = m_pSession ? m_pSession->getExaltationStorage() : nullptr;
    const auto pFactory = m_pSession ? m_pSession->getAppearanceInstanceFactory() : nullptr;
    if (!pStorage || !pFactory)
        return 0;
    const auto& classification =
        pFactory->getAppearanceType(appearances::EAppearanceKind::Object, m_Info.inputObjectTypeId)
            .upgradeClassification();
    // A missing classification and a classification of 0 both mean that there is no price.
    if (!classification || *classification == 0)
        return 0;
    // Priced by the tier before the fusion: going from tier 2 to tier 3 looks up 2.
    return pStorage->fusionGoldCost(*classification, m_Info.inputObjectUpgradeTier);
}

void TExaltationResultDialogController::requestClose()
{
    ::shared::runLoggingExceptions(lcExaltationForge, "closing the forge result", [&] {
        // Closed first, so that the dialog does not show the zeroed result.
        close();
        clearResult();
    });
}

void TExaltationResultDialogController::showDialog(orvan::exaltation::TExaltationResultInfo ResultInfo)
{
    ::shared::runLoggingExceptions(lcExaltationForge, "showing a forge result", [&] {
        close();
        // Stored before the item is created, so its first bindings already read this result.
        m_Info = ResultInfo;
        emit resultChanged();
        if (!dialogItem()) {
            createQmlObject();
            show();
        }
    });
}

} // namespace orvan::gamewindow
