/*
 * Feeds the status bar's QML with the player's hit points, mana, states and chosen skills, and
 * with the bar's place and style. Player data changes refresh the existing skill entries in place,
 * while configuration changes rebuild the entries and then apply anchor and style. Place, style
 * and the choice of skills live in the character's storage, not here: the context menu writes to
 * that storage, and its change signal brings the new settings back into this controller. The
 * numeric getters read the session afresh on each call, so the signals merely tell QML to read
 * again. Without a session the getters give zeros and the bar has no anchor.
 */
#include "sidebarpanels/statusbarcontroller.h"

#include "analysers/progressstorage.h"
#include "config/clientoptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/skillswidgetentry.h"
#include "game/statusbarsettingsstorage.h"
#include "input/dialoggameactions.h"
#include "input/storeopenparameters.h"
#include "shared/enummirror.h"
#include "shared/experience/experiencetracking.h"
#include "shared/text/numberformatting.h"

#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace orvan::gamewindow {

// TStatusBarController::DialogStyle mirrors game::EStatusbarStyle by number.
static_assert(::shared::sameNumber(TStatusBarController::Default, game::EStatusbarStyle::Default));
static_assert(::shared::sameNumber(TStatusBarController::Compact, game::EStatusbarStyle::Compact));
static_assert(::shared::sameNumber(TStatusBarController::Large, game::EStatusbarStyle::Large));
static_assert(::shared::sameNumber(TStatusBarController::Parallel, game::EStatusbarStyle::Parallel));

// TStatusBarController::DialogAnchor mirrors game::EStatusbarPosition by number.
static_assert(::shared::sameNumber(TStatusBarController::Top, game::EStatusbarPosition::Top));
static_assert(::shared::sameNumber(TStatusBarController::Bottom, game::EStatusbarPosition::Bottom));
static_assert(::shared::sameNumber(TStatusBarController::Left, game::EStatusbarPosition::Left));
static_assert(::shared::sameNumber(TStatusBarController::Right, game::EStatusbarPosition::Right));
// The two names differ but share a number: a bar that is switched off in the storage has an
// invalid anchor here.
static_assert(::shared::sameNumber(TStatusBarController::Invalid, game::EStatusbarPosition::Off));

using orvan::game::EStatusbarPosition;
using orvan::game::EStatusbarProgress;
using orvan::game::EStatusbarStyle;
using orvan::game::TSkillsWidgetEntryData;
namespace row = orvan::game::skillsrow;

namespace {

// The getters return signed integers, so a larger value stops at the maximum instead of turning
// negative: 4294967295 becomes 2147483647, not -1.
int clampToInt(quint32 value)
{
    return value > static_cast<quint32>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(value);
}

// The storage's key of each bar position (the storage keeps its own order).
constexpr std::array<EStatusbarProgress, 9> positionProgress = {
    EStatusbarProgress::Experience,   EStatusbarProgress::MagicLevel,       EStatusbarProgress::AxeFighting,
    EStatusbarProgress::ClubFighting, EStatusbarProgress::DistanceFighting, EStatusbarProgress::FistFighting,
    EStatusbarProgress::Shielding,    EStatusbarProgress::SwordFighting,    EStatusbarProgress::Fishing};

// Runs parallel to positionProgress and skillPositionTypes: one index must mean the same skill in
// the three arrays, so a new skill needs an entry at the same place in each. Index 0 is the
// experience entry, whose menu text speaks of the level.
constexpr std::array<const char*, 9> positionMenuTexts = {
    "statusbar_show_level",         "statusbar_show_magic_level",       "statusbar_show_axe_fighting",
    "statusbar_show_club_fighting", "statusbar_show_distance_fighting", "statusbar_show_fist_fighting",
    "statusbar_show_shielding",     "statusbar_show_sword_fighting",    "statusbar_show_fishing"};

// Gives null as soon as the session, its configuration manager or the storage is missing, so
// callers have one check to make. The storage is looked up anew on each use and not cached, which
// avoids holding on to that of an earlier session.
std::shared_ptr<orvan::game::TStatusbarStorage> storageOf(const std::shared_ptr<orvan::game::IGameSession>& session)
{
    if (!session)
        return nullptr;
    const auto pManager = session->getCharacterConfigurationManager();
    return pManager ? pManager->statusbarStorage() : nullptr;
}

// The cast relies on the matching numbers asserted at the top. A number outside 1 to 4, such as 7,
// becomes Invalid and thereby hides the bar instead of reaching QML as an unknown anchor.
TStatusBarController::DialogAnchor anchorOf(EStatusbarPosition position)
{
    const auto value = qint32(position);
    return value >= 1 && value <= 4 ? TStatusBarController::DialogAnchor(value) : TStatusBarController::Invalid;
}

// Works like anchorOf, but an unknown number falls back to the default look, since a visible bar
// must have some style.
TStatusBarController::DialogStyle styleOf(EStatusbarStyle style)
{
    const auto value = qint32(style);
    return value >= 1 && value <= 3 ? TStatusBarController::DialogStyle(value) : TStatusBarController::Default;
}

// Gives a share from 0 to 1: 150 of 200 is 0.75, and 250 of 200 is cut to 1. The zero check avoids
// a division by zero before a maximum is known, and the conversion to float comes first because an
// integer division would drop the fraction.
float fraction(quint32 current, quint32 maximum)
{
    if (maximum == 0)
        return 0.0F;
    return std::max(0.0F, std::min(1.0F, float(current) / float(maximum)));
}

// The getter picks one unsigned value from the player data; a missing session or missing data
// reads as 0, so the property getters below need no checks of their own.
template <class Getter>
int readPlayerData(const std::shared_ptr<orvan::game::IGameSession>& session, Getter getter)
{
    if (!session)
        return 0;
    const auto playerData = session->getPlayerData();
    return playerData ? clampToInt(getter(*playerData)) : 0;
}

// Here the getter returns a pair with the current value first and the maximum second; swapping
// them would invert the share.
template <class Getter>
float readFraction(const std::shared_ptr<orvan::game::IGameSession>& session, Getter getter)
{
    const auto playerData = session ? session->getPlayerData() : nullptr;
    if (!playerData)
        return 0.0F;
    const auto [current, maximum] = getter(*playerData);
    return fraction(current, maximum);
}

} // namespace

// The skill rows in the same index order as positionProgress, used to give an entry its type.
const std::array<int, 9>& TStatusBarController::skillPositionTypes()
{
    static const std::array<int, 9> types = {row::experience,   row::magicLevel,       row::axeFighting,
                                             row::clubFighting, row::distanceFighting, row::fistFighting,
                                             row::shielding,    row::swordFighting,    row::fishing};
    return types;
}

// The state source is a private inventory controller, created without client options and used here
// for its list of player states. The experience entry is made once and refilled later, so the
// pointer that xpSkill hands to QML stays valid when the other entries are rebuilt.
TStatusBarController::TStatusBarController(std::shared_ptr<orvan::config::TClientOptions> clientOptions,
                                           std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseMapper,
                                           QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(clientOptions))
    , m_pStateSource(std::make_unique<TPlayerInventoryAndStatusController>(nullptr, std::move(pMouseMapper)))
    , m_pExperienceEntry(std::make_unique<TSkillsWidgetEntryData>(row::experience, TSkillsWidgetEntryData::NONE))
{
}

// m_SkillList holds plain pointers that this class owns, so they are deleted by hand. Signals are
// cut first, so that none can refresh an entry that is already gone.
TStatusBarController::~TStatusBarController()
{
    m_Connections.disconnectAll();
    qDeleteAll(m_SkillList);
}

// Replaces the session; null is allowed and leaves an empty skill list and an invalid anchor. The
// state source is switched first, so that playerStates already answers for the new session when
// the signal at the end makes QML read it.
void TStatusBarController::setGameSession(std::shared_ptr<orvan::game::IGameSession> gameSession)
{
    m_pStateSource->setGameSession(gameSession);
    m_Connections.disconnectAll();
    m_pGameSession = std::move(gameSession);
    if (m_pGameSession) {
        m_Connections.add(connect(m_pStateSource.get(), &TPlayerInventoryAndStatusController::playerStatesChanged, this,
                                  &TStatusBarController::playerStatesChanged));
        if (const auto playerData = m_pGameSession->getPlayerData())
            m_Connections.add(connect(playerData.get(), &orvan::game::TPlayerData::playerDataChanged, this,
                                      &TStatusBarController::onPlayerDataChanged));
        if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
            if (const auto pStorage = pManager->statusbarStorage())
                m_Connections.add(connect(pStorage.get(),
                                          &orvan::game::TStatusbarStorage::configurationChangedFromUserInput, this,
                                          &TStatusBarController::onStatusBarConfigurationChanged));
            // The settings may be loaded after the session is set, so the load is handled like a
            // change made by the user.
            m_Connections.add(connect(pManager.get(),
                                      &orvan::config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                                      this, &TStatusBarController::onStatusBarConfigurationChanged));
        }
    }
    // Runs before the two signals, and also without a session, because it then has to clear the
    // previous character's entries and anchor.
    refreshFromStorage();
    emit hitpiontManaValuesChanged();
    emit playerStatesChanged();
}

// Takes over the stored settings as they are. Unlike onStatusBarConfigurationChanged it does not
// give a bar without a place the top position, so it never writes to the storage.
void TStatusBarController::refreshFromStorage()
{
    rebuildSkillEntries();
    const auto pStorage = storageOf(m_pGameSession);
    if (!pStorage) {
        if (m_DialogAnchor != Invalid) {
            m_DialogAnchor = Invalid;
            emit dialogAnchorChanged();
        }
        return;
    }
    applyAnchor(anchorOf(pStorage->position()));
    applyStyle(styleOf(pStorage->style()));
}

// Runs after a change by the user and after a character's settings are loaded. Exceptions end here
// in a log line, because Qt does not support them leaving a slot.
void TStatusBarController::onStatusBarConfigurationChanged()
{
    try {
        rebuildSkillEntries();
        const auto pStorage = storageOf(m_pGameSession);
        if (!pStorage)
            return;
        DialogAnchor anchor = anchorOf(pStorage->position());
        if (anchor == Invalid && m_pClientOptions &&
            m_pClientOptions->getBoolOption(orvan::config::EClientOption::statusBarEnabled)) {
            // The bar is on but has no place yet: it goes to the top, and the
            // character keeps that. The storage's setter reports the change,
            // which runs this handler once more with the top position.
            pStorage->setPosition(EStatusbarPosition::Top);
            return;
        }
        applyAnchor(anchor);
        applyStyle(styleOf(pStorage->style()));
    } catch (const std::exception& e) {
        qCWarning(lcStatusBarController) << "Status bar: applying the character's settings failed:" << e.what();
    }
}

// Setting the same anchor again still reloads the bar: from Top to Top the signal is sent twice,
// first with Invalid and then with Top. From Top to Invalid it is sent once, and from Invalid to
// Invalid not at all.
void TStatusBarController::applyAnchor(DialogAnchor anchor)
{
    // Invalid first, so that the game window unloads and reloads the bar.
    if (m_DialogAnchor != Invalid) {
        m_DialogAnchor = Invalid;
        emit dialogAnchorChanged();
    }
    if (anchor != m_DialogAnchor) {
        m_DialogAnchor = anchor;
        emit dialogAnchorChanged();
    }
}

// Style changes need no reload, so an unchanged style sends no signal.
void TStatusBarController::applyStyle(DialogStyle style)
{
    if (style == m_DialogStyle)
        return;
    m_DialogStyle = style;
    emit dialogStyleChanged();
}

// The numbers need no update here, since their getters read the session directly. The skill
// entries hold copies, so they are refilled before skillsChanged is sent.
void TStatusBarController::onPlayerDataChanged()
{
    try {
        emit hitpiontManaValuesChanged();
        refreshSkillValues();
        emit skillsChanged();
        const auto playerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
        // The last known value is kept so that the signal goes out when the flag flips and not on
        // each change of the player data.
        if (playerData && playerData->getShowManaShield() != m_bShowManaShield) {
            m_bShowManaShield = playerData->getShowManaShield();
            emit showManaShieldChanged();
        }
    } catch (const std::exception& e) {
        qCWarning(lcStatusBarController) << "Status bar: refreshing after a player data change failed:" << e.what();
    }
}

// The index must lie in 0 to 8, as it is not checked before the array access. Without a storage no
// position is shown.
bool TStatusBarController::showsPosition(int index) const
{
    const auto pStorage = storageOf(m_pGameSession);
    return pStorage && pStorage->showsProgress(positionProgress[std::size_t(index)]);
}

// Refills the one experience entry and leaves it untouched when there is no player data. A rebuild
// passes false and sets the level text if it differs; a data refresh passes true, which sets the
// text regardless and announces the entry as changed.
void TStatusBarController::fillExperienceEntry(bool levelAlways)
{
    const auto playerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!playerData)
        return;
    // The session's progress analyser gives the rate.
    const orvan::shared::TNullExperiencePerHourProvider noRate;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    const auto pProgress = pManager ? pManager->progressStorage() : nullptr;
    // The cast to the common base lets both branches yield a reference to an existing object. That
    // object must outlive the call below, which is why noRate is a local variable and pProgress is
    // held until the end.
    const orvan::cyclopedia::IExperiencePerHourProvider& perHour =
        pProgress
            ? static_cast<const orvan::cyclopedia::IExperiencePerHourProvider&>(*pProgress->actualExperienceTracker())
            : noRate;
    const orvan::game::TSkillDisplayValues values = orvan::game::experienceDisplayValues(*playerData, perHour);
    TSkillsWidgetEntryData& entry = *m_pExperienceEntry;
    entry.setProgressBarValue(values.progressBarValue);
    entry.setValueString(values.valueText);
    entry.setTooltip(values.tooltip);
    entry.setValueStringColor(values.valueColor);
    entry.setProgressBarColor(values.progressBarColor);
    entry.setIconSource(orvan::game::skillIconSource(row::experience));
    entry.setIconTooltip(TSkillsWidgetEntryData::captionForType(row::experience));
    const QString level = ::shared::formatInt64WithDigitGrouping(playerData->getLevel());
    if (levelAlways || entry.additionalValueString() != level) {
        entry.setAdditionalValueString(level);
        if (levelAlways)
            emit entry.changed();
    }
}

// Sets the parts that follow the player data. Icon and caption depend on the type alone and are
// set once, in rebuildSkillEntries.
void TStatusBarController::fillSkillEntry(TSkillsWidgetEntryData& entry) const
{
    const auto playerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!playerData)
        return;
    const orvan::game::TSkillDisplayValues values = orvan::game::skillDisplayValues(*playerData, entry.type(), true);
    entry.setValueString(values.valueText);
    entry.setProgressBarValue(values.progressBarValue);
    entry.setTooltip(values.tooltip);
    entry.setProgressBarColor(values.progressBarColor);
    entry.setValueStringColor(values.valueColor);
}

// Makes new entries for the chosen skills and splits off the last one when their number is odd.
// With three skills shown besides experience, two go to the list and the third becomes the
// remaining skill; with four, the list takes them all and the remaining skill is null.
void TStatusBarController::rebuildSkillEntries()
{
    int shown = 0;
    // Counting starts at 1 because the experience entry is handed out by xpSkill and must not
    // affect whether the number is odd.
    if (m_pGameSession)
        for (int index = 1; index < 9; ++index)
            shown += showsPosition(index) ? 1 : 0;
    m_bHasRemainingSkill = shown % 2 == 1;
    // The old entries are set aside and not deleted yet, as QML may still refer to them until
    // skillsChanged has been sent. The old remaining entry is freed when this function returns.
    const QList<QObject*> oldList = m_SkillList;
    std::unique_ptr<TSkillsWidgetEntryData> pOldRemaining = std::move(m_pRemainingSkillEntry);
    m_SkillList.clear();
    if (m_pGameSession) {
        int placed = 0;
        for (int index = 0; index < 9; ++index) {
            if (!showsPosition(index))
                continue;
            // Leaves placed alone, matching the count above; otherwise placed would reach shown
            // one entry too early.
            if (index == 0) {
                fillExperienceEntry(false);
                continue;
            }
            const int type = skillPositionTypes()[std::size_t(index)];
            auto pEntry = std::make_unique<TSkillsWidgetEntryData>(type, TSkillsWidgetEntryData::NONE);
            fillSkillEntry(*pEntry);
            pEntry->setIconSource(orvan::game::skillIconSource(type));
            pEntry->setIconTooltip(TSkillsWidgetEntryData::captionForType(type));
            ++placed;
            // True for the last shown skill alone, since placed grows by one per entry. Otherwise
            // release hands the entry to the list, whose pointers are deleted in the next rebuild
            // or in the destructor.
            if (m_bHasRemainingSkill && placed == shown)
                m_pRemainingSkillEntry = std::move(pEntry);
            else
                m_SkillList.append(pEntry.release());
        }
    }
    emit skillsChanged();
    // QML lets go of the old entries with the signal above.
    qDeleteAll(oldList);
}

// Keeps the entry objects and changes their values, so QML's references survive frequent updates.
void TStatusBarController::refreshSkillValues()
{
    if (m_pGameSession && showsPosition(0))
        fillExperienceEntry(true);
    // The static cast holds because rebuildSkillEntries is what fills the list, and it puts in
    // this one type.
    for (QObject* pObject : qAsConst(m_SkillList))
        fillSkillEntry(*static_cast<TSkillsWidgetEntryData*>(pObject));
    if (m_bHasRemainingSkill && m_pRemainingSkillEntry)
        fillSkillEntry(*m_pRemainingSkillEntry);
}

int TStatusBarController::maxHitpoints() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxHitpoints(); });
}

int TStatusBarController::currentHitpoints() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getHitpoints(); });
}

int TStatusBarController::maxMana() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxMana(); });
}

int TStatusBarController::currentMana() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMana(); });
}

int TStatusBarController::manaShield() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getManaShield(); });
}

int TStatusBarController::maxManaShield() const
{
    return readPlayerData(m_pGameSession, [](const auto& data) { return data.getMaxManaShield(); });
}

// Despite the name the result runs from 0 to 1: 45 of 60 hit points give 0.75. The two getters
// below use the same scale.
float TStatusBarController::hitpointsPercent() const
{
    return readFraction(m_pGameSession,
                        [](const auto& data) { return std::make_pair(data.getHitpoints(), data.getMaxHitpoints()); });
}

float TStatusBarController::manaPercent() const
{
    return readFraction(m_pGameSession,
                        [](const auto& data) { return std::make_pair(data.getMana(), data.getMaxMana()); });
}

float TStatusBarController::manaShieldPercent() const
{
    return readFraction(m_pGameSession,
                        [](const auto& data) { return std::make_pair(data.getManaShield(), data.getMaxManaShield()); });
}

QList<QObject*> TStatusBarController::playerStates() const
{
    return m_pStateSource ? m_pStateSource->playerStates() : QList<QObject*>();
}

// Null tells QML that experience is not shown; the entry itself exists all the time. The
// controller keeps ownership.
QObject* TStatusBarController::xpSkill() const
{
    return m_pGameSession && showsPosition(0) ? m_pExperienceEntry.get() : nullptr;
}

QObject* TStatusBarController::remainingSkill() const
{
    return m_bHasRemainingSkill ? m_pRemainingSkillEntry.get() : nullptr;
}

// Fills the shared context menu from the current settings and shows it. The handlers hold their
// own pointer to the storage, so a click acts on the character the menu was opened for, even if
// the session has changed since. Passing this as context ends the connections when the controller
// is destroyed.
void TStatusBarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    const auto pStorage = storageOf(m_pGameSession);
    if (!pMenu || !m_pGameSession || !pStorage)
        return;
    pMenu->clearEntries();
    const struct
    {
        const char* text;
        EStatusbarPosition position;
    } positions[] = {{"statusbar_position_top", EStatusbarPosition::Top},
                     {"statusbar_position_left", EStatusbarPosition::Left},
                     {"statusbar_position_right", EStatusbarPosition::Right},
                     {"statusbar_position_bottom", EStatusbarPosition::Bottom}};
    // The current position is left out: a bar at the top is offered left, right and bottom. The
    // styles below follow the same rule.
    for (const auto& entry : positions) {
        if (entry.position == pStorage->position())
            continue;
        // Copied into a local variable so that the handler captures the value; entry refers to an
        // array that is gone when the click comes.
        const EStatusbarPosition position = entry.position;
        connect(pMenu->addEntry(qtTrId(entry.text), QString()), &TContextMenuEntryItem::triggered, this,
                [pStorage, position] { pStorage->setPosition(position); });
    }
    pMenu->addSeparator();
    const struct
    {
        const char* text;
        EStatusbarStyle style;
    } styles[] = {{"statusbar_style_default", EStatusbarStyle::Default},
                  {"statusbar_style_compact", EStatusbarStyle::Compact},
                  {"statusbar_style_large", EStatusbarStyle::Large},
                  {"statusbar_style_parallel", EStatusbarStyle::Parallel}};
    for (const auto& entry : styles) {
        if (entry.style == pStorage->style())
            continue;
        const EStatusbarStyle style = entry.style;
        connect(pMenu->addEntry(qtTrId(entry.text), QString()), &TContextMenuEntryItem::triggered, this,
                [pStorage, style] { pStorage->setStyle(style); });
    }
    pMenu->addSeparator();
    // These entries are checkable and stay listed in either state. The handler reads the setting
    // again at the time of the click and inverts that, not the state the menu was opened with.
    for (std::size_t index = 0; index < positionProgress.size(); ++index) {
        const EStatusbarProgress progress = positionProgress[index];
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(positionMenuTexts[index]), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(pStorage->showsProgress(progress));
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [pStorage, progress] { pStorage->setShowsProgress(progress, !pStorage->showsProgress(progress)); });
    }
    pMenu->addSeparator();
    const std::shared_ptr<orvan::config::TClientOptions> pOptions = m_pClientOptions;
    // Capturing by reference is fine for this helper, as it is called before the function returns.
    // The click handler inside runs later and therefore captures the options pointer and the
    // option by value.
    const auto addToggle = [&](const char* textId, orvan::config::EClientOption option) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(pOptions && pOptions->getBoolOption(option));
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [pOptions, option] {
            if (pOptions)
                pOptions->setBoolOption(option, !pOptions->getBoolOption(option));
        });
    };
    addToggle("optionsmenu_statusbar_enabled", orvan::config::EClientOption::statusBarEnabled);
    addToggle("optionsmenu_statuspanel_enabled", orvan::config::EClientOption::statusPanelEnabled);
    pMenu->showMenu();
}

void TStatusBarController::onClickedOpenStoreXPBoost()
{
    // The store's category deep link (kind 1) to its experience-boost
    // category (1), from a client dialog (source 0); the rest unset.
    constexpr qint32 genericClientDialogSource = 0;
    constexpr qint32 experienceBoostCategory = 1;
    const orvan::store::TStoreOpenParameters parameters(genericClientDialogSource, experienceBoostCategory);
    // Only publishes the request; opening the store is up to the receiver of the signal.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenStore>(parameters));
}

} // namespace orvan::gamewindow
