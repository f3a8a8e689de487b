/*
 * Fills the cooldown bar's item with two lists of icon objects, one for spell groups and one for
 * single spells. A signal from the session's cooldown storage only sets a dirty flag; the
 * per-frame update() does the rebuild, so many signals between two frames cost one rebuild. Each
 * rebuild makes new icon objects and replaces both list properties of the item. Changing the
 * session empties the spell row and puts the group row back to idle icons.
 */
#include "hotkeysui/cooldownbarcontroller.h"

#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "qmlcomponents/javascriptownership.h"
#include "qmlservices/imageproviders.h"
#include "shared/text/gamedatanames.h"
#include "spells/cooldownstorage.h"
#include "spells/runes.h"
#include "spells/spellinfostorage.h"

#include <QVariant>

#include <exception>

namespace orvan::gamewindow {

namespace {

// Goes together with the numberOfSpellIcons20x20 bound that update() checks before it builds a URL
// with this provider.
const QString spellProvider = QStringLiteral("spell-icons-20x20");

// The object is made without a parent and handed to JavaScript ownership, so the controller keeps
// no pointer to it. Times are in milliseconds; an int holds about 24 days of them.
QObject* shown(QString url, std::int64_t remaining, std::int64_t total, QString tooltip)
{
    return qmlcomponents::withJavaScriptOwnership(new TCooldownProgressDataForQML(
        std::move(url), static_cast<int>(remaining), static_cast<int>(total), std::move(tooltip)));
}

} // namespace

// The properties are declared CONSTANT, so QML does not watch them for changes: a new remaining
// time is shown by replacing the object, not by writing to it.
TCooldownProgressDataForQML::TCooldownProgressDataForQML(QString sourceUrl, int remaining, int total, QString tooltip)
    : m_SourceUrl(std::move(sourceUrl))
    , m_Remaining(remaining)
    , m_Total(total)
    , m_Tooltip(std::move(tooltip))
{
}

TCooldownBarController::TCooldownBarController(const game::TSpellInfoStorage* pSpellInfo, QObject* pBarItem)
    : m_pSpellInfo(pSpellInfo)
    , m_pBarItem(pBarItem)
{
    // Gives the bar its idle group icons before there is a session.
    resetSpellGroupCooldowns();
}

TCooldownBarController::~TCooldownBarController() = default;

QString TCooldownBarController::spellGroupIconUrl(std::uint8_t group)
{
    return orvan::shared::spellGroupIconImageUrl(group);
}

QString TCooldownBarController::spellCooldownTooltip(std::int32_t spellId) const
{
    if (!m_pSpellInfo)
        return {};
    const std::optional<game::TSpellInfo> info = m_pSpellInfo->findSpellInfo(static_cast<game::ESpell>(spellId));
    if (!info)
        return {};
    // Whole seconds, rounded down: 2500 ms is shown as 2.
    std::chrono::milliseconds cooldown = info->cooldown;
    // A rune's spell cools down as its rune does.
    std::uint16_t runeType = 0;
    if (info->type == game::ESpellType::Rune && game::findRuneObjectTypeBySpell(info->enumId, runeType))
        cooldown = game::runeDefinitions().at(runeType).cooldown;
    return qtTrId("spellcooldown_individual_spell").arg(info->name, QString::number(cooldown.count() / 1000));
}

void TCooldownBarController::resetSpellGroupCooldowns()
{
    QList<QObject*> groups;
    // These groups and their order make up the idle row; 5 is not among them. With 0 remaining of
    // a total of 1 an icon has nothing left to run, while its total stays above zero.
    for (std::uint8_t group : {1, 2, 3, 4, 6, 7, 8, 9, 10})
        groups << shown(spellGroupIconUrl(group), 0, 1, orvan::shared::spellGroupName(group));
    if (m_pBarItem)
        m_pBarItem->setProperty("spellGroupCooldowns", QVariant::fromValue(groups));
}

void TCooldownBarController::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    m_pCooldownStorage.reset();
    resetSpellGroupCooldowns();
    if (m_pBarItem)
        m_pBarItem->setProperty("spellCooldowns", QVariant::fromValue(QList<QObject*>()));
    // Cuts the previous storage's signal before a new one is connected, so that only the current
    // session can mark the bar dirty.
    m_Connections.disconnectAll();
    m_pSession = pSession;
    if (!pSession)
        return;
    m_pCooldownStorage = pSession->getCooldownStorage();
    if (m_pCooldownStorage)
        m_Connections.add(connect(m_pCooldownStorage.get(), &game::TCooldownStorage::spellOrSpellGroupCooldownChanged,
                                  this, &TCooldownBarController::markDirty));
}

void TCooldownBarController::markDirty()
{
    m_bDirty = true;
}

void TCooldownBarController::update(qint64 now)
{
    // Without a session or storage the flag stays set, and the rebuild waits until both are there.
    if (!m_bDirty || !m_pSession || !m_pCooldownStorage)
        return;
    try {
        QList<QObject*> groups;
        for (const game::TSpellGroupCooldownEntry& entry : m_pCooldownStorage->spellGroupCooldowns(now))
            groups << shown(spellGroupIconUrl(entry.groupId), entry.remaining, entry.total,
                            orvan::shared::spellGroupName(entry.groupId));
        QList<QObject*> spells;
        for (const game::TSpellCooldownEntry& entry : m_pCooldownStorage->activeSpellCooldowns(now)) {
            const auto info = m_pSpellInfo ? m_pSpellInfo->findSpellInfo(entry.spellId) : std::nullopt;
            // Icon indexes count from 0, so an index equal to the number of icons is already
            // outside. Such a spell, or one without information, gets no icon.
            if (!info || info->iconIndex >= orvan::shared::numberOfSpellIcons20x20)
                continue;
            spells << shown(orvan::shared::imageProviderUrlFormat.arg(spellProvider).arg(info->iconIndex),
                            entry.remaining, entry.total, spellCooldownTooltip(entry.spellId));
        }
        // Both lists are complete before either property is written, so an exception above leaves
        // the bar as it was.
        if (m_pBarItem) {
            m_pBarItem->setProperty("spellGroupCooldowns", QVariant::fromValue(groups));
            m_pBarItem->setProperty("spellCooldowns", QVariant::fromValue(spells));
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "The cooldown bar could not be rebuilt:" << e.what();
    }
    // Cleared after a failure too: a rebuild that throws is logged once and tried again at the
    // next markDirty(), not on each frame.
    m_bDirty = false;
}

} // namespace orvan::gamewindow
