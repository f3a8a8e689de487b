.pragma library

// Where a tooltip stands: beside its item where the item is small, and where
// it is large (a bar, a panel) beside the part of it around the pointer, so
// that the tooltip stands at the pointer and never at a far edge of the item.
// Returns that part in the item's coordinates; a pointer not given (NaN)
// leaves the whole item.
function part(itemWidth, itemHeight, pointerX, pointerY, reach) {
    var left = 0
    var right = Math.max(0, itemWidth)
    var top = 0
    var bottom = Math.max(0, itemHeight)
    if (isFinite(pointerX) && right > 2 * reach) {
        left = Math.max(0, Math.min(pointerX - reach, right - 2 * reach))
        right = left + 2 * reach
    }
    if (isFinite(pointerY) && bottom > 2 * reach) {
        top = Math.max(0, Math.min(pointerY - reach, bottom - 2 * reach))
        bottom = top + 2 * reach
    }
    return { x: left, y: top, width: right - left, height: bottom - top }
}
