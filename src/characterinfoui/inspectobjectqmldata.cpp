/*
 * Presents an inspected object to QML: its texts, its slot picture and the properties of its
 * appearance, plus the list of entries for a paper doll. The texts are built at construction,
 * while the appearance getters test the held instance's actual class at each call. An instance of
 * another class, or none, gives a neutral value instead of an error. paperDollEntries arranges a
 * set of records into fixed cells and makes one object for each, filled or empty.
 */
#include "characterinfoui/inspectobjectqmldata.h"

#include "chat/chatcolors.h"
#include "instances/objectappearanceinstances.h"
#include "instances/outfitappearanceinstance.h"
#include "qmlservices/imageproviders.h"

#include <QUrl>

namespace orvan::gamewindow {

namespace {

// Null when the pointer is empty or the instance is of another class, so one test in the caller
// covers both cases. The result is borrowed from the shared pointer.
template <class TInstance>
const TInstance* inspectedInstanceAs(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return dynamic_cast<const TInstance*>(pInstance.get());
}

const appearances::TCustomizableOutfitAppearanceInstance*
inspectedOutfit(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return inspectedInstanceAs<appearances::TCustomizableOutfitAppearanceInstance>(pInstance);
}

// The body part is passed as a pointer to a member, so the four colour getters share this one
// lookup. Without a customizable outfit the colour is invalid, which QColor() stands for.
QColor inspectedOutfitColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
                            std::uint8_t appearances::TOutfitConfiguration::*part)
{
    const auto* pOutfit = inspectedOutfit(pInstance);
    return pOutfit ? chat::outfitColorFromIndex(pOutfit->outfitConfiguration().*part) : QColor();
}

} // namespace

// --- The value object ---

TInspectObjectQMLData::TInspectObjectQMLData(std::int32_t inventorySlot, QObject* pParent)
    : QObject(pParent)
    , m_Information(informationTable({}))
    , m_InventorySlot(inventorySlot)
{
}

TInspectObjectQMLData::TInspectObjectQMLData(const game::TInspectObjectData& data, QObject* pParent)
    : QObject(pParent)
    , m_Name(data.m_Name)
    , m_Information(informationTable(data.m_Details))
    , m_pAppearance(data.m_pAppearanceInstance)
    , m_TextOnSprite(data.m_CountText)
    , m_InventorySlot(data.m_InventoryPosition)
    , m_ClipboardText(clipboardText(data.m_Name, data.m_Details))
{
    for (const std::uint32_t id : data.m_NumberList)
        m_ImbuementIcons << QStringLiteral("image://%1/%2").arg(QStringLiteral("imbuement-icons")).arg(id);
}

TInspectObjectQMLData::~TInspectObjectQMLData() = default;

QString TInspectObjectQMLData::informationTable(const std::vector<std::pair<QString, QString>>& details)
{
    QString table = QStringLiteral("<table width=\"100%\">");
    bool first = true;
    for (const auto& [label, value] : details) {
        // Label and value are escaped, so a "<" in them shows as text and cannot break the table.
        // All four values go into one arg call, which leaves a "%1" inside a value untouched. Only
        // the first row has no padding above it.
        table +=
            QStringLiteral("<tr>  <td width=\"150\" style=\"text-align:right; padding-right:%3px; "
                           "padding-top:%4px\">%1:</td>  <td style=\"padding-top:%4px\">%2</td></tr>")
                .arg(label.toHtmlEscaped(), value.toHtmlEscaped(), QString::number(5), QString::number(first ? 0 : 5));
        first = false;
    }
    return table + QStringLiteral("</table>");
}

QString TInspectObjectQMLData::clipboardText(const QString& name,
                                             const std::vector<std::pair<QString, QString>>& details)
{
    // Plain text, so nothing is escaped here, unlike in the table. A detail "Weight" with "35"
    // becomes the line "Weight: 35".
    QString text = qtTrId("inspect_inspecting").arg(name) + QLatin1Char('\n');
    for (const auto& [label, value] : details)
        text += QStringLiteral("%1: %2\n").arg(label, value);
    return text;
}

QString TInspectObjectQMLData::backgroundImageUrl() const
{
    return orvan::shared::inventorySlotImageUrl(m_InventorySlot);
}

uint TInspectObjectQMLData::appearanceID() const
{
    // An empty slot has no appearance and reports 0.
    return m_pAppearance ? m_pAppearance->appearanceType().id() : 0;
}

uint TInspectObjectQMLData::objectCount() const
{
    const auto* pCumulative = inspectedInstanceAs<appearances::TCumulativeObjectAppearanceInstance>(m_pAppearance);
    // Anything that is not cumulative counts as one, and so does an empty slot.
    return pCumulative ? pCumulative->count() : 1;
}

uint TInspectObjectQMLData::objectUpgradeTier() const
{
    const auto* pUpgradeable = inspectedInstanceAs<appearances::TUpgradeableObjectAppearanceInstance>(m_pAppearance);
    return pUpgradeable ? pUpgradeable->tier() : 0;
}

uint TInspectObjectQMLData::decoItemObjectID() const
{
    const auto* pKit = inspectedInstanceAs<appearances::TDecoItemKitAppearanceInstance>(m_pAppearance);
    return pKit ? pKit->decorationObjectID() : 0;
}

int TInspectObjectQMLData::liquidType() const
{
    const auto* pLiquid = inspectedInstanceAs<appearances::TLiquidObjectAppearanceInstance>(m_pAppearance);
    return pLiquid ? int(pLiquid->liquidType()) : 0;
}

int TInspectObjectQMLData::hookDirection() const
{
    const auto* pHangable = inspectedInstanceAs<appearances::THangableObjectAppearanceInstance>(m_pAppearance);
    return pHangable ? pHangable->hookDirection() : 0;
}

bool TInspectObjectQMLData::isOutfit() const
{
    // Asks for the general outfit class, while colours and addons ask for the customizable one;
    // true here does not promise a valid colour.
    return inspectedInstanceAs<appearances::TOutfitAppearanceInstance>(m_pAppearance) != nullptr;
}

QColor TInspectObjectQMLData::headColor() const
{
    return inspectedOutfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Head);
}

QColor TInspectObjectQMLData::torsoColor() const
{
    return inspectedOutfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Torso);
}

QColor TInspectObjectQMLData::legsColor() const
{
    return inspectedOutfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Legs);
}

QColor TInspectObjectQMLData::detailColor() const
{
    return inspectedOutfitColor(m_pAppearance, &appearances::TOutfitConfiguration::m_Detail);
}

bool TInspectObjectQMLData::firstAddOn() const
{
    const auto* pOutfit = inspectedOutfit(m_pAppearance);
    // The pointer is tested first, so anything but a customizable outfit reports no addon.
    return pOutfit && pOutfit->outfitConfiguration().m_FirstAddon;
}

bool TInspectObjectQMLData::secondAddOn() const
{
    const auto* pOutfit = inspectedOutfit(m_pAppearance);
    return pOutfit && pOutfit->outfitConfiguration().m_SecondAddon;
}

// Returns either nothing or exactly eleven entries: equipment slots 1 to 10 in order, then the
// player. The entries belong to pParent; with a null parent the caller has to delete them.
QList<QObject*> paperDollEntries(const std::vector<game::TInspectObjectData>& records, QObject* pParent)
{
    constexpr int equipmentSlots = 10;
    constexpr std::int32_t playerSlot = 99;
    QList<QObject*> entries;
    // Besides giving an empty result, this makes the records.back() call below valid.
    if (records.empty())
        return entries;
    // Holds pointers into records, used only during this call. A cell left null becomes an empty
    // slot.
    std::vector<const game::TInspectObjectData*> cells(equipmentSlots + 1, nullptr);
    // Slot 1 goes to cell 0 and slot 10 to cell 9; other positions are passed over. If two records
    // name the same slot, the later one wins.
    for (const game::TInspectObjectData& data : records)
        if (data.m_InventoryPosition >= 1 && data.m_InventoryPosition <= equipmentSlots)
            cells[std::size_t(data.m_InventoryPosition - 1)] = &data;
    const game::TInspectObjectData& last = records.back();
    // The player's outfit is recognized by its class and by being the last record, not by its
    // position number. An outfit elsewhere in the list is not taken for the last cell.
    if (inspectedInstanceAs<appearances::TOutfitAppearanceInstance>(last.m_pAppearanceInstance))
        cells[equipmentSlots] = &last;
    for (int index = 0; index <= equipmentSlots; ++index) {
        // Index 0 gives slot 1, index 9 gives slot 10, and index 10 gives the player's slot 99.
        const std::int32_t slot = index < equipmentSlots ? index + 1 : playerSlot;
        if (const game::TInspectObjectData* pData = cells[std::size_t(index)]) {
            // Copied because the records are const and the position may have to change: the
            // player's record gets 99 whatever it held.
            game::TInspectObjectData data = *pData;
            data.m_InventoryPosition = slot;
            entries.append(new TInspectObjectQMLData(data, pParent));
        } else {
            entries.append(new TInspectObjectQMLData(slot, pParent));
        }
    }
    return entries;
}

} // namespace orvan::gamewindow
