// Names that the client publishes or reports: context properties of the QML
// engine's root context, the game window's in-game screen name, the JSON keys
// of the frame-rate history report and the screenshot error text. Plain
// character arrays, ready before any static initialiser runs.
#pragma once

namespace orvan::client {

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

// Screen name of the game-window controller while the player is in the game.
inline constexpr char screenNameInGame[] = "INGAME";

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

} // namespace orvan::client
