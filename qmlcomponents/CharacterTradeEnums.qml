import QtQuick 2.15

// The character auction dialog's steps and the configuration step's
// sub-states (which picker is open), read as CharacterTradeEnums.<value>.
QtObject {
    enum DialogState { Conditions, Configuration, Confirmation }
    enum ConfigurationState { None, MinimumBid, AuctionEnd, Items, Highlights }
}
