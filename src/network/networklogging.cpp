/*
 * Defines the categories that the header declares and the network classes log through. Each string
 * is the name Qt's filter rules match, so the shared prefix lets one wildcard rule cover them all,
 * and renaming one silently detaches existing rules.
 */
#include "network/networklogging.h"

Q_LOGGING_CATEGORY(lcGameserverDualConnection, "orvan.network.gameserverdualconnection")
Q_LOGGING_CATEGORY(lcGameserverNetworkPacketConnection, "orvan.network.gameservernetworkpacketconnection")
Q_LOGGING_CATEGORY(lcGameserverNetworkPacketProcessor, "orvan.network.gameservernetworkpacketprocessor")
Q_LOGGING_CATEGORY(lcGameserverNetworkPacketRawDataProcessor, "orvan.network.gameservernetworkpacketrawdataprocessor")
Q_LOGGING_CATEGORY(lcGameserverNetworkPacketWriter, "orvan.network.gameservernetworkpacketwriter")
Q_LOGGING_CATEGORY(lcGameserverTCPConnection, "orvan.network.gameservertcpconnection")
Q_LOGGING_CATEGORY(lcNetworkQualityProtocolMessageHandler, "orvan.network.networkqualityprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcGameserverNetworkPacketSequenceFlowProcessor,
                   "orvan.network.gameservernetworkpacketsequenceflowprocessor")
