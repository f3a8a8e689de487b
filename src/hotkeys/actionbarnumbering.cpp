/*
 * Ties the numbers of the nine action bars to their places and client options: 1 to 3 at the
 * bottom, 4 to 6 left, 7 to 9 right. One two-way table per place holds the pairs, and the other
 * lookups search these tables, so names and options follow from them.
 */
#include "hotkeys/actionbarnumbering.h"

#include <array>
#include <stdexcept>

namespace orvan::gamewindow {

using namespace orvan::config;

const TActionBarTable& TActionBarNumbering::actionBarsOfPosition(quint32 position)
{
    // Built once at the first call, so the returned reference stays valid. A position of
    // positionCount or more makes at() throw std::out_of_range.
    static const std::array<TActionBarTable, positionCount> tables{{
        {{actionBarShowBottom1, 1}, {actionBarShowBottom2, 2}, {actionBarShowBottom3, 3}},
        {{actionBarShowLeft1, 4}, {actionBarShowLeft2, 5}, {actionBarShowLeft3, 6}},
        {{actionBarShowRight1, 7}, {actionBarShowRight2, 8}, {actionBarShowRight3, 9}},
    }};
    return tables.at(position);
}

bool TActionBarNumbering::containsActionBarId(const TActionBarTable& table, TActionBarID actionBarId)
{
    return table.toLeft(actionBarId).has_value();
}

// Searches the places in turn: actionBarShowRight2 is found in the third table and gives 8. An
// option that shows no single bar throws.
TActionBarID TActionBarNumbering::actionBarIdForClientOption(EClientOption option)
{
    for (quint32 position = 0; position < positionCount; ++position)
        if (const auto barId = actionBarsOfPosition(position).toRight(option))
            return *barId;
    throw std::invalid_argument("ClientOption is not manged by any TActionBarManager");
}

namespace {

// The place of a bar; positionCount for a bar of no place.
quint32 positionOfActionBar(TActionBarID actionBarId)
{
    quint32 position = 0;
    // The bound is tested first, because actionBarsOfPosition throws past the last place. Bar 5
    // stops at position 1; bar 12 runs through to positionCount.
    while (position < TActionBarNumbering::positionCount &&
           !TActionBarNumbering::containsActionBarId(TActionBarNumbering::actionBarsOfPosition(position), actionBarId))
        ++position;
    return position;
}

} // namespace

const char* TActionBarNumbering::placeTextIdOfActionBar(TActionBarID actionBarId)
{
    // In the order of the tables above. These are translation ids, which the caller still has to
    // translate.
    static constexpr std::array<const char*, positionCount> placeTextIds{QT_TRID_NOOP("bottom"), QT_TRID_NOOP("left"),
                                                                         QT_TRID_NOOP("right")};
    const quint32 position = positionOfActionBar(actionBarId);
    // Null for a bar of no place, so callers must check before using it.
    return position < positionCount ? placeTextIds[position] : nullptr;
}

QString TActionBarNumbering::actionButtonName(TActionBarID actionBarId, quint32 actionButtonId)
{
    const quint32 position = positionOfActionBar(actionBarId);
    if (position < positionCount) {
        const TActionBarTable& table = actionBarsOfPosition(position);
        uint numberInPlace = 1;
        // Counts the lower bars of the same place. For bar 5, of bars 1 to 4 only bar 4 is on the
        // left, so it is number 2 there.
        for (TActionBarID lower = 1; lower < actionBarId; ++lower)
            numberInPlace += containsActionBarId(table, lower) ? 1 : 0;
        return qtTrId("actionbar_button_name")
            .arg(qtTrId(placeTextIdOfActionBar(actionBarId)))
            .arg(numberInPlace)
            .arg(actionButtonId);
    }
    // A bar of no place is named by its plain number, with the button padded to two digits: bar
    // 12, button 3 gives 12 and 03.
    return qtTrId("actionbar_button_identifier")
        .arg(static_cast<uint>(actionBarId))
        .arg(actionButtonId, 2, 10, QLatin1Char('0'));
}

// Pairs each place with the one option that covers all its bars, unlike the tables above, which
// hold one option per bar.
const TActionBarPositionOptions& TActionBarNumbering::showAllOptionsOfPositions()
{
    static const TActionBarPositionOptions options{
        {Bottom, actionBarsShowBottom}, {Left, actionBarsShowLeft}, {Right, actionBarsShowRight}};
    return options;
}

const TActionBarPositionOptions& TActionBarNumbering::lockOptionsOfPositions()
{
    static const TActionBarPositionOptions options{
        {Bottom, actionBarBottomLocked}, {Left, actionBarLeftLocked}, {Right, actionBarRightLocked}};
    return options;
}

} // namespace orvan::gamewindow
