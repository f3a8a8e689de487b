// Groups and keys of the configuration file "config.ini", and the names of
// the hotkey sets that the hotkey options read. Plain character arrays, ready
// before any static initialiser runs.
#pragma once

namespace orvan::config {

// Configuration groups of "config.ini".
inline constexpr char configGroupUrls[] = "URLS";
inline constexpr char configGroupGraphics[] = "GRAPHICS";
inline constexpr char configGroupNetwork[] = "NETWORK";
inline constexpr char configGroupDebug[] = "DEBUG";
inline constexpr char configGroupChat[] = "CHAT";
inline constexpr char configGroupFpsHistory[] = "FPSHISTORY";

// Keys of group "URLS".
inline constexpr char configKeyFpsHistoryRecipient[] = "fpsHistoryRecipient";
inline constexpr char configKeyLoginWebService[] = "loginWebService";
inline constexpr char configKeyHintsUrl[] = "hintsUrl";
inline constexpr char configKeyCrashReportUrl[] = "crashReportUrl";
inline constexpr char configKeyTutorialProgressWebService[] = "tutorialProgressWebService";
inline constexpr char configKeyWheelOfDestinyPlannerUrl[] = "wheelOfDestinyPlannerUrl";
// The client web service (news, event schedule, start-screen numbers), the
// account-creation service and its two challenge pages.
inline constexpr char configKeyClientWebService[] = "clientWebService";
inline constexpr char configKeyAccountCreationClientServices[] = "accountCreationClientServices";
inline constexpr char configKeyAccountCreationRecaptchaV2Content[] = "accountCreationClientServicesRecaptchaV2Content";
inline constexpr char configKeyAccountCreationRecaptchaV3Content[] = "accountCreationClientServicesRecaptchaV3Content";
// Keys of group "GRAPHICS".
inline constexpr char configKeySpritesheetCacheSize[] = "spritesheetCacheSize";
inline constexpr char configKeyQsgAtlasWidth[] = "qsgAtlasWidth";
inline constexpr char configKeyQsgAtlasHeight[] = "qsgAtlasHeight";
inline constexpr char configKeyRenderLoopType[] = "renderLoopType";
// Keys of group "NETWORK".
inline constexpr char configKeyMaxConcurrentDownloads[] = "maxConcurrentDownloads";
inline constexpr char configKeyLoginPublicKey[] = "loginPublicKey";
// Keys of group "DEBUG".
inline constexpr char configKeyShowSpeechBubbleBoundingRect[] = "showSpeechBubbleBoundingRect";
inline constexpr char configKeySimulatedGameserverLag[] = "simulatedGameserverLag";
inline constexpr char configKeySimulatedGameclientLag[] = "simulatedGameclientLag";
// Keys of group "CHAT".
inline constexpr char configKeyMaxChatBacklogLength[] = "maxChatBacklogLength";
inline constexpr char configKeyMaxChatInputHistoryLength[] = "maxChatInputHistoryLength";
// Keys of group "FPSHISTORY".
inline constexpr char configKeySampleRateMsec[] = "sampleRateMsec";
inline constexpr char configKeyUploadRateSec[] = "uploadRateSec";

// The sets of the default hotkey document: the shortcuts every set gets, and
// one starting set per vocation; the first vocation's set is current at first.
inline constexpr char hotkeySetGlobalShortcuts[] = "GlobalShortcuts";
inline constexpr char hotkeySetKnight[] = "Knight";
inline constexpr char hotkeySetPaladin[] = "Paladin";
inline constexpr char hotkeySetSorcerer[] = "Sorcerer";
inline constexpr char hotkeySetDruid[] = "Druid";
inline constexpr const char* defaultHotkeySetName = hotkeySetKnight;

} // namespace orvan::config
