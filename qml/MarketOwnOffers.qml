import QtQuick 2.15
import "qrc:/qmlcomponents"

// The player's open offers, each table with its cancel button.
MarketHistoryView {
    ownOffers: true
}
