// The logging categories of the area, one per unit ("orvan.network.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGameserverDualConnection)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverNetworkPacketConnection)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverNetworkPacketProcessor)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverNetworkPacketRawDataProcessor)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverNetworkPacketWriter)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverTCPConnection)
Q_DECLARE_LOGGING_CATEGORY(lcNetworkQualityProtocolMessageHandler)
Q_DECLARE_LOGGING_CATEGORY(lcGameserverNetworkPacketSequenceFlowProcessor)
