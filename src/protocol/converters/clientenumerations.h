// The client's own enumerations for protocol values that several areas use.
// Each keeps the protocol's numbers; the converters decide which exist.
#pragma once

namespace orvan::protocol {

enum class EClientInventorySlot : int {
    Head = 1,
    Neck = 2,
    Back = 3,
    Torso = 4,
    RightHand = 5,
    LeftHand = 6,
    Legs = 7,
    Feet = 8,
    Finger = 9,
    Hip = 10,
    StoreInbox = 11,
    Premium = 12,
    Blessings = 13,
};

enum class EClientVocation : int {
    None = 0,
    Knight = 1,
    Paladin = 2,
    Sorcerer = 3,
    Druid = 4,
};

enum class EClientBuddyStatus : int {
    Offline = 0,
    Online = 1,
    Pending = 2,
    ExerciseWeaponTraining = 3,
    InitialLogin = 4,
    Logout = 5,
};

// One bit each.
enum class EClientBlessing : int {
    Adventurer = 1,
    TwistOfFate = 2,
    WisdomOfSolitude = 4,
    SparkOfPhoenix = 8,
    FireOfSuns = 16,
    SpiritualShielding = 32,
    EmbraceOfOrvan = 64,
    HeartOfTheMountain = 128,
    BloodOfTheMountain = 256,
};

enum class EClientWorldType : int {
    OpenPvp = 0,
    OptionalPvp = 1,
    HardcorePvp = 2,
    RetroOpenPvp = 3,
    RetroHardcorePvp = 4,
};

enum class EClientHighscoresVocationFilter : int {
    Any = -1,
    None = 0,
    Knight = 1,
    Paladin = 2,
    Sorcerer = 3,
    Druid = 4,
};

// The pages of the character information.
enum class EClientCharacterInfoType : int {
    Character = 0,
    GeneralStats = 1,
    CombatStats = 2,
    Deaths = 3,
    Kills = 4,
    Achievements = 5,
    Items = 6,
    OutfitsMountsSummons = 7,
    StorePurchases = 8,
    InspectCharacter = 9,
    AccountInfos = 10,
    Titles = 11,
    InspectCharacterSkillWheel = 12,
};

} // namespace orvan::protocol
