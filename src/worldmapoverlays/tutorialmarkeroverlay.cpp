/*
 * Turns tutorial game actions into QML marker items that sit over map fields. handleGameAction()
 * records a marker's field under its id, or drops all markers; update() then makes the missing
 * items and places and sizes them with the camera's scaled view matrix. Fields and items live in
 * two maps that share the marker id as key, so a field can be known before its item exists.
 * Without a viewport, camera or overlay item, fields are still recorded and a later update()
 * catches up.
 */
#include "worldmapoverlays/tutorialmarkeroverlay.h"

#include "game/gamesession.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "renderer/worldmapcamera.h"
#include "worldmapoverlays/worldmapoverlayslogging.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <exception>

namespace orvan::worldmap {

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem* pOverlayItem)
    : m_pOverlayItem(pOverlayItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    // A null session clears both pointers, which makes update() return early; recorded fields and
    // existing items stay.
    m_pViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
}

QQuickItem* TWorldMapTutorialMarkerOverlayController::markerItem(qint32 markerId) const
{
    // Null for an unknown id and also for an item already deleted, because the guarded pointer
    // clears itself.
    const auto found = m_MarkerItems.find(markerId);
    return found == m_MarkerItems.end() ? nullptr : found->second.data();
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        switch (static_cast<input::EGameActionType>(pGameAction->type())) {
        case input::EGameActionType::AddGUITutorialMarker: {
            const auto& marker = static_cast<const input::TGameActionAddGUITutorialMarker&>(*pGameAction);
            const auto pLocation = marker.getLocation();
            // Two location kinds carry a map field. Another kind, or a null location, matches
            // neither cast and records nothing; a known id gets its field replaced, so its item
            // moves.
            if (const auto* pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext*>(pLocation.get()))
                m_MarkerFields[marker.getMarkerId()] = pField->coordinate();
            else if (const auto* pStacked =
                         dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext*>(
                             pLocation.get()))
                m_MarkerFields[marker.getMarkerId()] = pStacked->coordinate();
            update();
            break;
        }
        case input::EGameActionType::RemoveAllTutorialMarkers:
            for (auto& [id, pItem] : m_MarkerItems) {
                if (pItem)
                    pItem->deleteLater();
            }
            // Both maps must go together: a field left behind would get a new item at the next
            // update().
            m_MarkerItems.clear();
            m_MarkerFields.clear();
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qCWarning(lcCreatureHUDOverlay) << "A tutorial marker could not be placed:" << e.what();
    }
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    if (!m_pViewport || !m_pCamera || !m_pOverlayItem)
        return;
    const qreal size = 32.0 * static_cast<qreal>(m_pCamera->getScaleFactor());
    for (const auto& [id, field] : m_MarkerFields) {
        // The z level shifts both axes: x 100, y 50, z 7 gives (32 * 107, 32 * 57) = (3424, 1824)
        // before the matrix applies.
        const QPointF position = m_pCamera->getScaledViewMatrix().map(
            QPointF(32.0 * (field.getX() + field.getZ()), 32.0 * (field.getY() + field.getZ())));
        QPointer<QQuickItem>& pItem = m_MarkerItems[id];
        // Empty for a new id and for an item deleted elsewhere, which is then made again.
        if (!pItem) {
            try {
                pItem = qmlcomponents::createQuickItemFromUrl(QUrl(templateUrl), qmlEngine(m_pOverlayItem),
                                                              m_pOverlayItem, this);
            } catch (const std::exception& e) {
                qCWarning(lcCreatureHUDOverlay) << "The tutorial marker" << id << "could not be made:" << e.what();
                // operator[] has already inserted an empty entry, so it is taken out again. pItem
                // dangles from here on, hence the continue; the field stays, and the next update()
                // tries once more.
                m_MarkerItems.erase(id);
                continue;
            }
            pItem->setProperty("markerID", id);
        }
        pItem->setPosition(position);
        pItem->setSize(QSizeF(size, size));
    }
}

} // namespace orvan::worldmap
