// Names that units of several areas must spell alike: the client version and
// build; the QML root context's property names, which areas below the client
// look up, are in qmlcontextnames.h beside this file. Names that one area
// owns live in that area (configuration keys and hotkey-set names in
// config/configkeys.h, crash annotation keys beside the crash handler, survey
// texts in systemsurvey). Plain character arrays, so they are ready before
// any static initialiser runs and convert to QString where one is needed.
#pragma once

namespace orvan::shared {

// Client version and build.
inline constexpr char clientVersion[] = "13.36";
inline constexpr char buildIdentifier[] = "82652a9a1f6c833d540c84c1ed01fc62e25d92ad";

// Inbox filter identifiers (also used as text ids). The container window's
// inbox menu spells them out, where the translation tools find them.
inline constexpr char inboxFilterAll[] = "inventory_store_inbox_filtername_all";
inline constexpr char inboxFilterOthers[] = "inventory_store_inbox_filtername_others";

} // namespace orvan::shared
