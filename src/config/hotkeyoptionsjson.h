// The section "hotkeyOptions" of "clientoptions.json": every hotkey set with
// its chat-mode lists and action-bar mappings, the current set's name and two
// flags. Readers skip what has the wrong shape; their one error is a chat
// text over 255 UTF-16 units, thrown as std::runtime_error with where it
// happened in front.
#pragma once

#include "config/hotkeyoptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orvan::config {

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options);
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& section);

QJsonObject hotkeySetToJson(const THotkeySet& set);
// {"chatOff": [...], "chatOn": [...]}; a chat mode without a table writes an
// empty list, which reads back as an empty table.
QJsonObject hotkeyTablesToJson(const THotkeyTables& tables);

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& mappings);
// Ordered by bar, then button, so that a saved file does not change between
// runs; readers take any order.
QJsonArray actionBarMappingsToJson(const THotkeyActionBarMappings& mappings);
THotkeyActionBarMappings actionBarMappingsFromJson(const QJsonArray& mappings);

QJsonObject hotkeyActionSettingToJson(const THotkeyActionSetting& setting);
THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& object);

} // namespace orvan::config
