/*
 * Keeps the wheel state of a session in memory, turns the named presets into JSON and back, and
 * signals changes. The server's wheel and the edited wheel are held separately, and comparing them
 * tells whether there are unsaved edits. Every preset edit works on a copy of the map and ends in
 * setPresets, which alone replaces the map and reports user input; loading writes to the map
 * directly and emits nothing. Some setters stay silent when the value is unchanged, while those
 * for the server wheel and the gem inventory emit on each call.
 */
#include "skillwheel/skillwheelstorage.h"

#include "skillwheel/presetcode.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcSkillWheelStorage, "orvan.skillwheel.storage")

namespace orvan::skillwheel {
namespace {

// toJson and fromJson share these keys. With another name or code key, presets already saved would
// read as lacking a name or code and be set aside instead of loaded.
const QString presetsKey = QStringLiteral("presets");
const QString nameKey = QStringLiteral("name");
const QString codeKey = QStringLiteral("exportString");

// Walks both maps in step, which works because std::map iterates in key order. The size check has
// to come first, since the loop tests only the end of a.
bool equalPresets(const TSkillWheelStorage::TPresets& a, const TSkillWheelStorage::TPresets& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second != j->second)
            return false;
    return true;
}

} // namespace

TSkillWheelStorage::TSkillWheelStorage(QObject* parent)
    : ICharacterConfigurationBase(parent)
{
}

TSkillWheelStorage::~TSkillWheelStorage() = default;

QString TSkillWheelStorage::configurationKey() const
{
    return QStringLiteral("wheelOfDestiny");
}

QJsonObject TSkillWheelStorage::toJson() const
{
    QJsonArray presets;
    for (const auto& [name, wheel] : m_Presets)
        presets.append(
            QJsonObject{{nameKey, name}, {codeKey, QString::fromStdString(::skillwheel::exportPresetCode(wheel))}});
    // Written after the held presets so that a set-aside duplicate stays behind the entry that
    // won. With "A" in use and a second "A" set aside, the next load meets them in the same order
    // and decides the same way.
    for (const QJsonValue& entry : m_UnreadPresetEntries)
        presets.append(entry);
    return QJsonObject{{presetsKey, presets}};
}

// Presets already held are not cleared: one whose name appears in the object is replaced, the
// others stay. No signal is emitted, so loading does not count as user input.
void TSkillWheelStorage::fromJson(const QJsonObject& object)
{
    // The entries kept aside belong to the file just read.
    m_UnreadPresetEntries = QJsonArray();
    // Names are keys of the presets: a second entry of a name read before
    // would replace the first and be lost at the next save, so it is kept
    // as it came.
    QSet<QString> namesRead;
    // A missing key or a value that is not an array gives an empty array, and the loop does not
    // run.
    const QJsonArray entries = object.value(presetsKey).toArray();
    for (const QJsonValue& entry : entries) {
        const QJsonObject preset = entry.toObject();
        const QString name = preset.value(nameKey).toString();
        const QString code = preset.value(codeKey).toString();
        // An entry that is not a JSON object, such as a number, also lands here, because toObject
        // turns it into an empty object with no name.
        if (name.isEmpty() || code.isEmpty()) {
            qCWarning(lcSkillWheelStorage) << "A skill wheel preset without a name or a code is kept unread";
            m_UnreadPresetEntries.append(entry);
            continue;
        }
        if (namesRead.contains(name)) {
            qCWarning(lcSkillWheelStorage).noquote()
                << "A second skill wheel preset named" << name << "is kept unread; the first of that name is used";
            m_UnreadPresetEntries.append(entry);
            continue;
        }
        // Stays empty when the import throws, so a failed import and an invalid wheel leave
        // through the same branch below.
        std::optional<TSkillWheel> wheel;
        try {
            wheel = ::skillwheel::importPresetCode(code.toStdString());
        } catch (const std::exception& error) {
            qCWarning(lcSkillWheelStorage) << "Importing the preset" << name << "failed:" << error.what();
        }
        if (!wheel || !::skillwheel::isValidSkillWheel(*wheel)) {
            qCWarning(lcSkillWheelStorage).noquote()
                << "The skill wheel preset" << name << "does not give a valid wheel and is kept unread";
            m_UnreadPresetEntries.append(entry);
            continue;
        }
        // Recorded only once the wheel is accepted. If the first "A" is invalid and the second is
        // valid, the second is used and only the first is set aside.
        namesRead.insert(name);
        m_Presets[name] = *wheel;
    }
}

int TSkillWheelStorage::getUnspentSkillPoints() const
{
    return m_UnspentSkillPoints;
}

void TSkillWheelStorage::setUnspentSkillPoints(int points)
{
    if (points == m_UnspentSkillPoints)
        return;
    m_UnspentSkillPoints = points;
    emit unspentSkillPointsChanged();
}

// Compares before assigning, so an edit that changes nothing emits no signal. addPreset,
// removePreset and renamePreset rely on this check.
void TSkillWheelStorage::setPresets(const TPresets& presets)
{
    if (equalPresets(presets, m_Presets))
        return;
    TPresets copy = presets; // the argument may be the held map
    m_Presets = std::move(copy);
    emit configurationChangedFromUserInput();
}

TSkillWheelStorage::TPresets TSkillWheelStorage::getPresets() const
{
    return m_Presets;
}

// Replaces a preset of the same name. An empty name is refused, as fromJson would not read such an
// entry back.
void TSkillWheelStorage::addPreset(const QString& name, const TSkillWheel& wheel)
{
    if (name.isEmpty())
        return;
    TPresets presets = m_Presets;
    presets[name] = wheel;
    setPresets(presets);
}

std::optional<TSkillWheel> TSkillWheelStorage::getPreset(const QString& name) const
{
    const auto it = m_Presets.find(name);
    if (it == m_Presets.end())
        return std::nullopt;
    return it->second;
}

// An unknown name leaves the copy equal to the held map, so setPresets returns without a signal.
void TSkillWheelStorage::removePreset(const QString& name)
{
    TPresets presets = m_Presets;
    presets.erase(name);
    setPresets(presets);
}

bool TSkillWheelStorage::hasPreset(const QString& name) const
{
    return m_Presets.count(name) != 0;
}

bool TSkillWheelStorage::renamePreset(const QString& oldName, const QString& newName)
{
    const std::optional<TSkillWheel> wheel = getPreset(oldName);
    if (!wheel)
        return false;
    // Removal comes before adding so that renaming "A" to "A" keeps the preset; the other way
    // round it would be erased last. The wheel was copied above because removal drops the held
    // one. Listeners can be signalled after each of the two steps.
    removePreset(oldName);
    addPreset(newName, *wheel);
    return true;
}

void TSkillWheelStorage::setCurrentSkillWheel(const TSkillWheel& wheel)
{
    if (m_CurrentSkillWheel && *m_CurrentSkillWheel == wheel)
        return;
    m_CurrentSkillWheel = wheel;
    emit currentSkillWheelChanged();
}

void TSkillWheelStorage::clearCurrentSkillWheel()
{
    if (!m_CurrentSkillWheel)
        return;
    m_CurrentSkillWheel.reset();
    emit currentSkillWheelChanged();
}

std::optional<TSkillWheel> TSkillWheelStorage::getCurrentSkillWheel() const
{
    return m_CurrentSkillWheel;
}

bool TSkillWheelStorage::isCurrentSkillWheelChanged() const
{
    // Compares two optionals: both empty counts as unchanged, exactly one empty as changed, and
    // otherwise the wheels themselves are compared.
    return m_CurrentSkillWheel != m_ServerSkillWheel;
}

int TSkillWheelStorage::getOpenMode() const
{
    return m_OpenMode;
}

QString TSkillWheelStorage::getPlayerName() const
{
    return m_PlayerName;
}

bool TSkillWheelStorage::isLocalPlayer() const
{
    return m_LocalPlayer;
}

int TSkillWheelStorage::getRegularSkillPoints() const
{
    return m_RegularSkillPoints;
}

int TSkillWheelStorage::getSpecialSkillPoints() const
{
    return m_SpecialSkillPoints;
}

std::vector<std::uint16_t> TSkillWheelStorage::getBonusPointItemIds() const
{
    return m_BonusPointItems;
}

std::optional<TSkillWheel> TSkillWheelStorage::getServerSkillWheel() const
{
    return m_ServerSkillWheel;
}

void TSkillWheelStorage::setServerSkillWheel(int openMode, const QString& playerName, bool localPlayer,
                                             int regularPoints, int specialPoints,
                                             const std::vector<std::uint16_t>& bonusPointItems,
                                             const TSkillWheel& wheel)
{
    // All the facts are stored before the single signal, so a listener reading several getters
    // sees values of one message and not a mix of old and new.
    m_OpenMode = openMode;
    m_PlayerName = playerName;
    m_LocalPlayer = localPlayer;
    m_RegularSkillPoints = regularPoints;
    m_SpecialSkillPoints = specialPoints;
    m_BonusPointItems = bonusPointItems;
    m_ServerSkillWheel = wheel;
    emit serverSkillWheelChanged();
}

// Stands in for a server wheel with an empty one of the given vocation, read-only and without
// points. It goes through setServerSkillWheel, so the same signal is emitted; the edited wheel is
// left alone.
void TSkillWheelStorage::setPreviewSkillWheel(const QString& playerName, int vocation)
{
    setServerSkillWheel(SKILL_WHEEL_OPEN_MODE_READ_ONLY, playerName, true, 0, 0, {},
                        ::skillwheel::emptySkillWheel(vocation));
}

// Returns the server facts to their initial values. The edited wheel, presets and gems stay, so
// isCurrentSkillWheelChanged is true afterwards if an edited wheel is still held.
void TSkillWheelStorage::clearServerSkillWheel()
{
    m_OpenMode = SKILL_WHEEL_OPEN_MODE_READ_ONLY;
    m_PlayerName.clear();
    m_LocalPlayer = false;
    m_RegularSkillPoints = 0;
    m_SpecialSkillPoints = 0;
    m_BonusPointItems.clear();
    m_ServerSkillWheel.reset();
    emit serverSkillWheelChanged();
}

// Returns a reference to the held list. Pointers and iterators into it do not survive the next
// setGemInventory, so copy what has to last longer.
const std::vector<TInventoryGem>& TSkillWheelStorage::getGemInventory() const
{
    return m_GemInventory;
}

void TSkillWheelStorage::setGemInventory(std::vector<TInventoryGem>&& gems)
{
    m_GemInventory = std::move(gems);
    emit gemInventoryChanged();
}

std::optional<TInventoryGem> TSkillWheelStorage::findInventoryGem(int gemId) const
{
    for (const TInventoryGem& gem : m_GemInventory)
        if (gem.id == gemId)
            return gem;
    return std::nullopt;
}

// Looks for an equal gem first and falls back to the first one with the same attributes. The loop
// keeps going after a fallback is found, because an equal gem later in the list still wins.
std::optional<TInventoryGem> TSkillWheelStorage::findMatchingInventoryGem(const TInventoryGem& gem) const
{
    std::optional<TInventoryGem> sameAttributes;
    for (const TInventoryGem& candidate : m_GemInventory) {
        if (candidate == gem)
            return candidate;
        if (!sameAttributes && ::skillwheel::gems::hasSameAttributes(candidate, gem))
            sameAttributes = candidate;
    }
    return sameAttributes;
}

void TSkillWheelStorage::setUnrevealedGemCount(int quality, int count)
{
    const auto it = m_UnrevealedGems.find(quality);
    // A quality never stored counts as 0, so a first report of 0 emits nothing, while going from 3
    // to 0 does.
    const int previous = it == m_UnrevealedGems.end() ? 0 : it->second;
    m_UnrevealedGems[quality] = count;
    if (previous != count)
        emit unrevealedGemsChanged();
}

int TSkillWheelStorage::getUnrevealedGemCount(int quality) const
{
    const auto it = m_UnrevealedGems.find(quality);
    return it == m_UnrevealedGems.end() ? 0 : it->second;
}

} // namespace orvan::skillwheel
