// The per-character settings parts by key, in the order the character
// configuration manager reads and writes them. Part "<key>" keeps its
// settings in "<key>.json" in the character's folder under "characterdata".
// The manager holds its parts to this list and a settings backup restores
// the files it names, so that no part's file is saved in a backup only to be
// dropped when the backup is restored.
#pragma once

#include <QString>
#include <QStringList>

namespace orvan::config {

const QStringList& characterConfigurationPartKeys();

// "<key>.json".
QString characterConfigurationPartFileName(const QString& key);

} // namespace orvan::config
