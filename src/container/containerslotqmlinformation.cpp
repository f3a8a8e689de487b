/*
 * Keeps the record of one slot and answers property reads from it, finding object details such as
 * count or tier by testing the object's runtime class on each read. A new record arrives through
 * setSlotData, which compares it with the old one and signals the differences. Between records,
 * updateTimedText and setShowTimeInDetail rewrite the stored text in place. The free functions
 * build the tooltip text of managed containers.
 */
#include "container/containerslotqmlinformation.h"

#include "container/marketcategoryname.h"
#include "instances/objectappearanceinstances.h"

#include <QStringList>

#include <algorithm>

namespace orvan::container {

namespace {

// The set iterates in the order of the enum values, so the names are sorted only after they have
// been looked up.
QString categoryLines(const TObjectCategories& categories)
{
    QStringList names;
    for (const auto category : categories)
        names << market::marketCategoryName(static_cast<int>(category));
    // Case-sensitive text order.
    std::sort(names.begin(), names.end());
    return names.join(QStringLiteral("<br>"));
}

} // namespace

// Objects are compared by address: two instances with equal content differ, and one instance
// altered in place still equals itself.
bool TContainerSlotData::operator==(const TContainerSlotData& other) const
{
    return m_SlotId == other.m_SlotId && m_pObject == other.m_pObject && m_Text == other.m_Text &&
           m_AcceptsDrop == other.m_AcceptsDrop && m_Occupied == other.m_Occupied &&
           m_IsUpdatable == other.m_IsUpdatable && m_TutorialMarkerId == other.m_TutorialMarkerId &&
           m_ManagedContainerTooltip == other.m_ManagedContainerTooltip;
}

// The obtain set is the first parameter although the loot list is printed first. Both have the
// same type, so swapped arguments would compile unnoticed.
QString createManagedContainerTooltip(const TObjectCategories& obtainCategories,
                                      const TObjectCategories& lootCategories)
{
    QString tooltip;
    if (!lootCategories.empty())
        tooltip += qtTrId("loot_categories_tooltip_caption") + categoryLines(lootCategories);
    // The gap needs both lists; with loot categories alone the text ends after the last loot name.
    if (!lootCategories.empty() && !obtainCategories.empty())
        tooltip += QStringLiteral("<br><br>");
    if (!obtainCategories.empty())
        tooltip += qtTrId("obtain_categories_tooltip_caption") + categoryLines(obtainCategories);
    return tooltip;
}

QString managedContainerTooltipOf(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    // A cast of a null pointer yields null, so an empty slot takes the same way out as an object
    // that is no container.
    const auto* pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(pObject.get());
    if (!pContainer || (pContainer->lootCategories().empty() && pContainer->obtainCategories().empty()))
        return {};
    return createManagedContainerTooltip(pContainer->obtainCategories(), pContainer->lootCategories());
}

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QString backgroundImage, QObject* pParent)
    : QObject(pParent)
    , m_BackgroundImage(std::move(backgroundImage))
{
}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

uint TContainerSlotQmlInformation::objectID() const
{
    return m_Data.m_pObject ? m_Data.m_pObject->typeId() : 0;
}

uint TContainerSlotQmlInformation::objectCount() const
{
    // Anything that is not a stack counts as 1, and so does an empty slot; objectID tells the two
    // apart by returning 0.
    const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(m_Data.m_pObject.get());
    return pStack ? pStack->count() : 1;
}

uint TContainerSlotQmlInformation::upgradeTier() const
{
    const auto* pTiered =
        dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(m_Data.m_pObject.get());
    return pTiered ? pTiered->tier() : 0;
}

TContainerSlotQmlInformation::TQmlInfo::ELiquidType TContainerSlotQmlInformation::liquidType() const
{
    const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(m_Data.m_pObject.get());
    // The cast carries the number over unchanged, so both liquid enums must agree in their values.
    // The same holds for hookDirection.
    return pLiquid ? static_cast<TQmlInfo::ELiquidType>(pLiquid->liquidType()) : TQmlInfo::EMPTY;
}

TContainerSlotQmlInformation::TQmlInfo::EHookDirection TContainerSlotQmlInformation::hookDirection() const
{
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(m_Data.m_pObject.get());
    return pHangable ? static_cast<TQmlInfo::EHookDirection>(pHangable->hookDirection()) : TQmlInfo::NONE;
}

uint TContainerSlotQmlInformation::decoItemObjectID() const
{
    const auto* pKit = dynamic_cast<const appearances::TDecoItemKitAppearanceInstance*>(m_Data.m_pObject.get());
    return pKit ? pKit->decorationObjectID() : 0;
}

void TContainerSlotQmlInformation::setSlotData(const TContainerSlotData& data)
{
    // The old record is kept aside and the new one stored whole before the first signal, so a
    // listener reading several properties sees them all from the new record.
    const TContainerSlotData old = m_Data;
    m_Data = data;
    if (old.m_Text != data.m_Text)
        emit textChanged();
    if (old.m_SlotId != data.m_SlotId)
        emit slotIDChanged();
    // One signal serves all the properties derived from the object. It follows the address, so a
    // new instance of the same type is signalled too.
    if (old.m_pObject != data.m_pObject)
        emit appearanceChanged();
    if (old.m_AcceptsDrop != data.m_AcceptsDrop)
        emit acceptsDropChanged();
    if (old.m_IsUpdatable != data.m_IsUpdatable)
        emit isUpdatableChanged();
    if (old.m_TutorialMarkerId != data.m_TutorialMarkerId)
        emit tutorialMarkerIDChanged();
    if (old.m_ManagedContainerTooltip != data.m_ManagedContainerTooltip)
        emit managedContainerTooltipChanged();
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString& backgroundImage)
{
    if (backgroundImage == m_BackgroundImage)
        return;
    m_BackgroundImage = backgroundImage;
    emit backgroundImageChanged();
}

void TContainerSlotQmlInformation::updateTimedText(std::int64_t time)
{
    // updateAnimation stands before the m_TimedText test, so the object's animation is advanced
    // even in slots whose text does not count down.
    if (!m_Data.m_pObject || !m_Data.m_pObject->updateAnimation(time) || !m_TimedText)
        return;
    const auto* pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(m_Data.m_pObject.get());
    if (!pExpire)
        return;
    m_Data.m_Text = pExpire->remainingTimeText(m_ShowTimeInDetail);
    emit textChanged();
}

void TContainerSlotQmlInformation::setShowTimeInDetail(bool detail)
{
    if (detail == m_ShowTimeInDetail)
        return;
    m_ShowTimeInDetail = detail;
    // The wear-out text takes precedence over the expiry text. For other objects the text stays as
    // it is, though textChanged is still emitted.
    if (const auto* pWearout =
            dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(m_Data.m_pObject.get()))
        m_Data.m_Text = pWearout->countText(detail);
    else if (const auto* pExpire =
                 dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(m_Data.m_pObject.get()))
        m_Data.m_Text = pExpire->remainingTimeText(detail);
    emit textChanged();
}

} // namespace orvan::container
