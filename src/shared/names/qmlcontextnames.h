// The context properties of the QML engine's root context: the client and
// the game window publish them, and the quick items of lower areas (sprites,
// renderer, minimap, appearance instances) look them up by these names, so
// the one list lives here where every area can include it. Plain character
// arrays, ready before any static initialiser runs.
#pragma once

namespace orvan::shared {

inline constexpr char qmlClientRootQmlObject[] = "clientRootQmlObject";
inline constexpr char qmlTextCopyController[] = "orvanTextCopyController";
// Published by the store area when the client makes the balance helper.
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
inline constexpr char qmlDragAndDropController[] = "orvanDragAndDropController";

} // namespace orvan::shared
