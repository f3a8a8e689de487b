// The section "hotkeyOptions" of "clientoptions.json": every hotkey set with
// its chat-mode lists and action-bar mappings, the current set's name and two
// flags. Readers skip what has the wrong shape; their one error is a chat
// text over 255 UTF-16 units, thrown as std::runtime_error with where it
// happened in front.
//
// What a reader skips or replaces by a default (a member of the wrong type,
// a required member missing, a name of no set or use type) is lost at the
// next save; when given pUnread, the reader adds one line per such member,
// naming it by its path from "hotkeyOptions" (or from the path given):
// "hotkeyOptions.hotkeySets["A"].actionBarOptions.mappings[3].actionBar
// holds a string where a number belongs; the mapping is not used".
#pragma once

#include "config/hotkeyoptions.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace orvan::config {

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options);
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& section, QStringList* pUnread = nullptr);

QJsonObject hotkeySetToJson(const THotkeySet& set);
// {"chatOff": [...], "chatOn": [...]}; a chat mode without a table writes an
// empty list, which reads back as an empty table.
QJsonObject hotkeyTablesToJson(const THotkeyTables& tables);

QJsonObject actionBarOptionsToJson(const THotkeyActionBarMappings& mappings);
// Ordered by bar, then button, so that a saved file does not change between
// runs; readers take any order.
QJsonArray actionBarMappingsToJson(const THotkeyActionBarMappings& mappings);
THotkeyActionBarMappings actionBarMappingsFromJson(const QJsonArray& mappings, QStringList* pUnread = nullptr,
                                                   const QString& path = QStringLiteral("mappings"));

QJsonObject hotkeyActionSettingToJson(const THotkeyActionSetting& setting);
THotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& object, QStringList* pUnread = nullptr,
                                                 const QString& path = QStringLiteral("actionsetting"));

} // namespace orvan::config
