/*
 * Turns gold sums, counts and object instances into values that QML can bind to. Slot objects may
 * change while they are shown, so their setters go through assign and signal only a real change.
 * The other objects have no change signals. Gold sums are given twice, as an int capped at its
 * largest value and as text with the full grouped number. Liquid type and hook direction are read
 * through readOr, which puts a neutral value in place of a missing instance or a failed look-up.
 */
#include "imbuingui/imbuingqmlobjects.h"

#include "instances/objectappearanceinstances.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <algorithm>
#include <limits>

namespace orvan::imbuing {
namespace {

using TInfoQmlType = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The formatter takes a signed number, so the cast keeps the value only up to 2^63 - 1; anything
// larger would show as negative.
QString grouped(std::uint64_t number)
{
    return ::shared::formatInt64WithDigitGrouping(static_cast<qint64>(number));
}

// Gold sums beyond what an int property holds show the largest int.
int toIntSaturated(std::uint64_t value)
{
    // The cap comes before the narrowing: 3,000,000,000 gives 2,147,483,647, where a bare cast
    // would give -1,294,967,296. The template argument is spelled out because std::min needs both
    // operands to be of one type.
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}

// Runs read only on an instance that exists, so the callbacks need no null check of their own. The
// fallback fixes the return type, and it is also the result when read throws a std::exception;
// other exception types pass through.
template <class TValue, class TRead>
TValue readOr(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pInstance, TValue fallback, TRead read)
{
    if (!pInstance)
        return fallback;
    try {
        return read(pInstance);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Tells the caller whether the value really changed. Setters emit only then, which spares the page
// needless updates and ends loops in which a binding writes back the value it has just read.
template <class T>
bool assign(T& member, const T& value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

void TQmlImbuementSlots::setSlotId(uint slotId)
{
    if (assign(m_SlotId, slotId))
        emit changed();
}

void TQmlImbuementSlots::setIsActiveInUi(bool active)
{
    if (assign(m_bActiveInUi, active))
        emit changed();
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool available)
{
    if (assign(m_bAvailable, available))
        emit changed();
}

void TQmlImbuementSlots::setImageSource(const QString& source)
{
    if (assign(m_ImageSource, source))
        emit changed();
}

TQmlAstralSource::TQmlAstralSource(QString name, std::uint32_t requiredCount, std::uint32_t availableCount,
                                   std::shared_ptr<appearances::TObjectAppearanceInstance> pInstance)
    : m_Name(std::move(name))
    , m_RequiredCount(requiredCount)
    , m_AvailableCount(availableCount)
    , m_pInstance(std::move(pInstance))
{
}

TQmlAstralSource::~TQmlAstralSource() = default;

uint TQmlAstralSource::objectID() const
{
    return m_pInstance ? m_pInstance->typeId() : 0;
}

uint TQmlAstralSource::objectCount() const
{
    // A dynamic_cast of a null pointer gives null, so a missing instance and one that carries no
    // count both end up as 1.
    const auto* pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(m_pInstance.get());
    return pCumulative ? pCumulative->count() : 1;
}

TInfoQmlType::ELiquidType TQmlAstralSource::liquidType() const
{
    return readOr(m_pInstance, TInfoQmlType::EMPTY, [](const auto& p) { return TInfoQmlType::getQmlLiquidType(p); });
}

TInfoQmlType::EHookDirection TQmlAstralSource::hookDirection() const
{
    return readOr(m_pInstance, TInfoQmlType::NONE, [](const auto& p) { return TInfoQmlType::getQmlHookDirection(p); });
}

QString TQmlAstralSource::resourceString() const
{
    // A material with no required count gets no text at all, rather than one that ends in 0.
    if (m_RequiredCount == 0)
        return {};
    // The owned count is shortened and the required one is written in full. Passing both to one
    // arg call fills the places in a single pass, so inserted text is not searched for place
    // markers.
    return qtTrId("imbuing_resource_count")
        .arg(orvan::shared::formatCountShort(m_AvailableCount), QString::number(m_RequiredCount));
}

TQmlImbuementData::TQmlImbuementData(TImbuementInfo imbuement, QList<QObject*> astralSources, bool enough,
                                     bool placeholder)
    : m_Imbuement(std::move(imbuement))
    , m_AstralSources(std::move(astralSources))
    , m_bEnough(enough)
    , m_bPlaceholder(placeholder)
{
}

TQmlImbuementData::~TQmlImbuementData()
{
    // The list must hold heap objects that nobody else deletes; otherwise they would be freed
    // twice.
    qDeleteAll(m_AstralSources);
}

QString TQmlImbuementData::successRateString() const
{
    // The rate is a fraction: 0.15 becomes "15%". Format 'f' with 0 decimals rounds to whole
    // percents and keeps 100 from being written with an exponent.
    return QStringLiteral("%1%").arg(QString::number(m_Imbuement.successRate * 100.0, 'f', 0));
}

int TQmlImbuementData::goldCost() const
{
    return toIntSaturated(m_Imbuement.goldCost);
}

QString TQmlImbuementData::goldCostString() const
{
    return grouped(m_Imbuement.goldCost);
}

int TQmlImbuementData::protectionGoldCost() const
{
    return toIntSaturated(m_Imbuement.protectionGoldCost);
}

QString TQmlImbuementData::protectionGoldCostString() const
{
    return grouped(m_Imbuement.protectionGoldCost);
}

int TQmlImbuementData::goldPlusProtectionGoldCost() const
{
    // Widened before adding, so the sum cannot wrap at 32 bits: 2,000,000,000 + 500,000,000 makes
    // 2,500,000,000, and only then is it capped to 2,147,483,647.
    return toIntSaturated(std::uint64_t(m_Imbuement.goldCost) + m_Imbuement.protectionGoldCost);
}

QString TQmlImbuementData::goldPlusProtectionGoldCostString() const
{
    return grouped(std::uint64_t(m_Imbuement.goldCost) + m_Imbuement.protectionGoldCost);
}

TQmlExistingImbuement::TQmlExistingImbuement(std::uint32_t clearingGoldCost)
    : m_ClearingGoldCost(clearingGoldCost)
{
}

TQmlExistingImbuement::~TQmlExistingImbuement() = default;

int TQmlExistingImbuement::clearingGoldCost() const
{
    return toIntSaturated(m_ClearingGoldCost);
}

QString TQmlExistingImbuement::clearingGoldCostString() const
{
    return grouped(m_ClearingGoldCost);
}

double remainingFraction(std::uint64_t remainingSeconds, std::uint64_t durationSeconds)
{
    // Without this, 0 of 0 seconds would be NaN, which no progress display can use.
    if (durationSeconds == 0)
        return 0.0;
    // Both sides are converted first, since integer division would drop the fraction: 1800 of 7200
    // seconds is 0.25, not 0.
    return static_cast<double>(remainingSeconds) / static_cast<double>(durationSeconds);
}

} // namespace orvan::imbuing
