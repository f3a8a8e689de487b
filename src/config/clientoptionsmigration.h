// Brings a "clientoptions.json" document of an older layout step by step to
// the current one (version 7). Works on JSON only: it renames, moves and
// converts members and never looks at the option table. Bad input never
// stops it: a member of the wrong type is skipped, a section that is not an
// object counts as an empty one.
#pragma once

#include <QJsonObject>
#include <QString>

#include <map>

namespace orvan::config {

inline constexpr int currentClientOptionsVersion = 7;

// Old member name to new one; moves run in the map's key order, so when two
// old names share a new name the later one wins.
using TOptionRenameMap = std::map<QString, QString>;

QJsonObject migrateClientOptionsDocument(QJsonObject document);

QJsonObject migrateToVersion1(QJsonObject document);
QJsonObject migrateToVersion2(QJsonObject document);
QJsonObject migrateToVersion3(QJsonObject document);
QJsonObject migrateToVersion4(QJsonObject document);
QJsonObject migrateToVersion5(QJsonObject document);
QJsonObject migrateToVersion6(QJsonObject document);
QJsonObject migrateToVersion7(QJsonObject document);

// Each moves a member of the source, when it has the right JSON type, to the
// target under its new name and removes it from the source.
void moveBoolOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames);
void moveIntOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames);
void moveRealOptions(QJsonObject& source, QJsonObject& target, const TOptionRenameMap& renames);

// The global shortcut lists that step 1 puts in front of an old set's own
// hotkeys: {"chatOff": [...], "chatOn": [...]}.
QJsonObject defaultGlobalHotkeyLists();

} // namespace orvan::config
