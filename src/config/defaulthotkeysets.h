// The default hotkey sets: one embedded document in the layout of the
// section "hotkeyOptions", whose global shortcuts are merged into each
// vocation's set when it is first read. Read once per process.
#pragma once

#include "config/hotkeyoptions.h"

namespace orvan::config {

// A copy of the default set of that name; a new set for a name the document
// does not hold. Throws std::runtime_error when the document cannot be
// parsed (a build fault).
THotkeySet defaultHotkeySet(const QString& setName);
// The two chat-mode tables of defaultHotkeySet.
THotkeyTables defaultHotkeyBindings(const QString& setName);

// How often the embedded document has been parsed in this process.
int defaultHotkeyDocumentParseCount();

} // namespace orvan::config
