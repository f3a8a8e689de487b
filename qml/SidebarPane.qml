import QtQuick 2.15

// One pane of a sidebar: its children (panels or widgets) stacked from the
// top, ordered by their "identifier", invisible ones left out. The layout
// follows every change of a child's height, identifier or visibility at
// once, so that the space sharing reads heights that are up to date.
Item {
    id: pane

    property int contentHeight: 0
    property var watchedChildren: []

    implicitHeight: contentHeight

    // Visible children ordered by identifier; largest first on request.
    function sortedChildren(largestFirst) {
        var list = []
        for (var i = 0; i < children.length; ++i) {
            if (children[i].visible)
                list.push(children[i])
        }
        list.sort(function(a, b) {
            return largestFirst ? b.identifier - a.identifier : a.identifier - b.identifier
        })
        return list
    }

    function layoutChildren() {
        var list = sortedChildren(false)
        var y = 0
        for (var i = 0; i < list.length; ++i) {
            list[i].x = 0
            list[i].y = y
            y += list[i].height
        }
        contentHeight = y
    }

    function watch(child) {
        child.heightChanged.connect(layoutChildren)
        child.visibleChanged.connect(layoutChildren)
        if (child.identifierChanged)
            child.identifierChanged.connect(layoutChildren)
    }
    function unwatch(child) {
        child.heightChanged.disconnect(layoutChildren)
        child.visibleChanged.disconnect(layoutChildren)
        if (child.identifierChanged)
            child.identifierChanged.disconnect(layoutChildren)
    }

    // Called with the child that joined, after the layout took it in.
    signal childAdded(Item child)

    onChildrenChanged: {
        var current = []
        var added = []
        for (var i = 0; i < children.length; ++i) {
            current.push(children[i])
            if (watchedChildren.indexOf(children[i]) < 0) {
                watch(children[i])
                added.push(children[i])
            }
        }
        for (var j = 0; j < watchedChildren.length; ++j) {
            if (current.indexOf(watchedChildren[j]) < 0 && watchedChildren[j])
                unwatch(watchedChildren[j])
        }
        watchedChildren = current
        layoutChildren()
        for (var k = 0; k < added.length; ++k)
            childAdded(added[k])
    }
}
