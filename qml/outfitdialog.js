// The customise-character page's rules that do not depend on its items: the
// per-mode layout, the option rules and whether the current look can be
// confirmed. Modes: 0 own look, 1 try outfit, 2 try mount, 3 hireling, 4
// hireling try, 5 character information, 6 show-off socket.
.pragma library

var SelectOutfit = 0
var TryOutfit = 1
var TryMount = 2
var HirelingSelectOutfit = 3
var HirelingTryOutfit = 4
var CharacterInfoShowSelection = 5
var ConfigureShowOffSocket = 6

var OutfitTypeOwned = 0
var OutfitTypeStoreSold = 1

// Caption, cancel text, OK shown, the selection types, whether add-ons,
// mount and random mount are offered, and the summon and socket options.
var modes = [
    { caption: "select_outfit_caption", cancel: "cancel", ok: true,
      types: ["outfits", "mounts", "summons", "presets"], addOns: true, mount: true, randomMount: true,
      summon: true, movement: true, socket: false, outfitOption: false },
    { caption: "try_outfit_caption", cancel: "close", ok: false,
      types: ["outfits", "mounts", "summons"], addOns: true, mount: true, randomMount: false,
      summon: false, movement: true, socket: false, outfitOption: false },
    { caption: "try_mount_caption", cancel: "close", ok: false,
      types: ["outfits", "mounts"], addOns: true, mount: true, randomMount: false,
      summon: false, movement: true, socket: false, outfitOption: false },
    { caption: "hireling_select_outfit_caption", cancel: "close", ok: true,
      types: ["outfits"], addOns: false, mount: false, randomMount: false,
      summon: false, movement: false, socket: false, outfitOption: false },
    { caption: "hireling_try_outfit_caption", cancel: "close", ok: false,
      types: ["outfits"], addOns: false, mount: false, randomMount: false,
      summon: false, movement: false, socket: false, outfitOption: false },
    { caption: "character_info_caption", cancel: "close", ok: false,
      types: ["outfits", "mounts", "summons"], addOns: true, mount: true, randomMount: false,
      summon: true, movement: true, socket: false, outfitOption: false },
    { caption: "configure_show_off_socket_caption", cancel: "close", ok: true,
      types: ["outfits", "mounts", "presets"], addOns: true, mount: true, randomMount: false,
      summon: false, movement: false, socket: true, outfitOption: true }
]

function modeOf(mode) {
    return modes[mode >= 0 && mode < modes.length ? mode : 0]
}

// The selection types shown: summons and mounts only with rows.
function selectionTypes(mode, mountCount, summonCount) {
    return modeOf(mode).types.filter(function (type) {
        if (type === "mounts")
            return mountCount > 0
        if (type === "summons")
            return summonCount > 0
        return true
    })
}

// Whether the look can be confirmed.
function confirmable(mode, outfitRow, outfitOn, mountOn, mountRow) {
    if (!outfitRow)
        return false
    var outfitOwned = outfitRow.outfitType === OutfitTypeOwned
    if (!outfitOwned && outfitOn)
        return false
    if (!outfitOwned && !outfitOn && mode !== ConfigureShowOffSocket)
        return false
    if (mountOn && mountRow && mountRow.outfitType !== OutfitTypeOwned)
        return false
    return true
}

// Colour indices the grid cannot show become 0.
function drawnIndex(index) {
    return index > 132 ? 0 : index
}

function nextDirection(direction, step) {
    // South, east, north, west.
    var order = [2, 1, 0, 3]
    var at = order.indexOf(direction)
    if (at < 0)
        at = 0
    return order[(at + step + order.length) % order.length]
}
