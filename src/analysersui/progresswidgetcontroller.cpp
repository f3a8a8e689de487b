/*
 * Turns the experience figures of the progress storage and the player data into texts, a gauge and
 * a graph. setGameSession picks up these sources and connects their signals; from then on each
 * experience change passes through one handler that limits how often texts, gauge and graph are
 * refreshed. Settings such as the gauge target and the visibility of gauge and graph live in the
 * storage, and optionsChanged tells the view to read them again. The context menus are built on
 * request from shared helper methods and write back to the same storage.
 */
#include "analysersui/progresswidgetcontroller.h"

#include "analysers/progressstorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/skillswidgetentry.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <QLocale>
#include <QQuickItem>
#include <QVector2D>

#include <algorithm>
#include <cmath>

namespace orvan::gamewindow {

namespace {

// The number of points the graph starts with, at x positions -60 to -1.
constexpr int historyPoints = 60;
// 99 hours and 59 minutes: 99 * 60 + 59 = 5999, the longest time with two digits for the hours.
constexpr qint64 longestShownMinutes = 5999;

// Shared by the total and the hourly texts, so that actual and base experience are abbreviated
// alike.
QString multiString(qint64 value)
{
    return ::shared::abbreviatedTextsForInt64(value, false);
}

} // namespace

TProgressWidgetController::TProgressWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TAnalyserWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pGaugeTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("progress_gaugetarget_caption"), qtTrId("progress_gaugetarget_description"), 9, pEngine,
          pGameWindowItem))
{
    m_pGaugeTargetDialog->setIntOnly(true);
    connect(m_pGaugeTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TProgressWidgetController::onXPGaugeTargetValueSelected);
    // Fills the history with a flat line at zero, so the graph has its full width before any
    // experience has been recorded.
    for (int x = -historyPoints; x < 0; ++x)
        m_XpHistory << QVariant::fromValue(QVector2D(static_cast<float>(x), 0.0F));
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TProgressWidgetController::~TProgressWidgetController() = default;

// Replaces all sources at once. The getters check for null pointers, so they can be called at any
// time, also while no session is set.
void TProgressWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Entered text goes to whichever storage is current, so a dialog left open across the change
    // could set the new character's target.
    m_pGaugeTargetDialog->finish();
    m_SessionConnections.disconnectAll();
    m_pProgressStorage.reset();
    m_pClockService.reset();
    m_pPlayerData.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    m_pClockService = m_pGameSession->getClockService();
    m_pPlayerData = m_pGameSession->getPlayerData();
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    if (pManager) {
        m_pProgressStorage = pManager->progressStorage();
        m_pSidebarOptions = pManager->sidebarOptions();
        // Loading a configuration may change several settings together; one optionsChanged makes
        // the view read them again.
        m_SessionConnections.add(connect(pManager.get(),
                                         &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                         &TProgressWidgetController::optionsChanged));
    }
    if (m_pProgressStorage) {
        m_SessionConnections.add(connect(m_pProgressStorage.get(), &cyclopedia::TProgressStorage::experienceDataChanged,
                                         this, &TProgressWidgetController::onExperienceInProgressStorageChanged));
        // A reset goes straight to the graph update instead of the limited handler, so the old
        // curve does not linger.
        m_SessionConnections.add(connect(m_pProgressStorage.get(), &cyclopedia::TProgressStorage::experienceDataReset,
                                         this, &TProgressWidgetController::updateXPGraphData));
        m_SessionConnections.add(connect(m_pProgressStorage.get(),
                                         &cyclopedia::TProgressStorage::configurationChangedFromUserInput, this,
                                         &TProgressWidgetController::optionsChanged));
    }
    if (m_pSidebarOptions)
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::progressAnalyserWidgetOptionsChanged, this,
                                         &TProgressWidgetController::onWidgetOptionsChanged));
    // The signals above report later changes only, so the present state is passed on once by hand.
    emit optionsChanged();
    onWidgetOptionsChanged();
    onExperienceInProgressStorageChanged();
}

void TProgressWidgetController::onPremiumStatusChanged()
{
    // Whether gauge and graph are shown depends on premium as well as on the stored settings, so
    // the view has to ask again.
    emit optionsChanged();
}

bool TProgressWidgetController::isGaugeVisible() const
{
    // All three conditions must hold. The stored setting is not touched when premium ends, so the
    // gauge returns with it.
    return m_pProgressStorage && m_pProgressStorage->isExperienceGaugeVisible() && hasPremium();
}

bool TProgressWidgetController::isGraphVisible() const
{
    return m_pProgressStorage && m_pProgressStorage->isXPGraphVisible() && hasPremium();
}

double TProgressWidgetController::xpGaugeTargetValue() const
{
    // The storage keeps the target per second, while the widget shows it per hour: a stored 2.0
    // reads as 7200.
    return m_pProgressStorage ? m_pProgressStorage->getExperienceGaugeTargetValue() * 3600.0 : 0.0;
}

QString TProgressWidgetController::xpGaugeTargetValueString() const
{
    if (!m_pProgressStorage)
        return {};
    QLocale english(QLocale::English, QLocale::UnitedStates);
    // A fixed locale gives the same digit grouping on each system, such as "7,200". No decimals
    // are shown, which also hides small errors from the conversion between seconds and hours.
    return english.toString(xpGaugeTargetValue(), 'f', 0);
}

bool TProgressWidgetController::showBaseXp() const
{
    return m_pProgressStorage && m_pProgressStorage->showBaseXp();
}

double TProgressWidgetController::xpGaugeValue() const
{
    return m_pProgressStorage ? m_pProgressStorage->actualExperienceTracker()->getExperiencePerHour() : 0.0;
}

QString TProgressWidgetController::accumulatedXpString() const
{
    return multiString(m_pProgressStorage ? m_pProgressStorage->actualExperienceTracker()->getTotalExperience() : 0);
}

QString TProgressWidgetController::xpPerHourString() const
{
    // The conversion cuts off the fraction, so 1999.9 counts as 1999.
    return multiString(static_cast<qint64>(xpGaugeValue()));
}

QString TProgressWidgetController::baseAccumulatedXpString() const
{
    return multiString(m_pProgressStorage ? m_pProgressStorage->baseExperienceTracker()->getTotalExperience() : 0);
}

QString TProgressWidgetController::baseXpPerHourString() const
{
    return multiString(m_pProgressStorage
                           ? static_cast<qint64>(m_pProgressStorage->baseExperienceTracker()->getExperiencePerHour())
                           : 0);
}

quint64 TProgressWidgetController::experienceNeeded() const
{
    if (!m_pPlayerData)
        return 0;
    // Asks for the experience still missing to the level after the present one; at level 20 that
    // is level 21.
    return game::remainingExperienceForLevel(static_cast<quint16>(m_pPlayerData->getLevel() + 1),
                                             m_pPlayerData->getExperience());
}

QString TProgressWidgetController::experiencePointsNeededForNextLevel() const
{
    if (!m_pPlayerData)
        return QStringLiteral("0");
    // The formatter takes a signed number, so the value is limited to the largest signed one
    // first; a greater value would turn negative in the cast.
    return ::shared::formatInt64WithDigitGrouping(static_cast<qint64>(
        std::min<quint64>(experienceNeeded(), static_cast<quint64>(std::numeric_limits<qint64>::max()))));
}

double TProgressWidgetController::playerLevelProgress() const
{
    // The percentage becomes a fraction: 42 percent gives 0.42.
    return m_pPlayerData ? m_pPlayerData->getLevelPercent() / 100.0 : 0.0;
}

// Divides the experience still needed by the present rate per minute. With 1000 points to go at
// 300 per minute the quotient is 3.33, so the text is made for 3 minutes. A dash stands for a time
// that cannot be given.
QString TProgressWidgetController::timeToNextLevel() const
{
    const QString unknown = QStringLiteral("-");
    if (!m_pProgressStorage)
        return unknown;
    const double perMinute = m_pProgressStorage->actualExperienceTracker()->getExperiencePerMinute();
    // Written as a negated comparison so that NaN is caught along with zero and negative rates;
    // dividing by any of these would give no usable time.
    if (!(perMinute > 0.0))
        return unknown;
    // Whole minutes first: 5,999 and a half still fit the text.
    const double minutes = std::trunc(static_cast<double>(experienceNeeded()) / perMinute);
    // Checked while still a double, because a very low rate can give a number too large for the
    // int below.
    if (minutes > static_cast<double>(longestShownMinutes))
        return unknown;
    return orvan::shared::formatHoursAndMinutesShortText(static_cast<int>(minutes));
}

// Texts, gauge and graph each have their own interval and last update time, so one can be
// refreshed while the others wait. A change that comes too early is skipped, not queued, and the
// next change after the interval brings the newest values. With an interval of 1000, changes at
// 5000, 5400 and 6000 would cause updates at 5000 and 6000.
void TProgressWidgetController::onExperienceInProgressStorageChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress analyser's figures", [this] {
        // Without a clock no interval can be measured, so nothing is refreshed.
        if (!m_pClockService)
            return;
        const ::shared::TMilliseconds now = m_pClockService->getMilliseconds();
        if (now - m_LastTextsUpdateTime >= textsInterval) {
            m_LastTextsUpdateTime = now;
            emit experienceDataChangedForTexts();
        }
        if (now - m_LastGaugeUpdateTime >= gaugeInterval) {
            m_LastGaugeUpdateTime = now;
            emit experienceDataChangedForGauge();
        }
        if (now - m_LastGraphUpdateTime >= graphInterval) {
            m_LastGraphUpdateTime = now;
            // The history is computed only when the graph is due, not at each change, and before
            // the signal, so the view reads the new points.
            if (m_pProgressStorage)
                m_pProgressStorage->computeExperienceHistory(m_XpHistory, m_XpGraphMaxY);
            emit experienceDataChangedForGraph();
        }
    });
}

// Skips the interval check and leaves m_LastGraphUpdateTime alone, so the regular updates keep
// their rhythm.
void TProgressWidgetController::updateXPGraphData()
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress analyser's reset", [this] {
        if (m_pProgressStorage)
            m_pProgressStorage->computeExperienceHistory(m_XpHistory, m_XpGraphMaxY);
        emit experienceDataChangedForGraph();
    });
}

void TProgressWidgetController::onXPGaugeTargetValueSelected(QString GaugeTargetString)
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress gauge's target", [this, &GaugeTargetString] {
        bool ok = false;
        // Spaces around the number are ignored. Text that is not a number leaves the old target in
        // place, as does a missing storage.
        const double value = GaugeTargetString.trimmed().toDouble(&ok);
        if (!ok || !m_pProgressStorage)
            return;
        // The lower limit of 1 per hour keeps the target above zero. An entry of 7200 is stored as
        // 2.0, and an entry of 0 as 1 / 3600.
        m_pProgressStorage->setExperienceGaugeTargetValue(std::max(value, 1.0) / 3600.0);
        emit optionsChanged();
    });
}

void TProgressWidgetController::setGaugeVisible(bool visible)
{
    if (m_pProgressStorage)
        m_pProgressStorage->setExperienceGaugeVisible(visible);
    // Sent even without a storage, so that the view falls back to what isGaugeVisible reports.
    emit optionsChanged();
}

void TProgressWidgetController::setGraphVisible(bool visible)
{
    if (m_pProgressStorage)
        m_pProgressStorage->setXPGraphVisible(visible);
    emit optionsChanged();
}

void TProgressWidgetController::addPremiumToggle(const char* textId, bool checked,
                                                 void (TProgressWidgetController::*store)(bool))
{
    // The menu pointer is used without a check here, so callers must make sure that a menu exists;
    // the three menu slots do so before they append anything. The setter is passed as a member
    // pointer, which lets gauge and graph share this code.
    addAnalyserToggle(*globalContextMenu(), qtTrId(textId), checked, hasPremium(), this,
                      [this, store](bool on) { (this->*store)(on); });
}

void TProgressWidgetController::appendXPGaugeContextMenuEntries()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    // The target entry appears only with premium, while the toggle below is added in either case
    // and is told whether premium is active.
    if (hasPremium()) {
        TContextMenuEntryItem* pTarget = pMenu->addEntry(qtTrId("progress_set_gauge_target"), QString());
        connect(pTarget, &TContextMenuEntryItem::triggered, this, [this] {
            ::shared::runLoggingExceptions(lcSidebars, "the progress gauge's target dialog", [this] {
                m_pGaugeTargetDialog->showWithText(QString::number(xpGaugeTargetValue(), 'g', 6));
            });
        });
    }
    // The check mark shows the stored setting, not isGaugeVisible(), which would be false for each
    // player without premium.
    addPremiumToggle("progress_show_gauge", m_pProgressStorage && m_pProgressStorage->isExperienceGaugeVisible(),
                     &TProgressWidgetController::setGaugeVisible);
}

void TProgressWidgetController::appendXPGraphContextMenuEntries()
{
    addPremiumToggle("progress_show_graph", m_pProgressStorage && m_pProgressStorage->isXPGraphVisible(),
                     &TProgressWidgetController::setGraphVisible);
}

// Builds the full menu: the reset, the base experience switch, then the gauge and graph entries
// that the two smaller menus also use.
void TProgressWidgetController::onShowContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress analyser's menu", [this] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        // The menu object is shared with other widgets, so entries left from its last use have to
        // go first.
        pMenu->clearEntries();
        TContextMenuEntryItem* pReset = pMenu->addEntry(qtTrId("progress_reset"), QString());
        connect(pReset, &TContextMenuEntryItem::triggered, this, [this] {
            if (m_pProgressStorage)
                m_pProgressStorage->reset();
        });
        pMenu->addSeparator();
        TContextMenuEntryItem* pBase = pMenu->addEntry(qtTrId("progress_show_base_xp"), QString());
        pBase->setCheckable(true);
        // The state is set before toggled is connected, so that showing the present setting does
        // not store it again.
        pBase->setChecked(showBaseXp());
        connect(pBase, &TContextMenuEntryItem::toggled, this, [this](bool on) {
            if (m_pProgressStorage)
                m_pProgressStorage->setShowBaseXp(on);
        });
        pMenu->addSeparator();
        appendXPGaugeContextMenuEntries();
        appendXPGraphContextMenuEntries();
        pMenu->showMenu();
    });
}

void TProgressWidgetController::onShowXPGaugeContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress gauge's menu", [this] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        // The same entries as in the full menu, so a change in the helper shows up in both.
        appendXPGaugeContextMenuEntries();
        pMenu->showMenu();
    });
}

void TProgressWidgetController::onShowXPGraphContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the progress graph's menu", [this] {
        const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
        if (!m_pGameSession || !pMenu)
            return;
        pMenu->clearEntries();
        appendXPGraphContextMenuEntries();
        pMenu->showMenu();
    });
}

void TProgressWidgetController::saveWidgetOptions()
{
    // There are no sidebar options without a session, and then there is nowhere to save to.
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setProgressAnalyserWidgetOptions(options);
}

void TProgressWidgetController::onWidgetOptionsChanged()
{
    if (m_pSidebarOptions) {
        const config::TWidgetOptions& options = m_pSidebarOptions->getProgressAnalyserWidgetOptions();
        // Height and state are handed over together, so the widget gets the height to use when
        // maximized even if it starts minimized.
        setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
    }
    emit optionsChanged();
    // Also brings the figures up to date, still within the limits of the update intervals.
    onExperienceInProgressStorageChanged();
}

} // namespace orvan::gamewindow
