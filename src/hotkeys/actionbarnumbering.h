// The fixed numbering of the game window's action bars: three places with
// three bars each, every bar tied to the client option that shows it, and
// each place to its show-all and lock options. Static tables, built once on
// first use; the action-bar manager of the game window builds on them, and
// the hotkey registry and descriptions read them without a manager.
#pragma once

#include "config/clientoption.h"
#include "shared/names/twowaymap.h"

#include <QString>
#include <QtGlobal>

namespace orvan::gamewindow {

using TActionBarID = quint8;
// Show option of a bar to its id and back.
using TActionBarTable = ::shared::TTwoWayMap<orvan::config::EClientOption, TActionBarID>;
// Position to its one option of a kind and back.
using TActionBarPositionOptions = ::shared::TTwoWayMap<quint32, orvan::config::EClientOption>;

class TActionBarNumbering
{
public:
    enum EPosition : quint32 {
        Bottom = 0,
        Left = 1,
        Right = 2,
    };
    static constexpr quint32 positionCount = 3;

    // The bar table of a position; std::out_of_range for another number.
    static const TActionBarTable& actionBarsOfPosition(quint32 position);
    static bool containsActionBarId(const TActionBarTable& table, TActionBarID actionBarId);
    // Looked up at the bottom, then left, then right; std::invalid_argument
    // for an option that shows no single bar.
    static TActionBarID actionBarIdForClientOption(orvan::config::EClientOption option);

    // The text id of the bar's place ("bottom", "left", "right"); null for a
    // bar of no place.
    static const char* placeTextIdOfActionBar(TActionBarID actionBarId);
    // A button as the player knows it: the bar's place and its number there
    // (as the options list the bars) and the button's position on the bar,
    // counted from 1. A bar of no place keeps the bare numbers.
    static QString actionButtonName(TActionBarID actionBarId, quint32 actionButtonId);

    static const TActionBarPositionOptions& showAllOptionsOfPositions();
    static const TActionBarPositionOptions& lockOptionsOfPositions();
};

} // namespace orvan::gamewindow
