#include "pictureimages.h"

namespace orvan::client::tools {

std::vector<TPictureGroup> pictureGroups()
{
    // Sizes as the views use them where they fix one (header icons and
    // context buttons 12 x 12, the action bar's slot 34 x 34, the marker
    // highlight around an 11 x 11 symbol, the states bar a border image
    // holding one 9 x 9 icon); the rest are plausible picture sizes.
    return {
        {"skills",
         {{"images/skin/classic/icon-skills-widget.png", 12, 12, 1},
          {"images/skin/classic/button-contextmenu-12x12-idle.png", 12, 12, 1},
          {"images/skin/classic/button-contextmenu-12x12-pressed.png", 12, 12, 1},
          {"images/button-store-storexp-up.png", 32, 16, 1},
          {"images/button-store-storexp-down.png", 32, 16, 1}}},
        {"player-state", {{"images/inventory-states-bar.png", 13, 13, 1}}},
        {"minimap-marker", {{"images/minimap/background-for-highlighting-markers.png", 21, 21, 1}}},
        {"action-bar",
         {{"images/slot-actionbar.png", 34, 34, 1},
          {"images/icon-locked.png", 16, 16, 1},
          {"images/icon-unlocked.png", 16, 16, 1}}},
        {"tutorial-popup",
         {{"images/tutorial/hint_01_alternativecontrols.png", 480, 270, 1},
          {"images/tutorial/hint_03_vocationknight.png", 480, 270, 1},
          {"images/tutorial/hint_04_vocationpaladin.png", 480, 270, 1},
          {"images/tutorial/hint_05_vocationsorcerer.png", 480, 270, 1},
          {"images/tutorial/hint_06_vocationdruid.png", 480, 270, 1},
          {"images/tutorial/hint_07_arrivalmainknight.jpg", 480, 270, 1},
          {"images/tutorial/hint_08_arrivalmainpaladin.jpg", 480, 270, 1},
          {"images/tutorial/hint_09_arrivalmainsorcerer.jpg", 480, 270, 1},
          {"images/tutorial/hint_10_arrivalmaindruid.jpg", 480, 270, 1},
          {"images/tutorial/backdrop_crest.png", 120, 68, 1},
          {"images/tutorial/banner_tutorialpopup01.png", 960, 60, 1},
          {"images/tutorial/backdrop_vocations.jpg", 300, 40, 1},
          {"images/tutorial/backdrop_combat.jpg", 300, 40, 1},
          {"images/tutorial/backdrop_loot.jpg", 300, 40, 1},
          {"images/tutorial/banner_vocation_knight.png", 220, 40, 1},
          {"images/tutorial/banner_vocation_sorcerer.png", 220, 40, 1},
          {"images/tutorial/banner_vocation_druid.png", 220, 40, 1},
          {"images/tutorial/banner_vocation_paladin.png", 220, 40, 1},
          {"images/tutorial/backdrop_knight.jpg", 220, 300, 1},
          {"images/tutorial/backdrop_sorcerer.jpg", 220, 300, 1},
          {"images/tutorial/backdrop_druid.jpg", 220, 300, 1},
          {"images/tutorial/backdrop_paladin.jpg", 220, 300, 1},
          {"images/tutorial/banner_combat_01.png", 300, 40, 1},
          {"images/tutorial/banner_combat_02.png", 300, 40, 1},
          {"images/tutorial/banner_combat_03.png", 300, 40, 1},
          {"images/tutorial/banner_loot_01.png", 300, 40, 1},
          {"images/tutorial/banner_loot_02.png", 368, 40, 1},
          {"images/tutorial/banner_loot_03.png", 300, 40, 1}}},
        // The minimap panel: its crosshairs, the compass rose's nine cells and
        // the time-of-day strip (noon first, then a second copy so that it
        // wraps) under its glass.
        {"minimap-panel",
         {{"images/automap-crosshair-dark.png", 11, 11, 1},
          {"images/automap-crosshair-light.png", 11, 11, 1},
          {"images/automap-rose-nw.png", 62, 62, 1},
          {"images/automap-rose-n.png", 62, 62, 1},
          {"images/automap-rose-ne.png", 62, 62, 1},
          {"images/automap-rose-w.png", 62, 62, 1},
          {"images/automap-rose-idle.png", 62, 62, 1},
          {"images/automap-rose-e.png", 62, 62, 1},
          {"images/automap-rose-sw.png", 62, 62, 1},
          {"images/automap-rose-s.png", 62, 62, 1},
          {"images/automap-rose-se.png", 62, 62, 1},
          {"images/timedisplay-scroll.png", 120, 14, 1},
          {"images/timedisplay-glass.png", 50, 14, 1}}},
    };
}

} // namespace orvan::client::tools
