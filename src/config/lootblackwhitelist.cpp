/*
 * Keeps one character's two id sets and the mode that picks between them, and converts all three
 * to and from JSON. Lookups and edits go through activeList and activeListForChange, which choose
 * the set from listMode at each call, so a changed mode takes effect at once. Successful edits
 * emit configurationChangedFromUserInput; a refused add, or a remove that finds nothing, stays
 * silent.
 */
#include "config/lootblackwhitelist.h"

#include <QJsonArray>

#include <stdexcept>

namespace orvan::quickloot {

namespace {

// The set has no defined order, so the same ids may be written in a different sequence from one
// save to the next.
QJsonArray lootTypesToJson(const std::unordered_set<quint16>& types)
{
    QJsonArray array;
    for (const quint16 type : types) {
        array.append(type);
    }
    return array;
}

void lootTypesFromJson(const QJsonObject& object, const QString& key, std::unordered_set<quint16>& types)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) {
        return;
    }
    for (const QJsonValue& element : value.toArray()) {
        // Elements that are not numbers are skipped, and once the set holds maximumListSize ids
        // the rest of the array is ignored.
        if (element.isDouble() && types.size() < TQuickLootBlackWhitelistStorage::maximumListSize) {
            types.insert(static_cast<quint16>(element.toInt(0)));
        }
    }
}

} // namespace

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TQuickLootBlackWhitelistStorage::~TQuickLootBlackWhitelistStorage() = default;

QString TQuickLootBlackWhitelistStorage::configurationKey() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::toJson() const
{
    QJsonArray blacklist = lootTypesToJson(m_Blacklist);
    QJsonArray whitelist = lootTypesToJson(m_Whitelist);
    QString listType;
    if (listMode == blacklistMode) {
        listType = QStringLiteral("blacklist");
    } else if (listMode == whitelistMode) {
        listType = QStringLiteral("whitelist");
    } else {
        // listMode is a plain public int, so a third value can reach this point; throwing keeps it
        // from being stored with an empty listType.
        throw std::runtime_error("Unhandled enum value");
    }
    return {{QStringLiteral("listType"), listType},
            {QStringLiteral("blacklistTypes"), blacklist},
            {QStringLiteral("whitelistTypes"), whitelist}};
}

void TQuickLootBlackWhitelistStorage::fromJson(const QJsonObject& object)
{
    if (object.contains(QStringLiteral("listType"))) {
        // Any text other than "whitelist" selects the blacklist; without the key the current mode
        // stays.
        listMode = object.value(QStringLiteral("listType")).toString() == QLatin1String("whitelist") ? whitelistMode
                                                                                                     : blacklistMode;
    }
    clearActiveList();
    lootTypesFromJson(object, QStringLiteral("blacklistTypes"), m_Blacklist);
    lootTypesFromJson(object, QStringLiteral("whitelistTypes"), m_Whitelist);
}

bool TQuickLootBlackWhitelistStorage::add(quint16 typeId)
{
    std::unordered_set<quint16>& list = activeListForChange();
    // The size is tested first, so a set of 500 ids never grows to 501; insert then reports a
    // duplicate through second.
    if (list.size() >= maximumListSize || !list.insert(typeId).second) {
        return false;
    }
    emit configurationChangedFromUserInput();
    return true;
}

bool TQuickLootBlackWhitelistStorage::contains(quint16 typeId) const
{
    return activeList().count(typeId) != 0;
}

void TQuickLootBlackWhitelistStorage::remove(quint16 typeId)
{
    if (activeListForChange().erase(typeId) != 0) {
        emit configurationChangedFromUserInput();
    }
}

void TQuickLootBlackWhitelistStorage::clearActiveList()
{
    activeListForChange().clear();
    emit configurationChangedFromUserInput();
}

const std::unordered_set<quint16>& TQuickLootBlackWhitelistStorage::activeList() const
{
    return listMode == whitelistMode ? m_Whitelist : m_Blacklist;
}

std::unordered_set<quint16>& TQuickLootBlackWhitelistStorage::activeListForChange()
{
    return listMode == whitelistMode ? m_Whitelist : m_Blacklist;
}

} // namespace orvan::quickloot
