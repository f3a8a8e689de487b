/*
 * Opens a dialog for a new or existing minimap marker and writes the player's answer into the
 * marker storage. A game action supplies the field, which is remembered in m_MarkerCoordinate,
 * while text and symbol travel through properties of the QML item. OK combines the values from QML
 * with the remembered field, so handleGameAction has to run before onOkClicked for the marker to
 * land on the right field.
 */
#include "minimapui/editminimapmarkerdialogcontroller.h"

#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"

#include <QLoggingCategory>
#include <QQuickItem>

namespace orvan::gamewindow {

namespace {
Q_LOGGING_CATEGORY(lcEditMinimapMarker, "orvan.minimap.editmarker")
}

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
    setSessionBound(true);
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

// Loads the dialog only when there is no item yet, so repeated calls keep the existing one.
void TEditMinimapMarkerDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(QString::fromLatin1(qmlUrl)));
}

void TEditMinimapMarkerDialogController::showWithMarkerData(const QString& text, int symbolId)
{
    // The item must exist before its properties can be set, and they are set before show so that
    // the dialog does not appear with the values of an earlier marker. The names have to match
    // those in the QML file.
    createQmlObject();
    if (QQuickItem* pItem = dialogItem()) {
        pItem->setProperty("text", text);
        pItem->setProperty("symbolID", symbolId);
    }
    show();
}

// An action counts only if both its class and its type number fit; others are ignored. A new
// marker starts with empty text and symbol 0, an existing one with its own values. Exceptions end
// here because Qt does not support throwing out of a slot it invoked.
void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (const auto* pCreate =
                dynamic_cast<const input::TGameActionShowDialogCreateMinimapMarker*>(pGameAction.get());
            pCreate && pGameAction->hasType(input::EGameActionType::ShowDialogCreateMinimapMarker)) {
            m_MarkerCoordinate = pCreate->getCoordinate();
            showWithMarkerData(QString(), 0);
        } else if (const auto* pEdit =
                       dynamic_cast<const input::TGameActionShowDialogEditMinimapMarker*>(pGameAction.get());
                   pEdit && pGameAction->hasType(input::EGameActionType::ShowDialogEditMinimapMarker)) {
            const input::TMinimapMarkerData marker = pEdit->getMarker();
            m_MarkerCoordinate = marker.coordinate;
            showWithMarkerData(marker.description, marker.icon);
        }
    } catch (const std::exception& error) {
        qCWarning(lcEditMinimapMarker) << "Opening the minimap marker dialog failed:" << error.what();
    }
}

void TEditMinimapMarkerDialogController::onOkClicked(QString Text, int SymbolID)
{
    answer("storing the minimap marker", [&] {
        // Closing comes first, so the dialog is told to close even when there is no storage to
        // write to.
        close();
        if (!m_pMarkerStorage)
            return;
        minimap::TMinimapMarker marker;
        // The dialog does not hand back a coordinate. Creating and editing therefore share this
        // path, with the field taken from the action that opened the dialog.
        marker.coordinate = m_MarkerCoordinate;
        marker.symbol = static_cast<std::uint8_t>(SymbolID);
        marker.description = Text;
        // The epoch: a marker the player set does not blink.
        marker.lastModified = QDateTime::fromSecsSinceEpoch(0);
        m_pMarkerStorage->setMarker(marker);
    });
}

void TEditMinimapMarkerDialogController::onCancelClicked()
{
    try {
        close();
    } catch (const std::exception& error) {
        qCWarning(lcEditMinimapMarker) << "Closing the minimap marker dialog failed:" << error.what();
    }
}

// Drops the item after the dialog has ended; the next showWithMarkerData goes through
// createQmlObject again.
void TEditMinimapMarkerDialogController::onControllerFinished()
{
    destroyQmlObject();
}

} // namespace orvan::gamewindow
