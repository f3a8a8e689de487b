/*
 * Turns numeric player states and a few separate flags into a sorted list of icon objects, each
 * with an image source, a translated tooltip and an order key. The caller hands over its previous
 * list, whose objects are destroyed before new ones are made. Tooltip, image and order key are
 * looked up independently from the same state number, so a new state has to be added to the
 * tooltip and order lookups alike. Helpers assemble the tooltips whose text grows with the state
 * number.
 */
#include "sidebarpanels/playerstateicons.h"

#include "qmlservices/imageproviders.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace orvan::gamewindow {

namespace {

QString providerImage(const char* provider, int number)
{
    return QStringLiteral("image://%1/%2").arg(QLatin1String(provider)).arg(number);
}

// The five fixed effects of the hazard states, each with its numbers.
QStringList hazardEffects()
{
    // The order matters: state 21 shows only the first entry and state 25 all five. Texts are
    // looked up on each call, so a changed translation shows at the next rebuild.
    return {qtTrId("playerstatus_hrmonsterteleport_effect").arg(10),
            qtTrId("playerstatus_hrspawnoffurthermonsters_effect")
                .arg(QString::number(0.5, 'g', QLocale::FloatingPointShortest)),
            qtTrId("playerstatus_hrdamageincrease_effect").arg(15),
            qtTrId("playerstatus_hrmonsterresurrection_effect").arg(10),
            qtTrId("playerstatus_hrhpandmanaloss_effect").arg(10).arg(10)};
}

// A text whose placeholders take the first `count` of the effects.
QString withEffects(const char* id, const QStringList& effects, int count)
{
    QString text = qtTrId(id);
    // Each arg() call fills the lowest-numbered placeholder still left, so the text needs `count`
    // placeholders numbered in effect order.
    for (int i = 0; i < count; ++i)
        text = text.arg(effects[i]);
    return text;
}

QString rottenBloodTooltip(int state)
{
    // Expects 103 to 111. States 103 to 106 give stages 1 to 4, and 107 to 111 give stages 0 to 4
    // with the higher numbers. State 105, for example, is stage 3: the swap line with 6, the extra
    // monster line with 6.25 and the spells line.
    const bool finalTaint = state >= 107;
    // Stages above the intro: 0 none, 1 monster swap, 2 extra monster, 3
    // extra spells, 4 more damage.
    const int stage = finalTaint ? state - 107 : state - 102;
    QStringList lines{qtTrId("playerstatus_rotten_blood_intro")};
    if (finalTaint)
        lines << qtTrId("playerstatus_rotten_blood_intro_final_taint");
    if (stage >= 1)
        lines << qtTrId("playerstatus_rotten_blood_monster_swap").arg(finalTaint ? 9 : 6);
    if (stage >= 2)
        lines << qtTrId("playerstatus_rotten_blood_extra_monster")
                     .arg(QString::number(finalTaint ? 9.375 : 6.25, 'g', QLocale::FloatingPointShortest));
    if (stage >= 3)
        lines << qtTrId("playerstatus_rotten_blood_extra_spells");
    if (stage >= 4)
        lines << qtTrId("playerstatus_rotten_blood_more_damage").arg(finalTaint ? 21 : 14);
    return lines.join(QStringLiteral("<br>\n"));
}

QString playerKillingTooltip(quint8 mark)
{
    static const char* const ids[] = {"playerstatus_pkflag_attacker",
                                      "playerstatus_pkflag_partymode",
                                      "playerstatus_pkflag_aggressor",
                                      "playerstatus_pkflag_playerkiller",
                                      "playerstatus_pkflag_excessive_playerkiller",
                                      "playerstatus_pkflag_revenge"};
    // Marks count from 1 but the table from 0, so mark 3 reads ids[2]. Mark 0 and marks above 6
    // give an empty text.
    return mark >= 1 && mark <= 6 ? qtTrId(ids[mark - 1]) : QString();
}

} // namespace

// Returns an empty string for a state it does not know.
QString playerStateTooltip(int state)
{
    // Indexed directly by state, so the order of entries must follow the state numbers and the
    // bound below must match the table's length.
    static const char* const plain[] = {
        "playerstatus_poisoned",     "playerstatus_burning",   "playerstatus_electrified", "playerstatus_drunk",
        "playerstatus_manashield",   "playerstatus_paralysed", "playerstatus_hasted",      "playerstatus_fighting",
        "playerstatus_drowning",     "playerstatus_freezing",  "playerstatus_dazzled",     "playerstatus_cursed",
        "playerstatus_strengthened", "playerstatus_pzblock",   "playerstatus_pz",          "playerstatus_bleeding"};
    if (state >= 0 && state <= 15)
        return qtTrId(plain[state]);
    if (state >= 16 && state <= 18) {
        const QStringList hex{qtTrId("playerstatus_hex_lesser_effect"), qtTrId("playerstatus_hex_intense_effect"),
                              qtTrId("playerstatus_hex_greater_effect")};
        static const char* const ids[] = {"playerstatus_hex_lesser", "playerstatus_hex_intense",
                                          "playerstatus_hex_greater"};
        // State 16 takes one effect and state 18 all three, since each stronger hex includes the
        // weaker ones' effects.
        return withEffects(ids[state - 16], hex, state - 15);
    }
    switch (state) {
    case 19:
        return qtTrId("playerstatus_rooted");
    case 20:
        return qtTrId("playerstatus_feared");
    case 26:
        return qtTrId("playerstatus_manashield");
    case 27:
        return qtTrId("playerstatus_agony");
    case playerstate::hungry:
        return qtTrId("playerstatus_hungry");
    default:
        break;
    }
    if (state >= 21 && state <= 25) {
        static const char* const ids[] = {"playerstatus_hrmonsterteleport", "playerstatus_hrspawnoffurthermonsters",
                                          "playerstatus_hrdamageincrease", "playerstatus_hrmonsterresurrection",
                                          "playerstatus_hrhpandmanaloss"};
        return withEffects(ids[state - 21], hazardEffects(), state - 20);
    }
    if (state >= 103 && state <= 111)
        return rottenBloodTooltip(state);
    return QString();
}

int playerStateOrderKey(int state)
{
    // One key per state from 0 to 27; smaller keys come first. State 15 has key 3 and so precedes
    // state 3 with key 12. States 21 to 25 share key 40.
    static const int keys[] = {0,  1, 2,  12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 30,
                               31, 3, 32, 33, 34, 10, 11, 40, 40, 40, 40, 40, 14, 4};
    if (state >= 0 && state <= 27)
        return keys[state];
    if (state == playerstate::restingArea || state == playerstate::restingAreaWithBonus)
        return 31;
    if (state == playerstate::hungry)
        return 102;
    if (state >= 103 && state <= 111)
        return 41;
    // Unknown states sort behind everything else.
    return 9999;
}

QString playerStateImageSource(int state)
{
    return orvan::shared::playerStateFlagImageUrl(static_cast<std::uint32_t>(state));
}

// The pointers in `icons` must be heap objects owned by that list alone, because they are deleted
// here. The new icons get no parent, so the list's holder must free the last set.
void buildPlayerStateIcons(const std::vector<int>& states, QList<QObject*>& icons, bool inRestingArea,
                           bool restingAreaHasBonus, bool guildWarMark, bool hungry, quint8 playerKillingMark,
                           const QString& restingAreaText)
{
    // The list is emptied before the objects die, so it never holds dangling pointers while
    // destructors run.
    const QList<QObject*> old = icons;
    icons.clear();
    qDeleteAll(old);

    std::vector<TStateQMLInfo*> built;
    const auto add = [&](QString image, QString tooltip, int key) {
        built.push_back(new TStateQMLInfo(std::move(image), std::move(tooltip), key));
    };
    if (inRestingArea) {
        const int state = restingAreaHasBonus ? playerstate::restingAreaWithBonus : playerstate::restingArea;
        add(playerStateImageSource(state), restingAreaText, playerStateOrderKey(state));
    }
    // The fighting icon is dropped when the protection zone block is also present, wherever the
    // two stand in `states`.
    const bool blocked = std::find(states.begin(), states.end(), playerstate::protectionZoneBlock) != states.end();
    for (const int state : states) {
        if (state == playerstate::fighting && blocked)
            continue;
        add(playerStateImageSource(state), playerStateTooltip(state), playerStateOrderKey(state));
    }
    // The image number is one below the mark: mark 1 uses image 0. Keys 100, 101 and 102 put this
    // flag, the guild war flag and hunger, in that order, after the known states.
    if (playerKillingMark != 0)
        add(providerImage("playerstate-playerkiller-flags", playerKillingMark - 1),
            playerKillingTooltip(playerKillingMark), 100);
    if (guildWarMark)
        add(providerImage("playerstate-guildwar-flag", 0), qtTrId("playerstatus_guildwar"), 101);
    if (hungry)
        add(playerStateImageSource(playerstate::hungry), playerStateTooltip(playerstate::hungry),
            playerStateOrderKey(playerstate::hungry));
    // Stability keeps insertion order for equal keys: the resting area icon, added first, stays
    // ahead of state 14, which also has key 31.
    std::stable_sort(built.begin(), built.end(),
                     [](const TStateQMLInfo* a, const TStateQMLInfo* b) { return a->orderKey() < b->orderKey(); });
    for (TStateQMLInfo* pIcon : built)
        icons.append(pIcon);
}

} // namespace orvan::gamewindow
