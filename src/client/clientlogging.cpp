/*
 * Defines each category once for the whole program; the quoted string is the name that Qt's
 * logging filter rules match to turn its messages on or off.
 */
#include "client/clientlogging.h"

Q_LOGGING_CATEGORY(lcGameApplication, "orvan.client.gameapplication")
Q_LOGGING_CATEGORY(lcClientMain, "orvan.client.main")
Q_LOGGING_CATEGORY(lcRenderer, "orvan.client.renderer")
Q_LOGGING_CATEGORY(lcStartupHelpers, "orvan.client.startuphelpers")
Q_LOGGING_CATEGORY(lcTranslatorHolder, "orvan.client.translatorholder")
Q_LOGGING_CATEGORY(lcGameClientBase, "orvan.client.gameclientbase")
Q_LOGGING_CATEGORY(lcGameClient, "orvan.client.gameclient")
Q_LOGGING_CATEGORY(lcGameClientOptions, "orvan.client.gameclientoptions")
