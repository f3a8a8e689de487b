import QtQuick 2.15

// A check box bound to one bool property of an option page.
NoticeCheckBox {
    id: check

    property QtObject page: null
    property string option: ""

    objectName: "option_" + option
    checked: page ? page[option] : false
    onToggled: if (page) page[option] = checked
}
