/*
 * Turns the player's gems into images, texts and flags for QML and decides which of them pass the
 * atelier's filters. The list model computes each value on request from a gem and the context that
 * setContext last stored: the edited wheel, the server's sockets and the gem object types. The
 * filter proxy sits on that list model and reads the gems directly instead of through roles, using
 * the vocation of the same context for the mod texts it searches. A change of context therefore
 * alters what rows show and which ones match, although no gem has changed.
 */
#include "skillwheelui/gemmodels.h"

#include "qmlservices/imageproviders.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/perktexts.h"

#include <algorithm>

namespace orvan::skillwheel {
namespace {

namespace sw = ::skillwheel;

// Gives QML a whole row in one map keyed by role name, with one data() call per role. An invalid
// index gives an empty map.
QVariantMap rowDataOf(const QAbstractItemModel& model, const QModelIndex& index)
{
    QVariantMap row;
    if (!index.isValid())
        return row;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (auto it = roles.begin(); it != roles.end(); ++it)
        row.insert(QString::fromUtf8(it.value()), model.data(index, it.key()));
    return row;
}

QString basicModEffects(int mod, int vocation)
{
    // An id outside 0 to basicModCount - 1 gets the placeholder text, so getBasicModEffects is
    // asked only about ids in its range.
    if (mod < 0 || mod >= sw::basicModCount)
        return qtTrId("dummy_unknown");
    return bonusEffectsText(sw::getBasicModEffects(mod), vocation);
}

QString supremeModEffect(int mod)
{
    const QString description = supremeModDescription(mod);
    // The result has one part or two: the description alone, or the name, a line break and the
    // description. The filter replaces such line breaks before it searches across texts.
    if (!supremeModHasNameLine(mod))
        return description;
    return supremeModName(mod, false, false) + QLatin1Char('\n') + description;
}

} // namespace

int gemModCount(const TInventoryGem& gem)
{
    // A supreme mod counts only together with a second basic mod; a gem with a supreme mod alone
    // gives 1. The tests ask whether a mod is present, so a mod with id 0 counts too.
    if (gem.secondBasicMod && gem.supremeMod)
        return 3;
    return gem.secondBasicMod ? 2 : 1;
}

// The gem is taken by value, so the socket keeps its own copy and does not change with the
// inventory.
TQmlSocketedGem::TQmlSocketedGem(int domain, int vesselLevel, int vocation, std::optional<TInventoryGem> gem,
                                 QObject* parent)
    : QObject(parent)
    , m_Domain(domain)
    , m_VesselLevel(vesselLevel)
    , m_Vocation(vocation)
    , m_Gem(std::move(gem))
{
}

QUrl TQmlSocketedGem::gemImageSource() const
{
    if (!m_Gem)
        return {};
    return QUrl(shared::skillWheelGemVariantIconImageUrl(sw::gems::gemQuality(*m_Gem), m_Gem->domain, m_Vocation));
}

QUrl TQmlSocketedGem::socketBezelSource() const
{
    // Without a vessel there is no bezel. Level 0 must not reach the formula below: domain 1 at
    // level 0 would give 3, the index of domain 0 at level 3.
    if (m_VesselLevel == 0)
        return {};
    // For domains 0 to 3 and levels 1 to 3 this gives 1 to 12, and the second set follows at 13 to
    // 24. Domain 2 at level 3 gives 9 when its gem has three mods, and 21 when the socket is empty
    // or the mod count is not exactly the level.
    int index = m_Domain * 3 + m_VesselLevel;
    if (!(m_Gem && gemModCount(*m_Gem) == m_VesselLevel))
        index += 12;
    return QUrl(QStringLiteral("image://%1/%2").arg(QStringLiteral("icons-skillwheel-sockets")).arg(index));
}

// These names are what QML delegates use and also the keys of the maps from rowData. A new role
// needs an entry here, in ERole and in getItemData.
QHash<int, QByteArray> TInventoryGemListModel::roleNames() const
{
    return {{GemImageSourceRole, "gemImageSource"},
            {DomainAffinitySourceRole, "domainAffinitySource"},
            {GemNameRole, "gemName"},
            {Mod1ImageSourceRole, "mod1ImageSource"},
            {Mod1EffectStringRole, "mod1EffectString"},
            {Mod1ActiveRole, "mod1Active"},
            {Mod2ImageSourceRole, "mod2ImageSource"},
            {Mod2EffectStringRole, "mod2EffectString"},
            {Mod2ActiveRole, "mod2Active"},
            {Mod3ImageSourceRole, "mod3ImageSource"},
            {Mod3EffectStringRole, "mod3EffectString"},
            {Mod3ActiveRole, "mod3Active"},
            {IsSocketedRole, "isSocketed"},
            {GemIdRole, "gemId"},
            {CanBeDestroyedRole, "canBeDestroyed"},
            {IsLastOfDomainAffinityRole, "isLastOfDomainAffinity"},
            {IsLockedRole, "isLocked"}};
}

QVariant TInventoryGemListModel::getItemData(const TInventoryGem& gem, int role) const
{
    // The domain is checked because it indexes the vessel levels. Without a wheel, or with a
    // domain out of range, the level is 0 and all three mods count as inactive.
    const int vesselLevel =
        m_Wheel && gem.domain >= 0 && gem.domain < sw::domainCount ? sw::getVesselLevels(*m_Wheel)[gem.domain] : 0;
    switch (role) {
    case GemImageSourceRole:
        return QUrl(shared::skillWheelGemVariantIconImageUrl(sw::gems::gemQuality(gem), gem.domain, vocation()));
    case DomainAffinitySourceRole:
        return QUrl(
            QStringLiteral("image://%1/%2").arg(QStringLiteral("icons-skillwheel-gem-domainaffinity")).arg(gem.domain));
    case GemNameRole:
        return gamewindow::gemTypeName(m_GemTypes, sw::gems::gemQuality(gem), vocation());
    case Mod1ImageSourceRole:
        return QUrl(shared::skillWheelGemBasicModIconImageUrl(gem.basicMod));
    case Mod1EffectStringRole:
        return basicModEffects(gem.basicMod, vocation());
    // Mod n is active from vessel level n on: at level 2 the first two flags are true and the
    // third is false. The flags look at the vessel alone, not at whether the gem has that mod.
    case Mod1ActiveRole:
        return vesselLevel >= 1;
    case Mod2ImageSourceRole:
        return gem.secondBasicMod ? QUrl(shared::skillWheelGemBasicModIconImageUrl(*gem.secondBasicMod)) : QUrl();
    case Mod2EffectStringRole:
        return gem.secondBasicMod ? basicModEffects(*gem.secondBasicMod, vocation()) : QString();
    case Mod2ActiveRole:
        return vesselLevel >= 2;
    case Mod3ImageSourceRole:
        return gem.supremeMod ? QUrl(shared::skillWheelGemSupremeModIconImageUrl(*gem.supremeMod)) : QUrl();
    case Mod3EffectStringRole:
        return gem.supremeMod ? supremeModEffect(*gem.supremeMod) : QString();
    case Mod3ActiveRole:
        return vesselLevel >= 3;
    case IsSocketedRole:
        // Only the socket of the gem's own domain is compared, and an empty socket equals no gem
        // id, not even 0.
        return m_Wheel && gem.domain >= 0 && gem.domain < sw::domainCount &&
               sw::getSocketedGemId(m_Wheel->gems, gem.domain) == std::optional<int>(gem.id);
    case GemIdRole:
        return static_cast<int>(gem.id);
    // This asks the server's sockets, while the socketed flag asks the edited wheel. A gem taken
    // out only in the edited wheel shows as not socketed and still cannot be destroyed.
    case CanBeDestroyedRole:
        return !sw::isGemSocketed(m_ServerSockets, gem.id);
    case IsLastOfDomainAffinityRole:
        // Counts over all gems, including those a filter hides. The gem counts itself, so 1 means
        // it is the last of its domain and 2 means it is not.
        return std::count_if(m_Items.begin(), m_Items.end(),
                             [&](const TInventoryGem& other) { return other.domain == gem.domain; }) < 2;
    case IsLockedRole:
        return gem.locked;
    default:
        return {};
    }
}

// Replaces only the parts that differ and signals at most once, so setting an equal context again
// causes no repaint.
void TInventoryGemListModel::setContext(const sw::TSkillWheel& wheel, const sw::TGemSockets& serverSockets,
                                        const std::vector<TGemObjectType>& gemTypes)
{
    bool changed = false;
    if (!m_Wheel || *m_Wheel != wheel) {
        m_Wheel = wheel;
        changed = true;
    }
    if (m_ServerSockets != serverSockets) {
        m_ServerSockets = serverSockets;
        changed = true;
    }
    // The sizes are compared first, which keeps the index within both vectors. The comparison goes
    // by position, so the same types in another order count as a change.
    bool typesDiffer = m_GemTypes.size() != gemTypes.size();
    for (std::size_t i = 0; !typesDiffer && i < gemTypes.size(); ++i)
        typesDiffer = m_GemTypes[i].typeId != gemTypes[i].typeId || m_GemTypes[i].quality != gemTypes[i].quality ||
                      m_GemTypes[i].vocation != gemTypes[i].vocation;
    if (typesDiffer) {
        m_GemTypes = gemTypes;
        changed = true;
    }
    // An empty role list means that all roles may have changed. With no rows the last index would
    // be row -1, hence the check.
    if (changed && rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {});
}

QVariantMap TInventoryGemListModel::rowData(const QModelIndex& Index) const
{
    return rowDataOf(*this, Index);
}

QStringList gemModTexts(const TInventoryGem& gem, int vocation)
{
    QStringList texts;
    texts << basicModEffects(gem.basicMod, vocation);
    if (gem.secondBasicMod)
        texts << basicModEffects(*gem.secondBasicMod, vocation);
    // Name and description go in as separate texts, and an empty name is left out so that the list
    // has no blank entry.
    if (gem.supremeMod) {
        const QString name = supremeModName(*gem.supremeMod, false, false);
        if (!name.isEmpty())
            texts << name;
        texts << supremeModDescription(*gem.supremeMod);
    }
    return texts;
}

TInventoryGemSortFilterProxyModel::TInventoryGemSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    emit filterChanged();
    invalidateFilter();
}

void TInventoryGemSortFilterProxyModel::setFilterModName(const QString& text)
{
    // Setting the same text again must not filter anew or signal. The new value is stored before
    // invalidateFilter, because that call tests the rows against the members.
    if (text == m_FilterModName)
        return;
    m_FilterModName = text;
    emit filterChanged();
    invalidateFilter();
}

// -1 switches this filter off; another value has to equal the gem's domain.
void TInventoryGemSortFilterProxyModel::setFilterDomainAffinity(int domain)
{
    if (domain == m_FilterDomainAffinity)
        return;
    m_FilterDomainAffinity = domain;
    emit filterChanged();
    invalidateFilter();
}

void TInventoryGemSortFilterProxyModel::setFilterGemQuality(int quality)
{
    if (quality == m_FilterGemQuality)
        return;
    m_FilterGemQuality = quality;
    emit filterChanged();
    invalidateFilter();
}

void TInventoryGemSortFilterProxyModel::setShowLockedOnly(bool lockedOnly)
{
    if (lockedOnly == m_bShowLockedOnly)
        return;
    m_bShowLockedOnly = lockedOnly;
    emit filterChanged();
    invalidateFilter();
}

// All four members are set before the rows are tested, so no row is judged by a mix of old and new
// filters. Unlike the setters, this signals even when nothing was set.
void TInventoryGemSortFilterProxyModel::resetFilters()
{
    m_FilterModName.clear();
    m_FilterDomainAffinity = -1;
    m_FilterGemQuality = -1;
    m_bShowLockedOnly = false;
    emit filterChanged();
    invalidateFilter();
}

QVariantMap TInventoryGemSortFilterProxyModel::rowData(const QModelIndex& Index) const
{
    return rowDataOf(*this, Index);
}

// Searches only the rows that pass the filters, so a hidden gem gives an invalid index. The
// parameter has 8 bits: a caller's 257 arrives as 1.
QModelIndex TInventoryGemSortFilterProxyModel::indexOfGem(std::uint8_t gemId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex candidate = index(row, 0);
        if (data(candidate, TInventoryGemListModel::GemIdRole).toInt() == gemId)
            return candidate;
    }
    return {};
}

bool TInventoryGemSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    const auto* pSource = qobject_cast<const TInventoryGemListModel*>(sourceModel());
    // A row beyond the items would be a model out of step: rejected.
    if (!pSource || sourceRow < 0 || sourceRow >= static_cast<int>(pSource->getItems().size()))
        return false;
    const TInventoryGem& gem = pSource->getItems()[static_cast<std::size_t>(sourceRow)];
    if (!m_FilterModName.isEmpty()) {
        const QStringList texts = gemModTexts(gem, pSource->vocation());
        // Joining lets a search run across two texts: "ab cd" matches when one text ends in "ab"
        // and the next begins with "cd". The loop over single texts still finds a search text that
        // itself holds a line break.
        QString joined = texts.join(QLatin1Char(' '));
        joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
        bool found = joined.contains(m_FilterModName, Qt::CaseInsensitive);
        for (const QString& text : texts)
            found = found || text.contains(m_FilterModName, Qt::CaseInsensitive);
        if (!found)
            return false;
    }
    // The filters add up: a gem has to pass each one that is set.
    if (m_FilterDomainAffinity != -1 && m_FilterDomainAffinity != gem.domain)
        return false;
    if (m_FilterGemQuality != -1 && m_FilterGemQuality != sw::gems::gemQuality(gem))
        return false;
    return !(m_bShowLockedOnly && !gem.locked);
}

} // namespace orvan::skillwheel
