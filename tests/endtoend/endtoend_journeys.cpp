// The journeys a person takes through the client, in the order they run:
// each starts where the one before left the client. They are compiled as
// this one unit so that their tests register in this order, whatever order
// the linker gives objects; main checks it.
#include "journeys/01_login.cpp"
#include "journeys/02_gamescreen.cpp"
#include "journeys/03_containers.cpp"
#include "journeys/03_market.cpp"
#include "journeys/04_walking.cpp"
#include "journeys/05_chat.cpp"
#include "journeys/06_clickwalking.cpp"
#include "journeys/07_npcchat.cpp"
#include "journeys/08_minimap.cpp"
#include "journeys/09_actionbars.cpp"
#include "journeys/10_sound.cpp"
#include "journeys/11_relogin.cpp"
#include "journeys/12_options.cpp"
#include "journeys/13_closing.cpp"
#include "journeys/14_tutorial.cpp"
#include "journeys/20_features_login.cpp"
#include "journeys/21_features_cyclopedia.cpp"
#include "journeys/22_features_trade.cpp"
#include "journeys/23_features_store.cpp"
#include "journeys/24_features_wheelforge.cpp"
