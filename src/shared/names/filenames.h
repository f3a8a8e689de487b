// File names of the client and where they live (see TOrvanFileSystemHelper).
#pragma once

namespace orvan::shared {

inline constexpr char configurationFileName[] = "config.ini"; // user "conf", else ":/conf/"
inline constexpr char embeddedConfigurationFolder[] = ":/conf/";
inline constexpr char logFileName[] = "client.log";                    // log folder
inline constexpr char clientOptionsFileName[] = "clientoptions.json";  // user "conf"; default in ":/tutorial"
inline constexpr char gpuBlacklistFileName[] = "gpublacklist.json";    // user "conf"
inline constexpr char minimapMarkersFileName[] = "minimapmarkers.bin"; // minimap folder
inline constexpr char minimapColorImageName[] = "Minimap_Color_%1_%2_%3.png";
inline constexpr char minimapWaypointCostImageName[] = "Minimap_WaypointCost_%1_%2_%3.png";
inline constexpr char compendiumFileName[] = "compendium.json"; // cache folder
inline constexpr char eventScheduleFileName[] = "eventschedule.json";
inline constexpr char onlineNumbersFileName[] = "onlinenumbers.json";
inline constexpr char boostedCreatureFileName[] = "boostedcreature.json";
inline constexpr char systemSurveyFileName[] = "systemsurvey.txt";     // log folder
inline constexpr char assetsChecksumFileName[] = "assets.json.sha256"; // parent of the application's folder
inline constexpr char launcherExecutableName[] = "Orvan.exe";
inline constexpr char clientLauncherExecutableName[] = "client_launcher.exe";
inline constexpr char translationFileName[] = "client.en";             // application's folder
inline constexpr char forcePatchMarkerFileName[] = "FORCE_PATCH";      // parent of the application's folder
inline constexpr char soundCatalogueFileName[] = "catalog-sound.json"; // assets folder
inline constexpr char tutorialCataloguePath[] = ":/tutorial/tutorial-catalog.json";
inline constexpr char tutorialResourceFolder[] = ":/tutorial";

} // namespace orvan::shared
