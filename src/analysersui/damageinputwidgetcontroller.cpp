/*
 * Fills and drives the sidebar widget that shows the damage a character has taken, split by damage
 * type and by source, with a graph and a text summary. Signals from the session's damage storage
 * trigger refreshes that copy its totals into sorted list models and rebuild the graph points. One
 * source can be picked for a breakdown by type, and each value refresh checks that pick against
 * the current top sources. Menu entries change settings on the storage itself, and the storage's
 * signals bring the result back to the widget. The storage is looked up through the game session
 * on each use, so setGameSession must run before there is anything to show.
 */
#include "analysersui/damageinputwidgetcontroller.h"

#include "analysers/damageinputstorage.h"
#include "analysersui/analyserwidgetmenus.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/chatgameactions.h"
#include "qmlservices/calculationhelpers.h"
#include "shared/listmodel/partialupdatevectorabstractlistmodel.h"
#include "shared/logging/slotborder.h"

#include <QStringList>
#include <QVector2D>

#include <algorithm>

namespace orvan::gamewindow {

using DS = TSortedDamageSourceModel::ERole;

// Holds the sources in the order they are given; TSortedDamageSourceModel puts them in display
// order by reading the roles served here.
class TDamageSourceModel : public ::shared::TPartialUpdateVectorAbstractListModel<TDamageWithSource>
{
public:
    QHash<int, QByteArray> roleNames() const override
    {
        return {{DS::SourceNameRole, "sourceName"},
                {DS::DamageValueRole, "damageValue"},
                {DS::DamageValueStringRole, "damageValueString"},
                {DS::PercentageFromTotalStringRole, "percentageFromTotalString"},
                {DS::TypeIdentifierRole, "typeIdentifier"}};
    }
    QVariant getItemData(const TDamageWithSource& item, int role) const override
    {
        switch (role) {
        // The name doubles as the row's identifier, which lessThan uses to break ties.
        case DS::SourceNameRole:
        case DS::TypeIdentifierRole:
            return item.sourceName;
        case DS::DamageValueRole:
            // Handed out as a plain number so that sorting compares amounts; the grouped text of
            // the next role would sort as characters.
            return static_cast<uint>(item.damage);
        case DS::DamageValueStringRole:
            return groupedAmountText(item.damage);
        case DS::PercentageFromTotalStringRole:
            return percentageText(item.fraction);
        default:
            return {};
        }
    }
};

// The proxy owns its source model. Without the sort call it would pass the rows on in source order
// and never ask lessThan.
TSortedDamageSourceModel::TSortedDamageSourceModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_pSource(std::make_unique<TDamageSourceModel>())
{
    setSourceModel(m_pSource.get());
    sort(0, Qt::AscendingOrder);
}

TSortedDamageSourceModel::~TSortedDamageSourceModel()
{
    // m_pSource is destroyed before the base class, so the base has to let go of it first.
    setSourceModel(nullptr);
}

bool TSortedDamageSourceModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const uint leftValue = left.data(DS::DamageValueRole).toUInt();
    const uint rightValue = right.data(DS::DamageValueRole).toUInt();
    // Reversed on purpose: the proxy sorts ascending, so calling the larger value "less" puts it
    // on top. With 300 on the left and 120 on the right this returns true, and 300 comes first.
    if (leftValue != rightValue)
        return leftValue > rightValue;
    // Equal amounts fall back to the name, so their order does not depend on the order the storage
    // delivers them in.
    return left.data(DS::TypeIdentifierRole).toString() < right.data(DS::TypeIdentifierRole).toString();
}

namespace {

// Gives a source without a name a translated label. The result is also the key by which
// updateDetailedSource finds the picked source, so rows and lookup must both go through this
// function.
QString displayedName(const cyclopedia::TDamageSourceTotals& source)
{
    return source.sourceName.isEmpty() ? qtTrId("damageinput_other_damage_source") : source.sourceName;
}

double fractionOf(std::uint32_t part, std::uint32_t total)
{
    // The casts keep this from being an integer division: 30 of 120 gives 0.25, where integers
    // would give 0.
    return static_cast<double>(part) / static_cast<double>(total);
}

} // namespace

TDamageInputWidgetController::TDamageInputWidgetController(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    : TSidebarWidgetControllerBase(QUrl(qmlUrl), pGameWindowItem, pEngine)
    , m_pTypes(std::make_unique<TSortedDamageTypedModel>("damageValue", "damageValueString"))
    , m_pSources(std::make_unique<TSortedDamageSourceModel>())
    , m_pTypesFromSource(std::make_unique<TSortedDamageTypedModel>("damageValue", "damageValueString"))
{
    // The cast to QObject* stores the controller as a type QML can use as an object.
    if (widgetQuickItem())
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
}

TDamageInputWidgetController::~TDamageInputWidgetController() = default;

// Null without a session or a configuration manager, so each caller checks the result before using
// it.
std::shared_ptr<cyclopedia::TDamageInputStorage> TDamageInputWidgetController::storage() const
{
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    return pManager ? pManager->damageInputStorage() : nullptr;
}

// Follows the same session or recent switch as the totals, so sources and total cover the same
// period. It returns a reference, so callers hold their shared pointer to the storage while they
// use the list.
const std::vector<cyclopedia::TDamageSourceTotals>&
TDamageInputWidgetController::topSources(const cyclopedia::TDamageInputStorage& storage) const
{
    return storage.showSessionValues() ? storage.sessionTopSources() : storage.recentTopSources();
}

void TDamageInputWidgetController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // Cut first, or the previous session's storage would go on triggering refreshes here.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    const auto pManager = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    // The sidebar options stay null on this path, which is what saveWidgetOptions and
    // onWidgetOptionsChanged test for.
    if (!pManager)
        return;
    using cyclopedia::TDamageInputStorage;
    const auto pStorage = pManager->damageInputStorage();
    m_pSidebarOptions = pManager->sidebarOptions();
    m_SessionConnections.add(connect(pStorage.get(), &TDamageInputStorage::configurationChangedFromUserInput, this,
                                     &TDamageInputWidgetController::widgetConfigurationChanged));
    m_SessionConnections.add(connect(pManager.get(),
                                     &config::TCharacterConfigurationManager::configurationLoadedForCharacter, this,
                                     &TDamageInputWidgetController::widgetConfigurationChanged));
    m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                     &config::TSidebarOptions::damageInputAnalyserWidgetOptionsChanged, this,
                                     &TDamageInputWidgetController::onWidgetOptionsChanged));
    m_SessionConnections.add(connect(pStorage.get(), &TDamageInputStorage::damageTakenDataChanged, this,
                                     &TDamageInputWidgetController::refreshDamageValues));
    m_SessionConnections.add(connect(pStorage.get(), &TDamageInputStorage::damageTakenGraphChanged, this,
                                     &TDamageInputWidgetController::refreshDamageGraph));
    // The connections report only later changes, so the present state is pulled once by hand. This
    // has to come after m_pSidebarOptions is set, as onWidgetOptionsChanged returns early without
    // it.
    onWidgetOptionsChanged();
    refreshDamageValues();
    refreshDamageGraph();
    emit widgetConfigurationChanged();
}

bool TDamageInputWidgetController::showDamageGraph() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showDamageGraph();
}

bool TDamageInputWidgetController::showDamageTypeList() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showDamageTypes();
}

bool TDamageInputWidgetController::showDamageSourceList() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showDamageSources();
}

bool TDamageInputWidgetController::showSessionValues() const
{
    const auto pStorage = storage();
    return pStorage && pStorage->showSessionValues();
}

QString TDamageInputWidgetController::totalDamageString() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return qtTrId("dummy_unknown");
    return groupedAmountText(pStorage->showSessionValues() ? pStorage->sessionDamage() : pStorage->recentDamage());
}

// Unlike the total, this value does not depend on the session or recent switch.
QString TDamageInputWidgetController::maxDpsTakenString() const
{
    const auto pStorage = storage();
    return pStorage ? groupedAmountText(pStorage->maxDamageInOneSecond()) : qtTrId("dummy_unknown");
}

void TDamageInputWidgetController::refreshDamageValues()
{
    ::shared::runLoggingExceptions(lcSidebars, "the damage input's values", [this] {
        const auto pStorage = storage();
        if (!pStorage)
            return;
        // Read once, so the total and the amounts per type come from the same period and the
        // fractions fit together.
        const bool session = pStorage->showSessionValues();
        const std::uint32_t total = session ? pStorage->sessionDamage() : pStorage->recentDamage();
        std::vector<TDamageWithType> types;
        for (const auto& [type, damage] : session ? pStorage->sessionDamageByType() : pStorage->recentDamageByType())
            types.push_back({type, damage, fractionOf(damage, total)});
        m_pTypes->setItems(types);
        std::vector<TDamageWithSource> sources;
        // Fractions here are shares of the whole damage; the breakdown of a picked source uses
        // that source's own damage instead.
        for (const cyclopedia::TDamageSourceTotals& source : topSources(*pStorage))
            sources.push_back({displayedName(source), source.damage, fractionOf(source.damage, total)});
        m_pSources->sources().setItems(sources);
        // The picked source may have new numbers or may have dropped out of the top list, so its
        // breakdown is rebuilt along with the lists. The signal follows last, when all three
        // models are up to date.
        updateDetailedSource(topSources(*pStorage));
        emit damageTakenValuesChanged();
    });
}

// Fills the breakdown for the picked source, or drops the pick when the given list no longer holds
// it.
void TDamageInputWidgetController::updateDetailedSource(const std::vector<cyclopedia::TDamageSourceTotals>& sources)
{
    const auto match = std::find_if(sources.begin(), sources.end(), [this](const cyclopedia::TDamageSourceTotals& s) {
        // An empty m_DetailedSource means that nothing is picked. The comparison uses the
        // displayed text, so the unnamed source can be picked by its translated label.
        return !m_DetailedSource.isEmpty() && displayedName(s) == m_DetailedSource;
    });
    if (match != sources.end()) {
        std::vector<TDamageWithType> types;
        // Shares are relative to this source: 50 out of its 200 gives 0.25, however large the
        // overall total is.
        for (const auto& [type, damage] : match->damageByType)
            types.push_back({type, damage, fractionOf(damage, match->damage)});
        m_pTypesFromSource->setItems(types);
        return;
    }
    // Also reached when nothing was picked, so the signal can go out without a change of the name.
    m_DetailedSource.clear();
    emit detailedDamageSourceChanged();
    m_pTypesFromSource->setItems({});
}

void TDamageInputWidgetController::onDamageSourceDetailsRequested(QString DamageSourceName)
{
    ::shared::runLoggingExceptions(lcSidebars, "the damage input's source details", [&] {
        // Asking for the source already shown closes it: the name becomes empty,
        // updateDetailedSource finds no match and empties the breakdown.
        const QString name = DamageSourceName == m_DetailedSource ? QString() : DamageSourceName;
        const auto pStorage = storage();
        if (!pStorage)
            return;
        m_DetailedSource = name;
        emit detailedDamageSourceChanged();
        updateDetailedSource(topSources(*pStorage));
    });
}

void TDamageInputWidgetController::refreshDamageGraph()
{
    ::shared::runLoggingExceptions(lcSidebars, "the damage input's graph", [this] {
        const auto pStorage = storage();
        if (!pStorage)
            return;
        m_GraphPoints.clear();
        // Scales the distance between two points: 1.0 for session values, about 0.067 for recent
        // ones.
        const float step = (pStorage->showSessionValues() ? 60.0F : 4.0F) / 60.0F;
        double largest = 0.0;
        const auto& graph = pStorage->damageGraph();
        for (std::size_t j = 0; j < graph.size(); ++j) {
            // Index 60 lands on x = 0 and earlier entries lie to the left. Index 0 is at -60 for
            // session values and at -4 for recent ones.
            m_GraphPoints << QVariant::fromValue(
                QVector2D((static_cast<float>(j) - 60.0F) * step, static_cast<float>(graph[j])));
            largest = std::max(largest, static_cast<double>(graph[j]));
        }
        // The previous maximum goes in as well, so the new axis limit can depend on the one shown
        // before.
        m_GraphMaxY = orvan::shared::adaptChartMaximum(m_GraphMaxY, largest);
        emit damageTakenGraphChanged();
    });
}

void TDamageInputWidgetController::onShowContextMenu()
{
    ::shared::runLoggingExceptions(lcSidebars, "the damage input's menu", [this] {
        const auto pMenu = globalContextMenu();
        if (!pMenu)
            return;
        // The menu object is shared, so entries left from an earlier use have to go first.
        pMenu->clearEntries();
        const auto pStorage = storage();
        // Without a session the menu offers only what needs no storage.
        if (pStorage) {
            // The handlers run later, when the storage may be gone. A weak pointer does not keep
            // it alive, and a click then does nothing.
            std::weak_ptr<cyclopedia::TDamageInputStorage> pWeak = pStorage;
            connect(pMenu->addEntry(qtTrId("damageinput_reset"), {}), &TContextMenuEntryItem::triggered, this, [pWeak] {
                if (const auto p = pWeak.lock())
                    p->reset();
            });
            // Captured by value, so the click does what the entry's text said when the menu was
            // built: with session values showing, it offers the recent ones and sets the switch to
            // false.
            const bool session = pStorage->showSessionValues();
            connect(pMenu->addEntry(
                        qtTrId(session ? "damageinput_show_recent_values" : "damageinput_show_session_values"), {}),
                    &TContextMenuEntryItem::triggered, this, [pWeak, session] {
                        if (const auto p = pWeak.lock())
                            p->setShowSessionValues(!session);
                    });
            pMenu->addSeparator();
            const auto toggle = [&](const char* id, bool checked, void (cyclopedia::TDamageInputStorage::*set)(bool)) {
                TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(id), {});
                pEntry->setCheckable(true);
                // Set before the connection is made, so that showing the current state does not
                // call the setter.
                pEntry->setChecked(checked);
                connect(pEntry, &TContextMenuEntryItem::toggled, this, [pWeak, set](bool on) {
                    if (const auto p = pWeak.lock())
                        (p.get()->*set)(on);
                });
            };
            toggle("damageinput_show_graph", pStorage->showDamageGraph(),
                   &cyclopedia::TDamageInputStorage::setShowDamageGraph);
            toggle("damageinput_show_types_list", pStorage->showDamageTypes(),
                   &cyclopedia::TDamageInputStorage::setShowDamageTypes);
            toggle("damageinput_show_sources_list", pStorage->showDamageSources(),
                   &cyclopedia::TDamageInputStorage::setShowDamageSources);
            pMenu->addSeparator();
        }
        // Offered without a storage too. The summary is built at the click, not when the menu
        // opens, so it holds the values of that moment.
        connect(pMenu->addEntry(qtTrId("copy_to_clipboard"), {}), &TContextMenuEntryItem::triggered, this, [this] {
            emit publishGameAction(
                std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(clipboardSummaryText()));
        });
        pMenu->showMenu();
    });
}

// Reads the rows from the sorted models rather than from the storage, so the text has the order
// and period of the lists on display. Empty without a storage.
QString TDamageInputWidgetController::clipboardSummaryText() const
{
    if (!storage())
        return {};
    QStringList lines;
    lines << qtTrId("damageinput_summary_caption");
    lines << QStringLiteral("%1 %2").arg(qtTrId("damageinput_total"), totalDamageString());
    lines << QStringLiteral("%1 %2").arg(qtTrId("damageinput_maximum"), maxDpsTakenString());
    const auto typeRows = [&lines](const QSortFilterProxyModel& model) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            // The last percent sign has no digit after it, so arg leaves it in the text as it is.
            lines << QStringLiteral("  %1 %2 (%3%)")
                         .arg(index.data(TSortedTypedDamageModel::TypeNameRole).toString(),
                              index.data(TSortedTypedDamageModel::ValueStringRole).toString(),
                              index.data(TSortedTypedDamageModel::PercentageFromTotalStringRole).toString());
        }
    };
    lines << qtTrId("damageinput_damagetype_caption");
    typeRows(*m_pTypes);
    if (m_pTypes->rowCount() == 0)
        lines << qtTrId("damageinput_nodata");
    lines << qtTrId("damageinput_damagesource_caption");
    for (int row = 0; row < m_pSources->rowCount(); ++row) {
        const QModelIndex index = m_pSources->index(row, 0);
        // One pass: a creature's name holding "%2" stays as it is.
        lines << QStringLiteral("  %1 %2 (%3%)")
                     .arg(index.data(DS::SourceNameRole).toString(), index.data(DS::DamageValueStringRole).toString(),
                          index.data(DS::PercentageFromTotalStringRole).toString());
    }
    if (m_pSources->rowCount() == 0)
        lines << qtTrId("damageinput_nodata");
    // The breakdown has rows only while a source is picked, so m_DetailedSource is a usable
    // heading here.
    if (m_pTypesFromSource->rowCount() > 0) {
        lines << m_DetailedSource;
        typeRows(*m_pTypesFromSource);
    }
    return lines.join(QLatin1Char('\n'));
}

void TDamageInputWidgetController::saveWidgetOptions()
{
    if (!m_pGameSession || !m_pSidebarOptions)
        return;
    config::TWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    m_pSidebarOptions->setDamageInputAnalyserWidgetOptions(options);
}

// Runs on the options' change signal and once directly from setGameSession; it applies the height
// and state that saveWidgetOptions stores.
void TDamageInputWidgetController::onWidgetOptionsChanged()
{
    if (!m_pGameSession || !m_pSidebarOptions)
        return;
    const config::TWidgetOptions& options = m_pSidebarOptions->getDamageInputAnalyserWidgetOptions();
    setMaximizedWithInitialContentHeight(options.contentHeight, options.contentMaximized);
}

} // namespace orvan::gamewindow
