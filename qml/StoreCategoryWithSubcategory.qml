import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// A category button with its icon and, while it or one of its subcategories
// is selected, the subcategory buttons below it: selecting the category opens
// them, else they could never be reached.
Column {
    id: root

    property QtObject category: null
    property QtObject controller: null
    readonly property string selectedName: controller ? controller.selectedCategoryName : ""
    readonly property bool subcategorySelected: {
        if (!category)
            return false
        for (var i = 0; i < category.subcategoryList.length; ++i)
            if (category.subcategoryList[i].name === selectedName)
                return true
        return false
    }
    readonly property bool opened: category !== null && category.subcategoryList.length > 0
                                   && (category.name === selectedName || subcategorySelected)

    width: 176

    Rectangle {
        objectName: "categoryButton"
        width: root.width
        height: 22
        color: root.category && root.category.name === root.selectedName ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
        border.color: OrvanStyle.borderColor
        Row {
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                width: 13; height: 13
                Image {
                    anchors.fill: parent
                    visible: root.category && (root.category.name === "Home" || root.category.name === qsTrId("store_search_result_catergory_name"))
                    source: !root.category ? "" : root.category.name === "Home" ? "qrc:/images/icon-store-home.png"
                                                 : "qrc:/images/icon-store-search-result.png"
                }
                DynamicallyLoadedImage {
                    anchors.fill: parent
                    sourceImageSize: 13
                    imageKey: root.category && root.category.imageIdentifiers.length > 0 ? root.category.imageIdentifiers[0] : ""
                    dynamicallyLoadedImageManager: root.controller ? root.controller.dynamicallyLoadedImageManager : null
                    visible: imageKey !== ""
                }
            }
            Text {
                objectName: "categoryName"
                // The home category's name is a fixed word of the server's; the player reads it translated.
                text: !root.category ? "" : root.category.name === "Home" ? qsTrId("store_home_catergory_name")
                                                                          : root.category.name
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Text {
                visible: root.category ? root.category.subcategoryList.length > 0 && !root.opened : false
                text: "\u25be"
                color: OrvanStyle.textColor
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (root.controller && root.category) root.controller.selectCategory(root.category.name)
        }
    }

    Repeater {
        model: root.opened ? root.category.subcategoryList : []
        delegate: Rectangle {
            objectName: "subcategoryButton"
            width: root.width
            height: 20
            color: modelData.name === root.selectedName ? OrvanStyle.highlightColor : OrvanStyle.fieldBackgroundColor
            Text {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: modelData.name + (modelData.name === root.selectedName ? "  \u25b8" : "")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (root.controller) root.controller.selectCategory(modelData.name)
            }
        }
    }
}
