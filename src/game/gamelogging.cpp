/*
 * Defines the Qt logging categories declared for the game code, so that messages can be filtered
 * by the dotted name given here.
 */
#include "game/gamelogging.h"

// A category without a third argument has its debug messages enabled by default, unless a filter
// rule says otherwise.
Q_LOGGING_CATEGORY(lcGameSession, "orvan.game.gamesession")
Q_LOGGING_CATEGORY(lcPremiumProtocolMessageHandler, "orvan.game.premiumprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcPlayerData, "orvan.game.playerdata")
Q_LOGGING_CATEGORY(lcPlayerProtocolMessageHandler, "orvan.game.playerprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcGameProtocolMessageHandler, "orvan.game.gameprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcServerModalDialogProtocolMessageHandler, "orvan.game.servermodaldialogprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcBlessingsProtocolMessageHandler, "orvan.game.blessingsprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcFPSDropsLogger, "orvan.game.fpsdropslogger")
// Every step's decisions are debug lines: written only when switched on
// (QT_LOGGING_RULES="orvan.game.playermovement.debug=true").
Q_LOGGING_CATEGORY(lcPlayerMovement, "orvan.game.playermovement", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHousePreview, "orvan.game.housepreview")
