// Names that units of several areas must spell alike: the client version and
// build. Names that one area owns live in that area (configuration keys in
// config/configkeys.h, QML context names in client/clientnames.h, crash
// annotation keys beside the crash handler, survey texts in systemsurvey).
// Plain character arrays, so they are ready before any static initialiser
// runs and convert to QString where one is needed.
#pragma once

namespace orvan::shared {

// Client version and build.
inline constexpr char clientVersion[] = "13.36";
inline constexpr char buildIdentifier[] = "82652a9a1f6c833d540c84c1ed01fc62e25d92ad";

// Inbox filter identifiers (also used as text ids); they move to the area
// that shows the store inbox when it is built.
inline constexpr char inboxFilterAll[] = "inventory_store_inbox_filtername_all";
inline constexpr char inboxFilterOthers[] = "inventory_store_inbox_filtername_others";

// The sets of the default hotkey document: the shortcuts every set gets, and
// one starting set per vocation.
inline constexpr char hotkeySetGlobalShortcuts[] = "GlobalShortcuts";
inline constexpr char hotkeySetKnight[] = "Knight";
inline constexpr char hotkeySetPaladin[] = "Paladin";
inline constexpr char hotkeySetDruid[] = "Druid";
inline constexpr char hotkeySetSorcerer[] = "Sorcerer";

} // namespace orvan::shared
