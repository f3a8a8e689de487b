/*
 * Tells what kind of other icon a creature carries and turns it into an image address. The kind is
 * the index of the alternative held in m_Icon, 0 for a player icon and 1 for a creature icon,
 * while one shared helper reads the number and ignores the kind.
 */
#include "creatures/creatureothericon.h"

#include "qmlservices/imageproviders.h"

namespace orvan::creatures {

namespace {

std::uint8_t otherIconNumber(const TCreatureOtherIcon& icon)
{
    return std::visit([](auto value) { return static_cast<std::uint8_t>(value); }, icon.m_Icon);
}

} // namespace

bool isFiendishMonsterIcon(const TCreatureOtherIcon& icon)
{
    // The index test has to come first, because std::get throws when the variant holds the other
    // alternative.
    return icon.m_Icon.index() == 1 && std::get<1>(icon.m_Icon) == CREATUREICON_FIENDISH_MONSTER;
}

bool iconEquals(const TCreatureOtherIcon& a, const TCreatureOtherIcon& b)
{
    // Numbers alone are not enough, since icons of both kinds can share one.
    return a.m_Icon.index() == b.m_Icon.index() && otherIconNumber(a) == otherIconNumber(b);
}

} // namespace orvan::creatures

namespace orvan::shared {

QString creatureOtherIconImageUrl(const creatures::TCreatureOtherIcon& icon)
{
    const std::uint8_t number = creatures::otherIconNumber(icon);
    if (number == 0)
        return QString();
    // Cells count from 0, so icon 1 uses cell 0; the return above keeps icon 0 from wrapping to
    // cell 255.
    return imageProviderUrl(isOtherPlayerIcon(icon) ? QStringLiteral("creaturestateflags-otherplayericons")
                                                    : QStringLiteral("creaturestateflags-othercreatureicons"),
                            static_cast<std::uint8_t>(number - 1U));
}

bool hasOtherIcon(const creatures::TCreatureOtherIcon& icon)
{
    return creatures::otherIconNumber(icon) != 0;
}

bool hasOtherCreatureIcon(const creatures::TCreatureOtherIcon& icon)
{
    return !isOtherPlayerIcon(icon) && hasOtherIcon(icon);
}

bool isOtherPlayerIcon(const creatures::TCreatureOtherIcon& icon)
{
    return icon.m_Icon.index() == 0;
}

} // namespace orvan::shared
