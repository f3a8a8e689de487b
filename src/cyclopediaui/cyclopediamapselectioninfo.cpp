/*
 * Turns plain records about a selected map area, sub-area or passage into QObjects that QML can
 * bind to. A setter stores its record, builds child objects for the creatures where the record has
 * them, and then emits the change signal that makes bindings read the getters again. Replaced
 * child objects are released only after that signal. Donation figures are computed on demand from
 * the stored record.
 */
#include "cyclopediaui/cyclopediamapselectioninfo.h"

#include <QLocale>

#include <algorithm>

namespace orvan::gamewindow {

using ESelection = qmlcomponents::TOrvanEnumsQmlType::ECyclopediaMapSelectionType;

namespace {

// The fixed English locale groups digits the same way on every system: 1234567 becomes
// "1,234,567".
QString groupedNumber(std::uint64_t value)
{
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(value));
}

} // namespace

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(const TCyclopediaCreatureEntry& entry, QObject* pParent)
    : QObject(pParent)
    , m_Entry(entry)
{
}

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(const TCyclopediaCreatureOccurrences& record,
                                                                       QObject* pParent)
    : QObject(pParent)
    , m_SubAreaId(record.subAreaId)
    , m_SubAreaName(record.subAreaName)
{
    for (const auto& [occurrence, entries] : record.creatures) {
        // The key indexes m_Lists, which has three slots, so a key of 3 or more is dropped instead
        // of writing past the array.
        if (occurrence > 2)
            continue;
        for (const TCyclopediaCreatureEntry& entry : entries)
            m_Lists[occurrence].append(new TCyclopediaCreatureInfo(entry, this));
    }
}

ESelection TCyclopediaMapSelectionInfoArea::selectionType() const
{
    return ESelection::SelectionTypeArea;
}

void TCyclopediaMapSelectionInfoArea::setAreaRecord(const TCyclopediaMapAreaRecord& record)
{
    m_Area = record;
    emit infoChanged();
}

QString TCyclopediaMapSelectionInfoArea::areaDonationString() const
{
    return groupedNumber(m_Area.donatedAmount);
}

QString TCyclopediaMapSelectionInfoArea::areaDonationThreshold() const
{
    return groupedNumber(m_Area.donationThreshold);
}

double TCyclopediaMapSelectionInfoArea::percentUnlockedImprovedRespawn() const
{
    // With no threshold there is nothing to divide by, and the progress counts as none.
    if (m_Area.donationThreshold == 0)
        return 0.0;
    // 250 of 1000 gives 0.25; 1500 of 1000 is capped at 1.0.
    return std::min(1.0, static_cast<double>(m_Area.donatedAmount) / static_cast<double>(m_Area.donationThreshold));
}

ESelection TCyclopediaMapSelectionInfoSubArea::selectionType() const
{
    return ESelection::SelectionTypeSubArea;
}

void TCyclopediaMapSelectionInfoSubArea::setSubAreaRecord(const TCyclopediaMapSubAreaRecord& record)
{
    m_SubArea = record;
    setAreaRecord(record.area);
    TCyclopediaCreatureOccurrencesInfo* pPrevious = m_pOccurrences;
    m_pOccurrences = new TCyclopediaCreatureOccurrencesInfo(record.occurrences, this);
    emit subAreaInfoChanged();
    // Bindings may still hold the old object while the signal runs, so it goes away later, from
    // the event loop.
    if (pPrevious)
        pPrevious->deleteLater();
}

ESelection TCyclopediaMapSelectionInfoPassage::selectionType() const
{
    return ESelection::SelectionTypePassage;
}

void TCyclopediaMapSelectionInfoPassage::setPassageRecord(const TCyclopediaMapPassageRecord& record)
{
    m_Passage = record;
    // Keeps the old objects reachable until infoChanged has handed QML the new list.
    const QList<QObject*> previous = m_Occurrences;
    m_Occurrences.clear();
    for (const auto& entry : record.occurrences)
        m_Occurrences.append(new TCyclopediaCreatureOccurrencesInfo(entry.second, this));
    emit infoChanged();
    for (QObject* pObject : previous)
        pObject->deleteLater();
}

} // namespace orvan::gamewindow
