/*
 * Maps small numeric codes to display words. Three of the lookups index a fixed table of
 * translation ids and pass the id to qtTrId, so table order is the meaning of the number; the news
 * captions come from a switch as plain text. Out-of-range numbers are handled before a table is
 * indexed, each function in its own way.
 */
#include "shared/text/gamedatanames.h"

#include <array>
#include <stdexcept>

namespace orvan::shared {

QString vocationName(bool promoted, quint8 vocation)
{
    static constexpr std::array<const char*, 4> plain{
        {QT_TRID_NOOP("knight"), QT_TRID_NOOP("paladin"), QT_TRID_NOOP("sorcerer"), QT_TRID_NOOP("druid")}};
    static constexpr std::array<const char*, 4> promotedNames{
        {QT_TRID_NOOP("knight_promoted"), QT_TRID_NOOP("paladin_promoted"), QT_TRID_NOOP("sorcerer_promoted"),
         QT_TRID_NOOP("druid_promoted")}};
    // Vocations count from 1, so 0 must be caught here: 0 - 1 would become a huge index and at()
    // would throw.
    if (vocation < 1 || vocation > plain.size())
        return qtTrId(QT_TRID_NOOP("none"));
    // Both tables keep the same order, so vocation 2 reads index 1: "paladin" or
    // "paladin_promoted".
    return qtTrId((promoted ? promotedNames : plain).at(vocation - 1));
}

QString spellGroupName(quint8 group)
{
    static constexpr std::array<const char*, 10> names{{
        QT_TRID_NOOP("spell_attack"),
        QT_TRID_NOOP("spell_healing"),
        QT_TRID_NOOP("spell_support"),
        QT_TRID_NOOP("spellcooldown_spell_special"),
        QT_TRID_NOOP("spellcooldown_spell_conjure"),
        QT_TRID_NOOP("spellcooldown_spell_crippling"),
        QT_TRID_NOOP("spellcooldown_spell_focus"),
        QT_TRID_NOOP("spellcooldown_spell_ultimate_strikes"),
        QT_TRID_NOOP("spellcooldown_spell_great_beams"),
        QT_TRID_NOOP("spellcooldown_spell_bursts_of_nature"),
    }};
    if (group < 1 || group > names.size())
        return QString();
    return qtTrId(names.at(group - 1));
}

QString worldPvpTypeName(quint32 type)
{
    static constexpr std::array<const char*, 5> names{{
        QT_TRID_NOOP("world_pvp_open"),
        QT_TRID_NOOP("world_pvp_optional"),
        QT_TRID_NOOP("world_pvp_hardcore"),
        QT_TRID_NOOP("world_pvp_retro_open"),
        QT_TRID_NOOP("world_pvp_retro_hardcore"),
    }};
    // Types count from 0, so the type is the index itself: 4 is the last entry, 5 falls back.
    if (type >= names.size())
        return qtTrId(QT_TRID_NOOP("dummy_unknown"));
    return qtTrId(names.at(type));
}

QString newsCategoryName(quint32 category)
{
    switch (category) {
    case 0:
        return QStringLiteral("CLIENT FEATURES");
    case 1:
        return QStringLiteral("USEFUL INFO");
    case 2:
        return QStringLiteral("GAME CONTENTS");
    case 3:
        return QStringLiteral("MAJOR UPDATES");
    case 4:
        return QStringLiteral("SUPPORT");
    default:
        throw std::invalid_argument("Implement me: missing case statement!");
    }
}

} // namespace orvan::shared
