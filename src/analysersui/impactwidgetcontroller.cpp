/*
 * Feeds a QML sidebar widget with the damage and healing figures held by a character's impact
 * storage. setGameSession swaps the storage, ties its signals to the controller's own and
 * announces everything once; from then on QML reads a getter again when its signal fires. Figures
 * are computed from the storage on each call and fall back to zero, false or "0" without one,
 * while the graph points, their maxima and the damage type rows are kept here. User choices travel
 * the other way, from context menus and two number dialogs into the storage, whose
 * configurationChangedFromUserInput is wired to optionsChanged.
 */
#include "analysersui/impactwidgetcontroller.h"

#include "analysers/impactstorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "container/qmlitemslotdata.h"
#include "game/characterconfigurationmanager.h"
#include "game/damagetypenames.h"
#include "game/gamesession.h"
#include "game/monsterresisticon.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/genericentertextdialogcontroller.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <QQuickItem>
#include <QVector2D>

#include <cmath>
#include <limits>

namespace orvan::gamewindow {

// No impact storage is set here, so the getters report their empty values until setGameSession has
// run. The two dialogs live as long as the controller, which lets their textEntered connections be
// made once instead of for each session.
TImpactWidgetController::TImpactWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TAnalyserWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pDpsTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("impact_dps_target_input_caption"), qtTrId("impact_dps_target_input_description"), 9, pEngine,
          pGameWindowItem))
    , m_pHpsTargetDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("impact_hps_target_input_caption"), qtTrId("impact_hps_target_input_description"), 9, pEngine,
          pGameWindowItem))
    , m_pTypedDamage(std::make_unique<TSortedTypedDamageModel>())
{
    // Single shot with interval 0 makes the timer fire once when control returns to the event
    // loop. Twenty damage signals sent in one go restart it twenty times and still give one
    // rebuild of the type rows.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(0);
    connect(&m_RefreshTimer, &QTimer::timeout, this, &TImpactWidgetController::onDamageValuesChanged);
    connect(m_pDpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TImpactWidgetController::onDpsTargetValueSelected);
    connect(m_pHpsTargetDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TImpactWidgetController::onHpsTargetValueSelected);
    // QML gets a plain QObject pointer and no ownership. It is handed over last because bindings
    // may read the properties at once, and the model and dialogs must exist by then.
    if (QQuickItem* pItem = widgetQuickItem())
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TImpactWidgetController::~TImpactWidgetController()
{
    // QObject drops its connections in its own destructor, after the members of this class are
    // gone. Cutting the session connections first keeps a storage signal from reaching a slot that
    // uses a destroyed member.
    m_SessionConnections.disconnectAll();
}

// A null session, or one without a configuration manager, leaves both storage pointers null but
// still runs the announcements at the end, so the widget falls back to its empty figures.
void TImpactWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Text entered after the swap would go into the new session's storage, since the handlers
    // write to whatever m_pImpactStorage holds by then. Both dialogs are therefore finished before
    // anything else changes.
    m_pDpsTargetDialog->finish();
    m_pHpsTargetDialog->finish();
    // The old connections go before the pointers are released, so no signal of the old storage can
    // arrive halfway through the change.
    m_SessionConnections.disconnectAll();
    m_pImpactStorage.reset();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pManager) {
        using cyclopedia::TImpactStorage;
        m_pImpactStorage = pManager->impactStorage();
        const auto* pStorage = m_pImpactStorage.get();
        // Damage takes the detour over m_RefreshTimer because its handler rebuilds a model, while
        // healing has no such rows and forwards its signal directly. The empty qOverload picks the
        // start() without argument, which keeps the interval of 0.
        m_SessionConnections.add(
            connect(pStorage, &TImpactStorage::damageDataChanged, &m_RefreshTimer, qOverload<>(&QTimer::start)));
        m_SessionConnections.add(connect(pStorage, &TImpactStorage::healingDataChanged, this,
                                         &TImpactWidgetController::healingValuesChanged));
        m_SessionConnections.add(connect(pStorage, &TImpactStorage::sessionLengthChanged, this,
                                         &TImpactWidgetController::sessionLengthChanged));
        m_SessionConnections.add(connect(pStorage, &TImpactStorage::configurationChangedFromUserInput, this,
                                         &TImpactWidgetController::optionsChanged));
        m_SessionConnections.add(connect(pManager.get(),
                                         &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                         &TImpactWidgetController::optionsChanged));
        m_SessionConnections.add(connect(pStorage, &TImpactStorage::graphValuesChanged, this,
                                         &TImpactWidgetController::onGraphValuesChanged));
        m_SessionConnections.add(connect(pStorage, &TImpactStorage::allTimeMaxChanged, this,
                                         &TImpactWidgetController::allTimeValuesChanged));
        m_pSidebarOptions = pManager->sidebarOptions();
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, this,
                                         &TImpactWidgetController::onWidgetOptionsChanged));
        // The connection above reports later changes only, so the height and state already stored
        // are applied once by hand.
        onWidgetOptionsChanged();
    }
    emit damageValuesChanged();
    emit healingValuesChanged();
    emit sessionLengthChanged();
    emit optionsChanged();
    emit allTimeValuesChanged();
    // A bare signal is not enough for the graphs: their points are cached in fields and must be
    // rebuilt or emptied before QML reads them again.
    onGraphValuesChanged();
}

void TImpactWidgetController::onPremiumStatusChanged()
{
    // The visibility getters combine a stored flag with hasPremium(), so their results can change
    // although the storage has not.
    emit optionsChanged();
}

QString TImpactWidgetController::rateText(double perSecond)
{
    const double rounded = std::ceil(std::max(0.0, perSecond));
    // Casting a double outside the range of uint32 is undefined behaviour, so values from
    // 4294967295 upwards are pinned to that maximum before the cast can happen.
    const auto whole =
        rounded >= 4294967295.0 ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(rounded);
    return ::shared::createNumberSearchAliases(whole);
}

// Chooses between session and recent figures for the rates, the maxima, the type rows and the time
// axis of the graphs. damageSumString and healingSumString do not ask it and stay session sums in
// both modes.
bool TImpactWidgetController::showSessionValues() const
{
    return m_pImpactStorage && m_pImpactStorage->showSessionValues();
}

QString TImpactWidgetController::damageSumString() const
{
    return abbreviatedAmountTexts(m_pImpactStorage ? m_pImpactStorage->sessionDamage() : 0);
}

QString TImpactWidgetController::maxDpsString() const
{
    if (!m_pImpactStorage)
        return QStringLiteral("0");
    return rateText(showSessionValues() ? m_pImpactStorage->maxSessionDamagePerSecond()
                                        : m_pImpactStorage->maxRecentDamagePerSecond());
}

// Left unrounded, unlike dpsString: a rate of 12.1 is 12.1 here and 13 in the text.
double TImpactWidgetController::damagePerSecond() const
{
    if (!m_pImpactStorage)
        return 0.0;
    return showSessionValues() ? m_pImpactStorage->sessionDamagePerSecond() : m_pImpactStorage->recentDamagePerSecond();
}

QString TImpactWidgetController::dpsString() const
{
    return m_pImpactStorage ? rateText(damagePerSecond()) : QStringLiteral("0");
}

// The stored wish and the premium status must both hold. Nothing here clears the wish when premium
// ends, so the gauge returns with its old setting once premium does.
bool TImpactWidgetController::isDpsGaugeVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->desiredDpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::dpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->dpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::dpsTargetValueString() const
{
    return m_pImpactStorage ? rateText(dpsTargetValue()) : QStringLiteral("0");
}

bool TImpactWidgetController::isDpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->desiredDpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::damageAllTimeMaxString() const
{
    return abbreviatedAmountTexts(m_pImpactStorage ? m_pImpactStorage->maxDamageImpact() : 0);
}

// Depends on the stored option alone and needs no premium status, unlike the gauges and graphs.
bool TImpactWidgetController::isDamageTypesVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->desiredDamageTypesVisible();
}

QString TImpactWidgetController::healingSumString() const
{
    return abbreviatedAmountTexts(m_pImpactStorage ? m_pImpactStorage->sessionHealing() : 0);
}

QString TImpactWidgetController::maxHpsString() const
{
    if (!m_pImpactStorage)
        return QStringLiteral("0");
    return rateText(showSessionValues() ? m_pImpactStorage->maxSessionHealingPerSecond()
                                        : m_pImpactStorage->maxRecentHealingPerSecond());
}

double TImpactWidgetController::healingPerSecond() const
{
    if (!m_pImpactStorage)
        return 0.0;
    return showSessionValues() ? m_pImpactStorage->sessionHealingPerSecond()
                               : m_pImpactStorage->recentHealingPerSecond();
}

QString TImpactWidgetController::hpsString() const
{
    return m_pImpactStorage ? rateText(healingPerSecond()) : QStringLiteral("0");
}

bool TImpactWidgetController::isHpsGaugeVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->desiredHpsGaugeVisible() && hasPremium();
}

double TImpactWidgetController::hpsTargetValue() const
{
    return m_pImpactStorage ? m_pImpactStorage->hpsGaugeTargetValue() : 0.0;
}

QString TImpactWidgetController::hpsTargetValueString() const
{
    return m_pImpactStorage ? rateText(hpsTargetValue()) : QStringLiteral("0");
}

bool TImpactWidgetController::isHpsGraphVisible() const
{
    return m_pImpactStorage && m_pImpactStorage->desiredHpsGraphVisible() && hasPremium();
}

QString TImpactWidgetController::healingAllTimeMaxString() const
{
    return abbreviatedAmountTexts(m_pImpactStorage ? m_pImpactStorage->maxHealingImpact() : 0);
}

// Rebuilds the type rows from scratch, then announces the damage figures. The work runs inside
// runLoggingExceptions because Qt does not support exceptions that leave a slot.
void TImpactWidgetController::onDamageValuesChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the impact analyser's damage", [this] {
        std::vector<TTypedDamage> rows;
        if (m_pImpactStorage) {
            const bool session = showSessionValues();
            // The amounts by type and the total must cover the same span, or the shares would not
            // add up to one. With session amounts of 300 and 900 and a session total of 1200, the
            // rows get shares of 0.25 and 0.75.
            const cyclopedia::TImpactByType perType =
                session ? m_pImpactStorage->sessionDamageByType() : m_pImpactStorage->lastHourDamageByType();
            const std::uint64_t total =
                session ? m_pImpactStorage->sessionDamage() : m_pImpactStorage->lastHourDamage();
            // The array position is the damage type, so it is written into the row: once empty
            // types are skipped, the row number no longer tells it. The test on total avoids a
            // division by zero.
            for (std::size_t type = 0; type < perType.size(); ++type)
                if (perType[type] != 0)
                    rows.push_back(
                        {static_cast<int>(type), perType[type],
                         total != 0 ? static_cast<double>(perType[type]) / static_cast<double>(total) : 0.0});
        }
        m_pTypedDamage->setItems(rows);
        m_pTypedDamage->invalidate();
        // Sent after the model has its rows, so a handler of this signal that looks at the model
        // already finds the new ones.
        emit damageValuesChanged();
    });
}

// Turns 60 values into chart points and adjusts the axis limit. The parameter maximum is read as
// well as written: the previous limit goes into adaptChartMaximum together with the new largest
// value, so damage and healing must each pass their own field.
void TImpactWidgetController::buildGraphPoints(const std::array<double, 60>& values, QVariantList& points,
                                               double& maximum) const
{
    // Sixty steps span 60 minutes in session mode and 4 minutes otherwise. Index 0 lands at -60 or
    // -4, index 30 at -30 or -2, and index 59 at -1 or about -0.067, so the last point stays just
    // left of zero.
    const float factor = (showSessionValues() ? 60.0F : 4.0F) / 60.0F;
    points.clear();
    // Starting from 0.0 means that a graph of zeros reports 0 as its largest value, and a negative
    // value cannot pull it lower.
    double largest = 0.0;
    for (int i = 0; i < 60; ++i) {
        points << QVariant::fromValue(QVector2D(static_cast<float>(i - 60) * factor, static_cast<float>(values[i])));
        largest = std::max(largest, values[static_cast<std::size_t>(i)]);
    }
    maximum = orvan::shared::adaptChartMaximum(maximum, largest);
}

// Without a storage the point lists are emptied and the signal still goes out, so the charts drop
// the curve of the old session.
void TImpactWidgetController::onGraphValuesChanged()
{
    ::shared::runLoggingExceptions(lcSidebars, "the impact analyser's graphs", [this] {
        if (m_pImpactStorage) {
            buildGraphPoints(m_pImpactStorage->damageGraphValues(), m_DpsGraphData, m_DpsGraphMaxY);
            buildGraphPoints(m_pImpactStorage->healingGraphValues(), m_HpsGraphData, m_HpsGraphMaxY);
        } else {
            m_DpsGraphData.clear();
            m_HpsGraphData.clear();
        }
        emit graphValuesChanged();
    });
}

void TImpactWidgetController::setDesiredIsDpsGaugeVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDesiredDpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGaugeVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDesiredHpsGaugeVisible, Visible);
}

void TImpactWidgetController::setDesiredIsDpsGraphVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDesiredDpsGraphVisible, Visible);
}

void TImpactWidgetController::setDesiredIsHpsGraphVisible(bool Visible)
{
    setPremiumOption(&cyclopedia::TImpactStorage::setDesiredHpsGraphVisible, Visible);
}

// Common path of the four gauge and graph switches, which differ only in the storage setter they
// pass. It emits nothing itself and relies on the storage's change signal to refresh the widget.
void TImpactWidgetController::setPremiumOption(void (cyclopedia::TImpactStorage::*set)(bool), bool Visible)
{
    // The slots are public: a caller other than the menu must not switch a
    // premium part on for an account without premium status.
    if (!hasPremium()) {
        openPremiumStore(*this);
        return;
    }
    // The shared_ptr is dereferenced first because it offers no operator for member pointers. The
    // outer parentheses are needed too, since a function call binds tighter than the member
    // pointer operator.
    if (m_pImpactStorage)
        ((*m_pImpactStorage).*set)(Visible);
}

// Reads a whole number in base 10 and reports through ok whether the text was one. " 250 " gives
// 250, and "-5" gives 0 with ok still true. "12.5", an empty text or a number too large for 64
// bits give 0 with ok false, so callers must test ok and not the value.
std::int64_t TImpactWidgetController::targetOfText(const QString& text, bool& ok) const
{
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    return value < 0 ? 0 : value;
}

// Text that is no whole number leaves the old target in place. The storage is tested as well
// because the text arrives by signal, at a time when no session may be set.
void TImpactWidgetController::onDpsTargetValueSelected(QString DpsTargetString)
{
    bool ok = false;
    const std::int64_t value = targetOfText(DpsTargetString, ok);
    if (ok && m_pGameSession && m_pImpactStorage)
        m_pImpactStorage->setDpsGaugeTargetValue(static_cast<double>(value));
}

void TImpactWidgetController::onHpsTargetValueSelected(QString HpsTargetString)
{
    bool ok = false;
    const std::int64_t value = targetOfText(HpsTargetString, ok);
    if (ok && m_pGameSession && m_pImpactStorage)
        m_pImpactStorage->setHpsGaugeTargetValue(static_cast<double>(value));
}

void TImpactWidgetController::showDpsTargetSelectionDialog()
{
    // The dialog starts with bare digits, which targetOfText can read back, and not with the
    // formatted dpsTargetValueString. A fraction is cut off, so 250.7 opens as 250. The lower
    // bound of 0 is needed because casting a negative double such as -5.0 to an unsigned type is
    // undefined.
    m_pDpsTargetDialog->showWithText(QString::number(static_cast<quint64>(std::max(0.0, dpsTargetValue()))));
}

void TImpactWidgetController::showHpsTargetSelectionDialog()
{
    m_pHpsTargetDialog->showWithText(QString::number(static_cast<quint64>(std::max(0.0, hpsTargetValue()))));
}

// Serves both the full menu and the gauge's own menu, for damage (true) or healing (false). It
// dereferences the global menu unchecked and adds to what is there, so it may only run inside
// showMenu, which has tested and emptied that menu.
void TImpactWidgetController::appendGaugeEntries(bool damage)
{
    TContextMenuController& menu = *globalContextMenu();
    if (hasPremium()) {
        TContextMenuEntryItem* pTarget =
            menu.addEntry(qtTrId(damage ? "impact_set_dps_target" : "impact_set_hps_target"), {});
        connect(pTarget, &TContextMenuEntryItem::triggered, this,
                damage ? &TImpactWidgetController::showDpsTargetSelectionDialog
                       : &TImpactWidgetController::showHpsTargetSelectionDialog);
    }
    // The stored wish is read instead of isDpsGaugeVisible(), which would also be false merely
    // because premium is missing. The premium status is passed to addAnalyserToggle as a separate
    // argument.
    const bool flag = m_pImpactStorage && (damage ? m_pImpactStorage->desiredDpsGaugeVisible()
                                                  : m_pImpactStorage->desiredHpsGaugeVisible());
    // The lambda copies damage because it may run long after this call has returned.
    addAnalyserToggle(
        menu, qtTrId(damage ? "impact_show_dps_gauge" : "impact_show_hps_gauge"), flag, hasPremium(), this,
        [this, damage](bool on) { damage ? setDesiredIsDpsGaugeVisible(on) : setDesiredIsHpsGaugeVisible(on); });
}

// Has the same precondition as appendGaugeEntries. A graph has no target value, so the toggle is
// its only entry.
void TImpactWidgetController::appendGraphEntry(bool damage)
{
    const bool flag = m_pImpactStorage && (damage ? m_pImpactStorage->desiredDpsGraphVisible()
                                                  : m_pImpactStorage->desiredHpsGraphVisible());
    addAnalyserToggle(
        *globalContextMenu(), qtTrId(damage ? "impact_show_dps_graph" : "impact_show_hps_graph"), flag, hasPremium(),
        this, [this, damage](bool on) { damage ? setDesiredIsDpsGraphVisible(on) : setDesiredIsHpsGraphVisible(on); });
}

// Common frame for the menus of this widget. The global menu is shared, so entries left from its
// last use are cleared before fill adds new ones, and it is displayed only when complete. fill
// runs before this method returns, which makes capturing it by reference valid.
void TImpactWidgetController::showMenu(const std::function<void()>& fill)
{
    ::shared::runLoggingExceptions(lcSidebars, "the impact analyser's menu", [&] {
        const auto pMenu = globalContextMenu();
        if (!pMenu)
            return;
        pMenu->clearEntries();
        fill();
        pMenu->showMenu();
    });
}

void TImpactWidgetController::onShowContextMenu()
{
    showMenu([this] {
        TContextMenuController& menu = *globalContextMenu();
        // The handlers test m_pImpactStorage again at the click, because the session may have
        // ended while the menu was open.
        connect(menu.addEntry(qtTrId("impact_reset"), {}), &TContextMenuEntryItem::triggered, this, [this] {
            if (!m_pImpactStorage)
                return;
            // The maxima go back to 1.0 before the storage is reset. buildGraphPoints feeds the
            // previous maximum into the next one, so a rebuild set off by the reset would
            // otherwise still start from the old scale.
            m_DpsGraphMaxY = 1.0;
            m_HpsGraphMaxY = 1.0;
            m_pImpactStorage->resetSession();
            emit graphValuesChanged();
        });
        connect(menu.addEntry(qtTrId("impact_reset_all_time"), {}), &TContextMenuEntryItem::triggered, this, [this] {
            if (m_pImpactStorage)
                m_pImpactStorage->resetAllTimeMaxima();
        });
        // The mode is captured when the menu is built, so the click does what the entry's text
        // promised: while session values are on display, the entry offers recent ones and stores
        // false.
        const bool session = showSessionValues();
        connect(menu.addEntry(qtTrId(session ? "impact_show_recent_values" : "impact_show_session_values"), {}),
                &TContextMenuEntryItem::triggered, this, [this, session] {
                    if (m_pImpactStorage)
                        m_pImpactStorage->setShowSessionValues(!session);
                });
        menu.addSeparator();
        appendGaugeEntries(true);
        appendGraphEntry(true);
        menu.addSeparator();
        TContextMenuEntryItem* pTypes = menu.addEntry(qtTrId("impact_show_damage_types"), {});
        // The state is set before toggled is connected. The other way round, setChecked(true)
        // could run the handler and write the option back while the menu is still being built.
        pTypes->setCheckable(true);
        pTypes->setChecked(isDamageTypesVisible());
        connect(pTypes, &TContextMenuEntryItem::toggled, this, [this](bool on) {
            if (m_pImpactStorage)
                m_pImpactStorage->setDesiredDamageTypesVisible(on);
        });
        menu.addSeparator();
        appendGaugeEntries(false);
        appendGraphEntry(false);
    });
}

void TImpactWidgetController::onShowDpsGaugeContextMenu()
{
    showMenu([this] { appendGaugeEntries(true); });
}

void TImpactWidgetController::onShowHpsGaugeContextMenu()
{
    showMenu([this] { appendGaugeEntries(false); });
}

void TImpactWidgetController::onShowDpsGraphContextMenu()
{
    showMenu([this] { appendGraphEntry(true); });
}

void TImpactWidgetController::onShowHpsGraphContextMenu()
{
    showMenu([this] { appendGraphEntry(false); });
}

// Saves the maximized height next to the maximized flag, so a collapsed widget can later be opened
// at its former height.
void TImpactWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setImpactAnalyserWidgetOptions(options);
}

void TImpactWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TWidgetOptions& options = m_pSidebarOptions->getImpactAnalyserWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
