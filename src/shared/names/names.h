// Names and small values that many units of the client must spell alike:
// version, configuration groups and keys, QML context-property names,
// crash-report annotation keys, hotkey-set names, filter ids and report keys.
// Plain character arrays, so they are ready before any static initialiser
// runs and convert to QString where one is needed.
#pragma once

namespace orvan::shared {

// Client version and build.
inline constexpr char clientVersion[] = "13.36";
inline constexpr char buildIdentifier[] = "82652a9a1f6c833d540c84c1ed01fc62e25d92ad";

// Configuration groups of "config.ini".
inline constexpr char configGroupUrls[] = "URLS";
inline constexpr char configGroupGraphics[] = "GRAPHICS";
inline constexpr char configGroupNetwork[] = "NETWORK";
inline constexpr char configGroupDebug[] = "DEBUG";
inline constexpr char configGroupChat[] = "CHAT";
inline constexpr char configGroupFpsHistory[] = "FPSHISTORY";

// Keys of group "URLS".
inline constexpr char configKeyFpsHistoryRecipient[] = "fpsHistoryRecipient";
inline constexpr char configKeyLoginWebService[] = "loginWebService";
inline constexpr char configKeyHintsUrl[] = "hintsUrl";
inline constexpr char configKeyCrashReportUrl[] = "crashReportUrl";
inline constexpr char configKeyTutorialProgressWebService[] = "tutorialProgressWebService";
inline constexpr char configKeyWheelOfDestinyPlannerUrl[] = "wheelOfDestinyPlannerUrl";
// Keys of group "GRAPHICS".
inline constexpr char configKeySpritesheetCacheSize[] = "spritesheetCacheSize";
inline constexpr char configKeyQsgAtlasWidth[] = "qsgAtlasWidth";
inline constexpr char configKeyQsgAtlasHeight[] = "qsgAtlasHeight";
inline constexpr char configKeyRenderLoopType[] = "renderLoopType";
// Keys of group "NETWORK".
inline constexpr char configKeyMaxConcurrentDownloads[] = "maxConcurrentDownloads";
inline constexpr char configKeyLoginPublicKey[] = "loginPublicKey";
// Keys of group "DEBUG".
inline constexpr char configKeyShowSpeechBubbleBoundingRect[] = "showSpeechBubbleBoundingRect";
inline constexpr char configKeySimulatedGameserverLag[] = "simulatedGameserverLag";
inline constexpr char configKeySimulatedGameclientLag[] = "simulatedGameclientLag";
// Keys of group "CHAT".
inline constexpr char configKeyMaxChatBacklogLength[] = "maxChatBacklogLength";
inline constexpr char configKeyMaxChatInputHistoryLength[] = "maxChatInputHistoryLength";
// Keys of group "FPSHISTORY".
inline constexpr char configKeySampleRateMsec[] = "sampleRateMsec";
inline constexpr char configKeyUploadRateSec[] = "uploadRateSec";

// Context properties of the QML engine's root context.
inline constexpr char qmlClientRootQmlObject[] = "clientRootQmlObject";
inline constexpr char qmlTextCopyController[] = "orvanTextCopyController";
inline constexpr char qmlStoreAndResourceBalanceHelper[] = "storeAndResourceBalanceHelper";
inline constexpr char qmlAppearanceTypeHelper[] = "AppearanceTypeHelper";
inline constexpr char qmlAppearanceInstanceGenericStorageManager[] = "AppearanceInstanceGenericStorageManager";
inline constexpr char qmlMinimapManager[] = "MinimapManager";
inline constexpr char qmlResourceSpritesManager[] = "ResourceSpritesManager";
inline constexpr char qmlSpriteTextureProvider[] = "SpriteTextureProvider";
inline constexpr char qmlUICachingEnabled[] = "UICachingEnabled";
inline constexpr char qmlTargetSelectionController[] = "orvanTargetSelectionController";
inline constexpr char qmlMouseCursorController[] = "orvanMouseCursorController";
inline constexpr char qmlContextMenuController[] = "orvanContextMenuController";

// Crash-report annotation keys.
inline constexpr char crashAnnotationCharacter[] = "Character";
inline constexpr char crashAnnotationServer[] = "Server";
inline constexpr char crashAnnotationPosition[] = "Position";
inline constexpr char crashAnnotationOperatingSystem[] = "OperatingSystem";
inline constexpr char crashAnnotationHardwareId[] = "HardwareID";
inline constexpr char crashAnnotationEngineId[] = "EngineID";
inline constexpr char crashAnnotationLoginHost[] = "LoginHost";
inline constexpr char crashAnnotationProtectedWorldAddress[] = "ProtectedWorldAddress";
inline constexpr char crashAnnotationUnprotectedWorldAddress[] = "UnprotectedWorldAddress";
inline constexpr char crashAnnotationVersion[] = "Version";

// Screen name of the game-window controller while the player is in the game.
inline constexpr char screenNameInGame[] = "INGAME";

// Hotkey sets.
inline constexpr char hotkeySetKnight[] = "Knight";
inline constexpr char hotkeySetPaladin[] = "Paladin";
inline constexpr char hotkeySetSorcerer[] = "Sorcerer";
inline constexpr char hotkeySetDruid[] = "Druid";
inline constexpr char hotkeySetGlobalShortcuts[] = "GlobalShortcuts";
inline constexpr const char* defaultHotkeySet = hotkeySetKnight;

// Inbox filter identifiers (also used as text ids).
inline constexpr char inboxFilterAll[] = "inventory_store_inbox_filtername_all";
inline constexpr char inboxFilterOthers[] = "inventory_store_inbox_filtername_others";

// Texts of the system survey.
inline constexpr char surveyUnknownManufacturer[] = "Unknown Manufacturer";
inline constexpr char surveyBrandNameNotSupported[] = "Acquiring Brand Name not supported";

// JSON keys of the frame-rate history report.
inline constexpr char fpsJsonDataType[] = "dataType";
inline constexpr char fpsJsonClientId[] = "clientID";
inline constexpr char fpsJsonFpsHistory[] = "FPSHistory";
inline constexpr char fpsJsonMaxFps[] = "maxFPS";
inline constexpr char fpsJsonMinFps[] = "minFPS";
inline constexpr char fpsJsonAverageFps[] = "averageFPS";
inline constexpr char fpsJsonTimeStamp[] = "timeStamp";
inline constexpr char fpsJsonRenderer[] = "renderer";

inline constexpr char screenshotWriteError[] = "Error while writing screenshot. %1";

} // namespace orvan::shared
