/*
 * Keeps the values of an outfit for QML and emits outfitChanged when a setter really changes one.
 * All five properties share that signal, so one emission makes QML read every bound property
 * again.
 */
#include "gamewindowbase/outfitqmlmodel.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

TOutfitQmlModel::TOutfitQmlModel(QObject* pParent)
    : QObject(pParent)
{
    // The colours are a member and not a heap object of their own, so the QML garbage collector
    // must not delete them.
    QQmlEngine::setObjectOwnership(&m_Colors, QQmlEngine::CppOwnership);
}

void TOutfitQmlModel::setOutfitID(unsigned outfitID)
{
    if (outfitID == m_OutfitID)
        return;
    m_OutfitID = static_cast<std::uint16_t>(outfitID);
    emit outfitChanged();
}

void TOutfitQmlModel::setColors(qmlcomponents::TOutfitColorQmlType* pColors)
{
    if (!pColors || pColors->isEqual(m_Colors))
        return;
    m_Colors.copyFrom(pColors);
    emit outfitChanged();
}

void TOutfitQmlModel::setFirstAddOn(bool addOn)
{
    if (addOn == m_FirstAddOn)
        return;
    m_FirstAddOn = addOn;
    emit outfitChanged();
}

void TOutfitQmlModel::setSecondAddOn(bool addOn)
{
    if (addOn == m_SecondAddOn)
        return;
    m_SecondAddOn = addOn;
    emit outfitChanged();
}

void TOutfitQmlModel::setIsObjectOutfit(bool isObjectOutfit)
{
    if (isObjectOutfit == m_IsObjectOutfit)
        return;
    m_IsObjectOutfit = isObjectOutfit;
    emit outfitChanged();
}

void TOutfitQmlModel::assignFrom(TOutfitQmlModel& other)
{
    // Unequal values are taken over one after the other: if id and colours differ, two signals go
    // out, and a listener to the first sees the new id with the old colours.
    setOutfitID(other.outfitID());
    setColors(other.colors());
    setFirstAddOn(other.firstAddOn());
    setSecondAddOn(other.secondAddOn());
    setIsObjectOutfit(other.isObjectOutfit());
}

} // namespace orvan::gamewindow
