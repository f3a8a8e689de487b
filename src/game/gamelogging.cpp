#include "game/gamelogging.h"

Q_LOGGING_CATEGORY(lcGameSession, "orvan.game.gamesession")
Q_LOGGING_CATEGORY(lcSpellInfo, "orvan.game.spellinfo")
Q_LOGGING_CATEGORY(lcPremiumTime, "orvan.game.premiumtime")
Q_LOGGING_CATEGORY(lcPremiumProtocolMessageHandler, "orvan.game.premiumprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcPlayerData, "orvan.game.playerdata")
Q_LOGGING_CATEGORY(lcPlayerProtocolMessageHandler, "orvan.game.playerprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcGameProtocolMessageHandler, "orvan.game.gameprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcServerModalDialogProtocolMessageHandler, "orvan.game.servermodaldialogprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcBlessingsProtocolMessageHandler, "orvan.game.blessingsprotocolmessagehandler")
Q_LOGGING_CATEGORY(lcOutfitDialog, "orvan.game.outfitdialog")
Q_LOGGING_CATEGORY(lcCooldownStorage, "orvan.game.cooldownstorage")
Q_LOGGING_CATEGORY(lcStatusBarSettings, "orvan.game.statusbarsettings")
