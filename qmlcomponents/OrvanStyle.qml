pragma Singleton
import QtQuick 2.15
import QtQuick.Controls 2.15

// Sizes and colours shared by the client's QML.
QtObject {
    readonly property color clientWindowColor: "#041020"
    // Dialogs, menus and sidebar widgets: the frame's background and the
    // border of frames, fields and buttons; the text of captions, names and
    // values, and the softer text of descriptions and labels.
    readonly property color dialogBackgroundColor: "#1b2a3a"
    readonly property color borderColor: "#6f8aa6"
    readonly property color textColor: "#f0f0f0"
    readonly property color bodyTextColor: "#dcdcdc"
    // Text fields, lists and wells sunk into a frame.
    readonly property color fieldBackgroundColor: "#0d1824"
    // A hovered button, a selected row, selected text.
    readonly property color highlightColor: "#3d5673"
    // A field's or button's border while it has the focus, accent texts.
    readonly property color accentColor: "#a9c4e0"
    readonly property color buttonColor: "#2c4158"
    readonly property color warningTextColor: "#ff6060"
    // Names of characters that are online: VIPs, the own character in lists.
    readonly property color vipOnlineColor: "#40d040"
    // An account or character that is offline.
    readonly property color vipOfflineColor: "#ff6060"
    // The secondary text and the small buttons of sidebar widgets.
    readonly property color widgetTextColor: "#c0c0c0"
    readonly property color widgetButtonColor: "#2c3a48"
    // The hit point and mana bars.
    readonly property color hitpointsColor: "#d03030"
    readonly property color manaColor: "#3060e0"
    // Light texts and links, first of all those drawn straight on the dark
    // start screen.
    readonly property color lightTextColor: "#e0e0e0"
    readonly property color linkColor: "#8fc0ff"

    // How long a search or picker field waits after the last keystroke
    // before it acts on what was typed.
    readonly property int searchDelay: 250

    readonly property int defaultClientWindowWidth: 1024
    readonly property int defaultClientWindowHeight: 768
    readonly property int minimumClientWindowWidth: 800
    readonly property int minimumClientWindowHeight: 600
    readonly property int sidebarWidth: 176
    // The gap between adjacent columns of a table, so that a right-aligned
    // number never touches the text of the next column.
    readonly property int tableColumnSpacing: 6
    // The chat's tab bar at its narrowest: room for one whole tab, and the
    // least width of the drop place and of each button beside the tabs.
    readonly property int chatTabMinimumWidth: 80
    readonly property int chatTabBarControlMinimumWidth: 24
    // The start screen's column of buttons at its right edge, and the
    // margin around it; the character list keeps clear of it.
    readonly property int startScreenButtonWidth: 180
    readonly property int startScreenMargin: 16

    // The map window: pixels of one field unscaled, the fields it shows and
    // its unscaled height.
    readonly property int mapWindowPixelPerField: 32
    readonly property int mapWindowWidthInFields: 15
    readonly property int mapWindowHeightInFields: 11
    readonly property int mapWindowUnscaledHeight: mapWindowHeightInFields * mapWindowPixelPerField

    // Creature HUDs over the map.
    readonly property font creatureHUDFont: Qt.font({ family: "DejaVu Sans", pixelSize: 11, bold: true })
    readonly property int fiendishMonsterGlowRadius: 4
    readonly property int fiendishMonsterGlowSamples: 9
    readonly property real fiendishMonsterGlowSpread: 0.5
    readonly property color fiendishMonsterGlowColor: "#ff2a00"
    readonly property color purple1: "#a040ff"
    readonly property color purple2: "#c080ff"
    readonly property color blue: "#3050ff"

    // Tooltips: a dark box with a light border around light text, wrapped
    // at a reading width, never across the window; every kind (the attached
    // one, "Tooltip", OrvanToolTip, ToolTipArea) takes these.
    readonly property color tooltipBackgroundColor: "#1c2733"
    readonly property color tooltipBorderColor: "#8a9bb0"
    readonly property color tooltipTextColor: lightTextColor
    readonly property int tooltipMargin: 4
    readonly property int tooltipReadingWidth: 320
    // A tooltip of a larger item stands within this distance of the pointer.
    readonly property int tooltipPointerReach: 16
    // How a tooltip closes: never on Escape, which stays the dialog's or the
    // window's.
    readonly property int tooltipClosePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent
    // Narrow tooltips (the skills rows) wrap at this width.
    readonly property int tooltipRestrictedWidth: 240

    // The one key of drop areas that take dragged game objects.
    readonly property string dragKeyMoveOrvanObject: "application/x-move-orvan-object"
    readonly property string dragKeyActionButton: "application/x-orvan-action-button"
    readonly property string dragKeySpell: "application/x-orvan-spell"

    // Sidebar widgets: the header line, the frame's border, the height of a
    // minimised widget and a new widget's content; sideways mouse travel
    // past which a drag leaves the vertical axis; the drag keys.
    readonly property int widgetHeaderLineHeight: 15
    readonly property int widgetBorderWidth: 4
    readonly property int widgetMinimizedHeight: widgetHeaderLineHeight + widgetBorderWidth
    readonly property int defaultInitialContentHeight: 57 - widgetMinimizedHeight
    // Room for a vertical scroll bar's two arrows and a handle between them.
    readonly property int widgetWithScrollBarMinContentHeight: 40
    readonly property int dragStickTreshold: 25
    readonly property string dragKeyWidgetInternal: "application/x-sidebarwidget-%1"
    readonly property string dragKeyWidgetSidebar: "application/x-widget-to-sidebar"
    // Sidebar panels: the pane's border, the space below each panel, the
    // side margins and the column of values at the right.
    readonly property int sideBarPanelPaneBorderWidth: 2
    readonly property int sideBarPanelVerticalDistance: 4
    readonly property int sideBarPanelHorizontalBorderDistance: 6
    readonly property int sideBarPanelRightSideWith: 42
    readonly property string dragKeySidebarPanel: "application/x-sidebarpanel"
    readonly property color sidebarFrameColor: "#2a3644"
    readonly property color sidebarBackgroundColor: "#101a26"
    readonly property color widgetBackgroundColor: "#1a2430"
    readonly property color widgetHeaderColor: "#26384c"
    // The skill wheel: per quarter (top left, top right, bottom left, bottom
    // right) the colour of a tile that can take points and of its filled
    // part, the hover colour and the width of the lines between tiles.
    readonly property var skillWheelBaseColors: ["#2a3d2a", "#2a2f45", "#452a2a", "#403a24"]
    readonly property var skillWheelFillColors: ["#4fbf4f", "#5f7fff", "#ff5f5f", "#e0c040"]
    readonly property color skillWheelHoverColor: "#50ffffff"
    readonly property int skillWheelLineWidth: 2
    // The imbuement tracker's time left: plenty, some, almost gone.
    readonly property color remainingTimeAlmostNewColor: "#44ad25"
    readonly property color remainingTimeUsedColor: "#e0c040"
    readonly property color remainingTimeAlmostGoneColor: "#ff6060"

    // The exaltation forge: its objects drawn twice the field size, the
    // currencies' object types and the result dialog's colours.
    readonly property int exaltationForgeItemScaleFactor: 2
    readonly property int exaltedDustId: 37160
    readonly property int exaltedCoreId: 37110
    readonly property int exaltedslivertId: 37109
    readonly property int goldCoinId: 3031
    readonly property color green1: "#44AD25"
    readonly property color red2: "#D33C3C"
    readonly property color red3: "#A40F0F"
    readonly property color black2: "#000000"
    readonly property color white4: "#FFFFFF"
    readonly property color transparent: "#00000000"
    readonly property color forgeHistoryHighlightColor: "#3FBBCA"
    // Tables: a row of two text lines; a column holding a date and time.
    readonly property int tableViewRowHeight2Lines: 30
    readonly property int columnWidthDateTime: 150
    // Prey: the time and hunt bars, a finished hunt, the reward stars.
    readonly property color preyColor: "#d08020"
    readonly property color preyFinishedColor: green1
    readonly property color preyStarColor: "#f0c040"
    readonly property color blue2: "#4f8fe0"
    readonly property int maxCharacterNameLength: 29
}
