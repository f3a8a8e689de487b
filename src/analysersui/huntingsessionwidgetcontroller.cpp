/*
 * Feeds the hunting-session widget and exports the same figures. Setting a session connects the
 * storages' change signals to the controller's own notify signals; QML then calls the getters
 * again, and these read fresh values through figures(), so no figure is cached here. The exports
 * use the same snapshot but write full numbers instead of abbreviated ones. Resetting, copying and
 * saving are published as game actions, and a save reports its outcome back as a chat message. The
 * widget's height and state travel separately, through the sidebar options of the current session.
 */
#include "analysersui/huntingsessionwidgetcontroller.h"

#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/progressstorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "chat/chatcolors.h"
#include "chat/chatmessagemode.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/arithmetic/saturating.h"
#include "shared/logging/slotborder.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "shared/text/numberformatting.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace orvan::gamewindow {

namespace {

// Used for the times inside both exports. The file name has its own pattern, without colons.
const QString dateTimeFormat = QStringLiteral("yyyy-MM-dd, HH:mm:ss");

// A per-hour estimate as a whole signed number, truncated.
qint64 wholePerHour(double value)
{
    // Converting NaN or an infinity to an integer is undefined behaviour, so both become 0; an
    // infinite rate is not clamped to the largest number.
    if (!std::isfinite(value))
        return 0;
    // The bound lies a little below the real limit of about 9.223e18, because values close to that
    // limit are not exact as doubles. A rate of 9.21e18 therefore already gives the largest qint64
    // instead of an overflowing cast.
    if (value >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (value <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    // The cast cuts towards zero: 1234.9 gives 1234 and -1234.9 gives -1234.
    return static_cast<qint64>(value);
}

QString signedShort(qint64 value)
{
    return ::shared::abbreviatedTextsForInt64(value, false);
}

QString subentry(const QString& text)
{
    return qtTrId("subentry_prefix").arg(text);
}

} // namespace

// One reading of the session's figures. The defaults double as the answer when there is no
// session: zeros, empty lists and present left false. The totals are shown as formatted zeros
// then, while the per-hour getters check present and return an empty text.
struct THuntingSessionWidgetController::TFigures
{
    bool present = false;
    bool showBaseXp = false;
    // In milliseconds; the exports divide by 1000 before turning it into a date.
    qint64 sessionStartMs = 0;
    qint64 sessionMinutes = 0;
    qint64 experience = 0;
    qint64 experiencePerHour = 0;
    qint64 baseExperience = 0;
    qint64 baseExperiencePerHour = 0;
    std::uint64_t gain = 0;
    std::uint64_t waste = 0;
    std::uint64_t damage = 0;
    std::uint64_t damagePerHour = 0;
    std::uint64_t healing = 0;
    std::uint64_t healingPerHour = 0;
    // Name and count, in the storages' order.
    std::vector<std::pair<QString, qint64>> kills;
    // Holds no entries with a count of zero; figures() leaves them out.
    std::vector<std::pair<QString, qint64>> loot;
};

THuntingSessionWidgetController::THuntingSessionWidgetController(
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper, QQuickItem* pGameWindowItem,
    QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_Now([] { return QDateTime::currentDateTime(); })
{
    // The item may be missing, in which case QML simply gets no controller. The variant is made
    // from a plain QObject pointer, the type under which QML reaches the properties and invokable
    // methods.
    if (widgetQuickItem())
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

THuntingSessionWidgetController::~THuntingSessionWidgetController() = default;

// May be called again with another session or with null. The old connections and options go first,
// then the new ones are set up, and at the end the values are announced as changed in either case.
void THuntingSessionWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Without this the storages of the previous session could go on triggering this widget, and
    // setting the same session twice would double its signals.
    m_SessionConnections.disconnectAll();
    // With no options held, saveWidgetOptions() and onWidgetOptionsChanged() return at once, so
    // nothing is written to the previous character's options.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (pManager) {
        using namespace cyclopedia;
        using C = THuntingSessionWidgetController;
        const auto pGainWaste = pManager->gainWasteStorage();
        m_SessionConnections.add(
            connect(pGainWaste.get(), &TGainWasteStorage::lootedItemsChanged, this, &C::lootedItemsChanged));
        // Gain and waste share one signal because the balance depends on both: a change on either
        // side has to refresh it.
        m_SessionConnections.add(
            connect(pGainWaste.get(), &TGainWasteStorage::lootedItemsMetricsChanged, this, &C::gainOrWasteChanged));
        m_SessionConnections.add(
            connect(pGainWaste.get(), &TGainWasteStorage::wastedItemsMetricsChanged, this, &C::gainOrWasteChanged));
        const auto pImpact = pManager->impactStorage();
        m_SessionConnections.add(
            connect(pImpact.get(), &TImpactStorage::damageDataChanged, this, &C::damageOrHealingChanged));
        m_SessionConnections.add(
            connect(pImpact.get(), &TImpactStorage::healingDataChanged, this, &C::damageOrHealingChanged));
        const auto pHunting = pManager->huntingSessionStorage();
        m_SessionConnections.add(
            connect(pHunting.get(), &THuntingSessionStorage::sessionLengthChanged, this, &C::sessionLengthChanged));
        m_SessionConnections.add(
            connect(pHunting.get(), &THuntingSessionStorage::killedMonstersChanged, this, &C::killedMonstersChanged));
        // This closes the circle of the menu's base experience entry: the entry changes the
        // storage, the storage reports it here, and QML reads showBaseXp() again.
        m_SessionConnections.add(connect(pHunting.get(), &THuntingSessionStorage::configurationChangedFromUserInput,
                                         this, &C::characterConfigurationChanged));
        m_SessionConnections.add(connect(pManager->progressStorage().get(), &TProgressStorage::experienceDataChanged,
                                         this, &C::experienceChanged));
        // Must be set before the direct call of onWidgetOptionsChanged() below, which does nothing
        // without it.
        m_pSidebarOptions = pManager->sidebarOptions();
        m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                         &config::TSidebarOptions::huntingSessionAnalyserWidgetOptionsChanged, this,
                                         &C::onWidgetOptionsChanged));
        m_SessionConnections.add(connect(pManager.get(),
                                         &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                         &C::characterConfigurationChanged));
        // The connection above reports only later changes, so the stored height and state are
        // applied once by hand.
        onWidgetOptionsChanged();
        emit characterConfigurationChanged();
    }
    // Sent even when there is no manager, so that QML drops the figures of the previous session
    // and reads the zeros, empty texts and empty lists.
    emit lootedItemsChanged();
    emit gainOrWasteChanged();
    emit sessionLengthChanged();
    emit damageOrHealingChanged();
    emit experienceChanged();
    emit killedMonstersChanged();
}

// Gathers the values from the storages in one go. The callers get a copy and hold no reference
// into a storage.
THuntingSessionWidgetController::TFigures THuntingSessionWidgetController::figures() const
{
    TFigures f;
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (!pManager)
        return f;
    f.present = true;
    const auto pHunting = pManager->huntingSessionStorage();
    f.showBaseXp = pHunting->showBaseXp();
    f.sessionStartMs = pHunting->sessionStart();
    f.sessionMinutes = pHunting->sessionLengthMinutes();
    for (const auto& [name, count] : pHunting->killedMonsters())
        f.kills.emplace_back(name, count);
    const auto pProgress = pManager->progressStorage();
    f.experience = pProgress->actualExperienceTracker()->getTotalExperience();
    // The trackers give the rate as a double; wholePerHour() makes it a whole number before it is
    // formatted or exported.
    f.experiencePerHour = wholePerHour(pProgress->actualExperienceTracker()->getExperiencePerHour());
    f.baseExperience = pProgress->baseExperienceTracker()->getTotalExperience();
    f.baseExperiencePerHour = wholePerHour(pProgress->baseExperienceTracker()->getExperiencePerHour());
    const auto pGainWaste = pManager->gainWasteStorage();
    f.gain = pGainWaste->lootedMetrics().totalValue;
    f.waste = pGainWaste->wastedMetrics().totalValue;
    // Rows with a count of zero are skipped. If no other rows remain, the list is empty and the
    // text export writes its line for no loot.
    for (const cyclopedia::TGainWasteItemRow& row : pGainWaste->lootedItems())
        if (row.count != 0)
            f.loot.emplace_back(row.name, row.count);
    const auto pImpact = pManager->impactStorage();
    f.damage = pImpact->sessionDamage();
    // The hourly damage and healing are taken as the storage reports them for the last hour.
    // Unlike the experience rate, they do not come from a per-hour tracker.
    f.damagePerHour = pImpact->lastHourDamage();
    f.healing = pImpact->sessionHealing();
    f.healingPerHour = pImpact->lastHourHealing();
    return f;
}

bool THuntingSessionWidgetController::showBaseXp() const
{
    // Like the other getters, this builds a full snapshot, the kill and loot lists included, to
    // read one value from it. Code that needs several figures should call figures() once, as the
    // exports do.
    return figures().showBaseXp;
}

QString THuntingSessionWidgetController::sessionLengthString() const
{
    // Hours are not wrapped into days, and the width of two is only a minimum: 125 minutes give
    // "02:05h" and 6000 minutes give "100:00h". Without a session the text is "00:00h".
    const auto minutes = static_cast<std::int32_t>(figures().sessionMinutes);
    return QStringLiteral("%1:%2h")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString THuntingSessionWidgetController::accumulatedXpString() const
{
    return signedShort(figures().experience);
}

QString THuntingSessionWidgetController::xpPerHourString() const
{
    const TFigures f = figures();
    // An empty text means that there is no session to read; a rate of zero within a session still
    // gives a formatted zero.
    return f.present ? signedShort(f.experiencePerHour) : QString();
}

QString THuntingSessionWidgetController::baseAccumulatedXpString() const
{
    return signedShort(figures().baseExperience);
}

QString THuntingSessionWidgetController::baseXpPerHourString() const
{
    const TFigures f = figures();
    return f.present ? signedShort(f.baseExperiencePerHour) : QString();
}

QString THuntingSessionWidgetController::gainString() const
{
    return abbreviatedAmountTexts(figures().gain);
}

QString THuntingSessionWidgetController::wasteString() const
{
    return abbreviatedAmountTexts(figures().waste);
}

qlonglong THuntingSessionWidgetController::gainWasteSum() const
{
    const TFigures f = figures();
    // Both amounts are unsigned, so a plain subtraction would wrap below zero. A gain of 500 and a
    // waste of 800 must give -300, and a difference too large for the signed result is held at its
    // limit.
    return orvan::shared::saturatingDifference(f.gain, f.waste);
}

QString THuntingSessionWidgetController::gainWasteSumString() const
{
    return signedShort(gainWasteSum());
}

QString THuntingSessionWidgetController::damageString() const
{
    return abbreviatedAmountTexts(figures().damage);
}

QString THuntingSessionWidgetController::damagePerHourString() const
{
    const TFigures f = figures();
    return f.present ? abbreviatedAmountTexts(f.damagePerHour) : QString();
}

QString THuntingSessionWidgetController::healingString() const
{
    return abbreviatedAmountTexts(figures().healing);
}

QString THuntingSessionWidgetController::healingPerHourString() const
{
    const TFigures f = figures();
    return f.present ? abbreviatedAmountTexts(f.healingPerHour) : QString();
}

QStringList THuntingSessionWidgetController::lootedItems() const
{
    QStringList lines;
    // The loop runs over a member of a temporary snapshot. Binding to the member directly keeps
    // the whole snapshot alive until the loop ends; going through a function that returns a
    // reference to the list would not.
    for (const auto& [name, count] : figures().loot)
        lines << subentry(qtTrId("huntinganalyser_item").arg(QString::number(count), name));
    return lines;
}

QStringList THuntingSessionWidgetController::killedMonsters() const
{
    QStringList lines;
    // Works as in lootedItems(), but entries with a count of zero are not filtered out of the
    // kills.
    for (const auto& [name, count] : figures().kills)
        lines << subentry(qtTrId("huntinganalyser_monster").arg(QString::number(count), name));
    return lines;
}

QString THuntingSessionWidgetController::localTimeText(qint64 secondsSinceEpoch) const
{
    const QDateTime now = m_Now();
    // If the clock carries a time zone of its own, the session start is shown in that zone, so
    // that start and end of an export agree. The default clock gives system local time and takes
    // the second branch.
    const QDateTime at = now.timeSpec() == Qt::TimeZone
                             ? QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, now.timeZone())
                             : QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    return at.toString(dateTimeFormat);
}

// Builds the summary line by line; the order of the statements is the order of the text. Without a
// manager the result is an empty string rather than a summary of zeros.
QString THuntingSessionWidgetController::exportText() const
{
    const TFigures f = figures();
    if (!f.present)
        return {};
    QStringList lines;
    // The integer division drops the milliseconds. The end of the session is simply the moment of
    // the export.
    lines << qtTrId("huntinganalyser_session_time")
                 .arg(localTimeText(f.sessionStartMs / 1000), m_Now().toString(dateTimeFormat));
    const auto line = [&lines](const char* id, const QString& value) {
        lines << QStringLiteral("%1: %2").arg(qtTrId(id), value);
    };
    // Uses the getter of the widget, so the export and the display show the length in the same
    // form.
    line("huntinganalyser_sessionlength", sessionLengthString());
    // The base experience is written only if the user has it shown, and each base line comes
    // directly before its counterpart.
    if (f.showBaseXp)
        line("huntinganalyser_base_xpgain", ::shared::formatInt64WithDigitGrouping(f.baseExperience));
    // The numbers are written out in full with digit grouping, where the widget's getters
    // abbreviate them.
    line("huntinganalyser_xpgain", ::shared::formatInt64WithDigitGrouping(f.experience));
    if (f.showBaseXp)
        line("huntinganalyser_base_xp_per_hour", ::shared::formatInt64WithDigitGrouping(f.baseExperiencePerHour));
    line("huntinganalyser_xp_per_hour", ::shared::formatInt64WithDigitGrouping(f.experiencePerHour));
    line("huntinganalyser_gain", ::shared::formatUInt64WithDigitGrouping(f.gain));
    line("huntinganalyser_waste", ::shared::formatUInt64WithDigitGrouping(f.waste));
    line("huntinganalyser_gain_waste_sum",
         ::shared::formatInt64WithDigitGrouping(orvan::shared::saturatingDifference(f.gain, f.waste)));
    line("damage", ::shared::formatUInt64WithDigitGrouping(f.damage));
    line("huntinganalyser_dph", ::shared::formatUInt64WithDigitGrouping(f.damagePerHour));
    line("healing", ::shared::formatUInt64WithDigitGrouping(f.healing));
    line("huntinganalyser_hph", ::shared::formatUInt64WithDigitGrouping(f.healingPerHour));
    lines << qtTrId("huntinganalyser_killed_monsters") + QLatin1Char(':');
    const QStringList kills = killedMonsters();
    // An empty list is replaced by one line saying so, so that the heading never stands alone. The
    // loot below is treated the same way.
    lines << (kills.isEmpty() ? QStringList{subentry(qtTrId("huntinganalyser_no_kills"))} : kills);
    lines << qtTrId("huntinganalyser_looted_items") + QLatin1Char(':');
    const QStringList loot = lootedItems();
    lines << (loot.isEmpty() ? QStringList{subentry(qtTrId("huntinganalyser_no_loot"))} : loot);
    // The line feed stands only between lines; the text does not end with one.
    return lines.join(QLatin1Char('\n'));
}

// Holds the same figures as the text export. Without a manager the object is empty.
QJsonObject THuntingSessionWidgetController::exportJson() const
{
    const TFigures f = figures();
    if (!f.present)
        return {};
    QJsonObject object;
    // The keys are translated texts, so they change with the language. Two ids with the same
    // translation would share a key, and the later value would replace the earlier one.
    // QJsonObject orders its keys itself, so the order of these calls does not show in the output.
    const auto put = [&object](const char* id, const QString& value) { object.insert(qtTrId(id), value); };
    put("huntinganalyser_session_start", localTimeText(f.sessionStartMs / 1000));
    put("huntinganalyser_session_end", m_Now().toString(dateTimeFormat));
    put("huntinganalyser_session_length", sessionLengthString());
    // The figures are stored as grouped strings, not as JSON numbers; only the counts in the two
    // lists below are numbers.
    put("huntinganalyser_xpgain", ::shared::formatInt64WithDigitGrouping(f.experience));
    put("huntinganalyser_xp_per_hour", ::shared::formatInt64WithDigitGrouping(f.experiencePerHour));
    if (f.showBaseXp) {
        put("huntinganalyser_base_xpgain", ::shared::formatInt64WithDigitGrouping(f.baseExperience));
        put("huntinganalyser_base_xp_per_hour", ::shared::formatInt64WithDigitGrouping(f.baseExperiencePerHour));
    }
    put("huntinganalyser_gain", ::shared::formatUInt64WithDigitGrouping(f.gain));
    put("huntinganalyser_waste", ::shared::formatUInt64WithDigitGrouping(f.waste));
    put("huntinganalyser_gain_waste_sum",
        ::shared::formatInt64WithDigitGrouping(orvan::shared::saturatingDifference(f.gain, f.waste)));
    put("damage", ::shared::formatUInt64WithDigitGrouping(f.damage));
    put("huntinganalyser_dph", ::shared::formatUInt64WithDigitGrouping(f.damagePerHour));
    put("healing", ::shared::formatUInt64WithDigitGrouping(f.healing));
    put("huntinganalyser_hph", ::shared::formatUInt64WithDigitGrouping(f.healingPerHour));
    // Turns a list into an array of objects with name and count. An empty list stays an empty
    // array, without the placeholder line of the text export.
    const auto entries = [](const std::vector<std::pair<QString, qint64>>& list) {
        QJsonArray array;
        for (const auto& [name, count] : list)
            array.append(QJsonObject{{qtTrId("name"), name}, {qtTrId("Count"), count}});
        return array;
    };
    object.insert(qtTrId("huntinganalyser_killed_monsters"), entries(f.kills));
    object.insert(qtTrId("huntinganalyser_looted_items"), entries(f.loot));
    return object;
}

QString THuntingSessionWidgetController::exportFileName(const char* extension) const
{
    // The time is written without colons, which Windows does not allow in file names: 14:03:09
    // becomes 140309. The stamp is exact to the second, so two exports of one kind within the same
    // second get the same name.
    return qtTrId("huntinganalyser_session_export_file_name")
        .arg(m_Now().toString(QStringLiteral("yyyy-MM-dd_HHmmss")), QString::fromLatin1(extension));
}

QString THuntingSessionWidgetController::exportPath(const char* extension) const
{
    using orvan::shared::EFolder;
    // Asking for the folder can throw. The fallback builds the path from the folder's plain path
    // instead, so the save action is still published and the user gets to see the failure in the
    // chat.
    try {
        return m_pFileSystemHelper->getFolder(EFolder::Log).absoluteFilePath(exportFileName(extension));
    } catch (const std::exception& error) {
        // The write then fails and says why.
        qCWarning(lcSidebars) << "The log folder is not there:" << error.what();
        return QDir(m_pFileSystemHelper->getFolderPath(EFolder::Log)).absoluteFilePath(exportFileName(extension));
    }
}

// Called with the outcome of a write, for both file formats. Success and failure both become a
// system chat message in the status colour; a failure is also logged with its reason.
void THuntingSessionWidgetController::publishSaved(const QString& path, bool succeeded, const QString& reason)
{
    const QColor color = chat::chatMessageModeColor(chat::EChatmessageMode::STATUS);
    const QString text = succeeded ? qtTrId("huntinganalyser_session_saved").arg(path)
                                   : qtTrId("huntinganalyser_session_save_failed").arg(path, reason);
    if (!succeeded)
        qCWarning(lcSidebars).noquote() << "The hunting session was not saved to" << path << ":" << reason;
    emit publishGameAction(
        std::make_shared<input::TGameActionAddTextMessage>(input::EGameActionType::AddSystemChatMessage, text, color));
}

void THuntingSessionWidgetController::copyToClipboard()
{
    emit publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(exportText()));
}

template <typename TAction, typename TContent>
static std::shared_ptr<TAction> saveAction(const QString& path, TContent content)
{
    // The content is taken by value and moved on, so a long text or document is not copied again.
    // Callers name the action type, and the content type is deduced.
    return std::make_shared<TAction>(path, std::move(content));
}

// The body runs inside a wrapper that logs exceptions. It is started from a menu signal, and Qt
// does not support exceptions thrown out of a slot.
void THuntingSessionWidgetController::saveAsText()
{
    ::shared::runLoggingExceptions(lcSidebars, "saving the hunting session as text", [this] {
        if (!m_pFileSystemHelper)
            return;
        // The path is worked out once and copied into the callback. Asking again later would give
        // a new time stamp, and the notice would name a file that was not written.
        const QString path = exportPath("txt");
        auto pAction = saveAction<input::TGameActionSaveTextToFile>(path, exportText());
        // The notice waits for the write's outcome.
        QPointer<THuntingSessionWidgetController> pSelf(this);
        // Set before the action is published, because a receiver may handle it immediately. The
        // widget can be gone by the time the outcome arrives; the QPointer is null then and the
        // notice is dropped, where a captured this would dangle.
        pAction->setOutcome([pSelf, path](bool succeeded, const QString& reason) {
            if (pSelf)
                pSelf->publishSaved(path, succeeded, reason);
        });
        emit publishGameAction(pAction);
    });
}

void THuntingSessionWidgetController::saveAsJson()
{
    ::shared::runLoggingExceptions(lcSidebars, "saving the hunting session as JSON", [this] {
        if (!m_pFileSystemHelper)
            return;
        const QString path = exportPath("json");
        // Differs from saveAsText() only in the extension, the content and the action type; the
        // path and the outcome follow the same rules.
        auto pAction = saveAction<input::TGameActionSaveJsonDocumentToFile>(path, QJsonDocument(exportJson()));
        QPointer<THuntingSessionWidgetController> pSelf(this);
        pAction->setOutcome([pSelf, path](bool succeeded, const QString& reason) {
            if (pSelf)
                pSelf->publishSaved(path, succeeded, reason);
        });
        emit publishGameAction(pAction);
    });
}

// Builds the menu anew on each request, so its texts and the check mark match the current state.
void THuntingSessionWidgetController::requestConfigurationContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the hunting session's menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!pMenu)
            return;
        // The menu is shared, so entries left from an earlier use have to go before new ones are
        // added.
        pMenu->clearEntries();
        connect(pMenu->addEntry(qtTrId("huntinganalyser_reset_session"), {}), &TContextMenuEntryItem::triggered, this,
                [this] {
                    // The session is not reset here, only the request is published. The widget
                    // follows through the storages' signals.
                    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
                        input::EGameActionType::ResetHuntingSession));
                });
        pMenu->addSeparator();
        TContextMenuEntryItem* pBaseXp = pMenu->addEntry(qtTrId("huntinganalyser_show_base_xp"), {});
        pBaseXp->setCheckable(true);
        // The check mark is set from the storage when the menu is built.
        pBaseXp->setChecked(showBaseXp());
        connect(pBaseXp, &TContextMenuEntryItem::triggered, this, [this] {
            // The manager is looked up again on the click, since the session may have changed or
            // gone while the menu was open. The new value is the opposite of what the storage
            // holds at that moment, not the entry's own check state.
            const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
            if (pManager)
                pManager->huntingSessionStorage()->setShowBaseXp(!pManager->huntingSessionStorage()->showBaseXp());
        });
        pMenu->addSeparator();
        connect(pMenu->addEntry(qtTrId("copy_to_clipboard"), {}), &TContextMenuEntryItem::triggered, this,
                &THuntingSessionWidgetController::copyToClipboard);
        connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_file"), {}), &TContextMenuEntryItem::triggered,
                this, &THuntingSessionWidgetController::saveAsText);
        connect(pMenu->addEntry(qtTrId("huntinganalyser_save_data_to_json"), {}), &TContextMenuEntryItem::triggered,
                this, &THuntingSessionWidgetController::saveAsJson);
        // Shown last, once the entries and their connections are complete.
        pMenu->showMenu();
    });
}

void THuntingSessionWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Starts from a copy of the stored options and changes two fields, so that the remaining
    // fields keep their values when the whole set is written back.
    config::TWidgetOptions options = m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions();
    // Stores the height of the maximized state together with the flag, so a widget saved while
    // minimized can still open at its former height.
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setHuntingSessionAnalyserWidgetOptions(options);
}

void THuntingSessionWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    const config::TWidgetOptions& options = m_pSidebarOptions->getHuntingSessionAnalyserWidgetOptions();
    // Height and state are handed over in one call, so that the widget does not pass through a mix
    // of old and new values.
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
