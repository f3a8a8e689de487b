/*
 * Turns two outside events, a delete action and a server message, into calls on the shared marker
 * storage. Each slot filters its input, makes one change and logs exceptions instead of passing
 * them on. Announcing and saving the change is left to the storage.
 */
#include "minimap/minimapmarkerhandlers.h"

#include "input/gameaction.h"
#include "input/mapgameactions.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "shared/clock/clockservice.h"

#include <QLoggingCategory>

namespace orvan::minimap {

namespace {
Q_LOGGING_CATEGORY(lcMinimapMarkerHandlers, "orvan.minimap.markers.handlers")
}

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                                 QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Qt does not support exceptions that leave a slot called by a signal, so they end here.
    try {
        // Actions of other types are ignored without a log entry, so the slot can be connected to
        // a signal that carries all game actions.
        if (!pGameAction || !m_pMarkerStorage || !pGameAction->hasType(input::EGameActionType::DeleteMinimapMarker))
            return;
        // The type tag alone does not prove the class; an action with the tag but another class
        // gives null here and is ignored.
        const auto* pDelete = dynamic_cast<const input::TGameActionDeleteMinimapMarker*>(pGameAction.get());
        if (pDelete)
            m_pMarkerStorage->removeMarker(pDelete->getCoordinate());
    } catch (const std::exception& error) {
        qCWarning(lcMinimapMarkerHandlers) << "Deleting a minimap marker failed:" << error.what();
    }
}

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                               std::shared_ptr<::shared::IClockService> pClock,
                                                               QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pClock(std::move(pClock))
{
}

void TMinimapProtocolMessageHandler::handleCyclopediaMapDataMessage(
    const protobuf::protocol::GameserverMessageCyclopediaMapData& message)
{
    try {
        // A message without a static marker changes nothing.
        if (!m_pMarkerStorage || !message.has_static_marker())
            return;
        const auto& staticMarker = message.static_marker();
        TMinimapMarker marker;
        // The same unsigned to signed cast as for the markers file, so both sources give the same
        // key for the same field.
        marker.coordinate = worldmap::TWorldMapCoordinate(static_cast<std::int32_t>(staticMarker.position().x()),
                                                          static_cast<std::int32_t>(staticMarker.position().y()),
                                                          static_cast<std::int32_t>(staticMarker.position().z()));
        marker.symbol = static_cast<std::uint8_t>(staticMarker.icon() & 0xffu);
        marker.description = QString::fromStdString(staticMarker.description());
        // The marker gets the time at which it is handled here. The session's clock is preferred,
        // and without one the system time is used.
        marker.lastModified = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
        // Replaces a marker already on that field, its text and symbol included.
        m_pMarkerStorage->setMarker(marker);
    } catch (const std::exception& error) {
        qCWarning(lcMinimapMarkerHandlers)
            << "Storing the static marker of a cyclopedia map message failed:" << error.what();
    }
}

} // namespace orvan::minimap
