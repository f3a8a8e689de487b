// What every tab of the cyclopedia dialog offers the dialog: showing and
// hiding, the session, and a context of what it shows that the dialog keeps
// in its navigation backlog and hands back for the back button.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "gamewindowbase/dialogtabpage.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>

namespace orvan::game {
// A declaration is enough, since the session appears below only inside a shared_ptr parameter.
class IGameSession;
}

namespace orvan::gamewindow {

// As the first alternative of TCyclopediaDialogContext, this is what a default-constructed context
// holds, with the values given here. A field added to this or another context must also be added
// to its operator==, or two differing states would compare equal.
struct TItemInfoCyclopediaContext
{
    qint32 value = 0;
    QString text;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    bool flag4 = false;
    std::uint16_t id = 0;
    bool operator==(const TItemInfoCyclopediaContext& o) const
    {
        return value == o.value && text == o.text && flag1 == o.flag1 && flag2 == o.flag2 && flag3 == o.flag3 &&
               flag4 == o.flag4 && id == o.id;
    }
};

// Holds both the classification and the race side of the tab, so the same page number with another
// search text is a different context.
struct TMonsterInfoCyclopediaContext
{
    qint32 state = 0;
    qint32 classificationPage = 0;
    QString classificationIdentifier;
    QString searchText;
    qint32 racePage = 0;
    std::uint16_t raceIdentifier = 0;
    bool operator==(const TMonsterInfoCyclopediaContext& o) const
    {
        return state == o.state && classificationPage == o.classificationPage &&
               classificationIdentifier == o.classificationIdentifier && searchText == o.searchText &&
               racePage == o.racePage && raceIdentifier == o.raceIdentifier;
    }
};

struct TMonsterBonusEffectCyclopediaContext
{
    std::uint8_t selectedBonusEffect = 0;
    qint32 selectedMonsterIndex = 0;
    bool operator==(const TMonsterBonusEffectCyclopediaContext& o) const
    {
        return selectedBonusEffect == o.selectedBonusEffect && selectedMonsterIndex == o.selectedMonsterIndex;
    }
};

// The position is compared coordinate by coordinate and the scale exactly, without a tolerance:
// 1.0 and 1.01 are two contexts.
struct TMapInfoCyclopediaContext
{
    worldmap::TWorldMapSubfieldCoordinate cameraPosition{0, 0, 0};
    float scaleFactor = 1.0f;
    bool operator==(const TMapInfoCyclopediaContext& o) const
    {
        return cameraPosition.getX() == o.cameraPosition.getX() && cameraPosition.getY() == o.cameraPosition.getY() &&
               cameraPosition.getZ() == o.cameraPosition.getZ() && scaleFactor == o.scaleFactor;
    }
};

// Filters, chosen house and map view are kept together, so moving the camera alone already makes
// an unequal context.
struct THousesInfoCyclopediaContext
{
    QString townFilter;
    qint32 stateFilter = 0;
    qint32 houseTypeFilter = 0;
    qint32 sortOrder = 0;
    std::uint32_t houseIdentifier = 0;
    worldmap::TWorldMapSubfieldCoordinate cameraCentre{0, 0, 0};
    float scaleFactor = 1.0f;
    bool operator==(const THousesInfoCyclopediaContext& o) const
    {
        return townFilter == o.townFilter && stateFilter == o.stateFilter && houseTypeFilter == o.houseTypeFilter &&
               sortOrder == o.sortOrder && houseIdentifier == o.houseIdentifier &&
               cameraCentre.getX() == o.cameraCentre.getX() && cameraCentre.getY() == o.cameraCentre.getY() &&
               cameraCentre.getZ() == o.cameraCentre.getZ() && scaleFactor == o.scaleFactor;
    }
};

struct TCharacterInfoCyclopediaContext
{
    qint32 first = 0;
    qint32 second = 0;
    bool operator==(const TCharacterInfoCyclopediaContext& o) const { return first == o.first && second == o.second; }
};

struct TBosstiaryFilter
{
    QString text;
    bool flags[8] = {false, false, false, false, false, false, false, false};
    bool operator==(const TBosstiaryFilter& o) const
    {
        if (text != o.text)
            return false;
        // Built-in arrays have no comparison by element; == on them would compare addresses. The
        // bound must stay equal to the length of flags.
        for (int i = 0; i < 8; ++i)
            if (flags[i] != o.flags[i])
                return false;
        return true;
    }
};

// The page number depends on the page size, so both count: page 2 with 8 per page differs from
// page 2 with 12.
struct TBosstiaryCyclopediaContext
{
    TBosstiaryFilter filter;
    std::uint16_t currentPage = 0;
    std::uint8_t bossesPerPage = 0;
    bool operator==(const TBosstiaryCyclopediaContext& o) const
    {
        return filter == o.filter && currentPage == o.currentPage && bossesPerPage == o.bossesPerPage;
    }
};

// Has no state, so two of them are always equal. The operator is still needed, because comparing
// the variants requires one from every alternative; they compare the index first and then the
// value.
struct TBossSlotsCyclopediaContext
{
    bool operator==(const TBossSlotsCyclopediaContext&) const { return true; }
};

// The alternative's index names its tab: 0 item information, 1 monsters,
// 2 charms, 3 map, 4 houses, 5 character information, 6 bosstiary, 7 boss
// slots.
using TCyclopediaDialogContext =
    std::variant<TItemInfoCyclopediaContext, TMonsterInfoCyclopediaContext, TMonsterBonusEffectCyclopediaContext,
                 TMapInfoCyclopediaContext, THousesInfoCyclopediaContext, TCharacterInfoCyclopediaContext,
                 TBosstiaryCyclopediaContext, TBossSlotsCyclopediaContext>;

// captureContext and restoreContext form a pair: what a tab captures is of its own alternative and
// can be handed back to it later.
class ICyclopediaDialogTab : public IDialogTabPage
{
    Q_OBJECT

public:
    using IDialogTabPage::IDialogTabPage;

    virtual void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession) = 0;
    // Returned by value, so the snapshot does not change when the tab moves on.
    virtual TCyclopediaDialogContext captureContext() const = 0;

public slots:
    // Throws std::invalid_argument "Invalid cyclopedia context type." for
    // another tab's context.
    virtual void restoreContext(orvan::gamewindow::TCyclopediaDialogContext CyclopediaContext) = 0;
};

} // namespace orvan::gamewindow

// Lets the context travel in a QVariant. The macro specialises a Qt template and so has to stand
// outside the namespace, with the type's full name.
Q_DECLARE_METATYPE(orvan::gamewindow::TCyclopediaDialogContext)
