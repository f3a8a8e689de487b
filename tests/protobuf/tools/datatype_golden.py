#!/usr/bin/env python3
"""Independent writer of the golden bytes used by datatypes_golden_test.cpp.

Encodes each data-type sample by hand (tags, varints, length prefixes) without
any protocol-buffer library, and prints the C++ table rows. Re-run after
changing a sample and paste the output into the test;
the CTest golden_table_datatype_golden fails while the two differ.
"""

import protowire


vi = protowire.vint
ld = protowire.sub
text = protowire.text
single = protowire.single


def coordinate(x, y, z):
    return vi(1, x) + vi(2, y) + vi(3, z)


def outfit_color(head, torso, legs, detail):
    return vi(1, head) + vi(2, torso) + vi(3, legs) + vi(4, detail)


SAMPLES = []


def sample(name, payload):
    SAMPLES.append((name, payload))


sample("Coordinate", coordinate(32097, 31205, 7))

creature = (
    vi(2, 0x10000001)
    + vi(3, 1)  # CREATURE_TYPE_MONSTER
    + text(6, "Rat")
    + vi(7, 100)
    + vi(8, 2)  # CREATURE_DIRECTION_SOUTH
    + ld(9, vi(1, 21) + ld(2, outfit_color(78, 69, 58, 76)) + vi(3, 3))
    + vi(13, 220)
    + vi(18, 255)
    + vi(19, 1)
    + vi(23, 1)
    + ld(24, vi(2, 5) + vi(3, 2))  # CREATUREICON_FIENDISH_MONSTER, number 2
)
sample("CreatureInstance", vi(1, 99) + ld(100, creature))

sample("GraphicalEffectInstance", vi(1, 13) + ld(104, ld(1, coordinate(100, 200, 7)) + vi(2, 250)))

sample(
    "SoundEffectInstance",
    ld(111, ld(1, coordinate(100, 200, 7)) + vi(2, 1234) + vi(3, 1) + vi(4, 2)),
)

map_field = (
    ld(1, vi(1, 4526))
    + ld(1, vi(1, 2148) + ld(101, vi(2, 57)))
    + vi(2, 251)
    + ld(100, ld(1, coordinate(32000, 31000, 7)))
)
sample("MapArea", ld(3, ld(1, ld(3, map_field))))

sample("HighscoreVocationFilterAny", vi(1, -1) + text(2, "All"))

sample(
    "MountAndSummonOutfitData",
    vi(2, 368) + ld(3, outfit_color(1, 2, 3, 4)) + vi(4, 1187) + vi(5, 1) + vi(6, 1),
)

sample("ContainerSlotPosition", ld(3, vi(1, 3) + vi(2, 7)))
sample("WholeContainerPosition", ld(3, vi(1, 3) + vi(4, 1)))
sample("UnknownLocationFalse", vi(6, 0))

sample("BosstiaryBossDetail", vi(1, 1000) + vi(4, 2))

sample("SpellDataModification", vi(1, 23) + vi(2, 1) + vi(3, -500))

sample(
    "PartyMemberStats",
    vi(1, 7) + vi(2, 1) + vi(3, 5_000_000_000) + vi(4, 4_294_967_296) + vi(5, 123) + vi(6, 0),
)

sample(
    "CharacterTradeConfigurationRequest",
    vi(1, 57)
    + vi(2, 1_700_000_000)
    + ld(3, vi(1, 3079) + vi(2, 2))
    + ld(4, vi(1, 100))
    + vi(5, 5)
    + vi(5, 300),
)

sample("CharacterInfoStorePurchasesJobs", vi(8, 2) + vi(9, 2) + vi(9, 0))

activity = vi(1, 2) + vi(2, 12) + vi(3, 0)  # TEAM_FINDER_ACTIVTY_HUNT
sample(
    "TeamFinderSettings",
    vi(1, 8) + vi(2, 500) + vi(3, 0x1E) + vi(4, 5) + vi(5, 2) + vi(6, 1_700_000_000)
    + ld(7, activity) + vi(8, 1),
)

sample("HouseDataAuctionedNoBids", vi(1, 35019) + vi(2, 1) + vi(3, 0) + text(4, "") + vi(5, 0) + vi(6, 0))

sample(
    "StoreVisualisationBothGenders",
    vi(1, 4) + ld(6, vi(1, 2) + vi(2, 128) + vi(3, 136) + ld(4, outfit_color(10, 20, 30, 40))),
)

sample(
    "MarketOffer",
    ld(1, vi(1, 1_700_000_000) + vi(2, 3)) + ld(2, vi(1, 3043) + vi(2, 0)) + vi(3, 50) + vi(4, 1000) + vi(5, 3),
)

sample(
    "SkillInfo",
    vi(1, 12) + vi(2, 10) + vi(3, 11) + single(4, 45.67),
)


# Values outside a field's closed enumeration: the field stays unknown.
sample("BlessingCount blessing 3 (no single bit)", vi(1, 3))
sample("ManagedContainerInfo category 26", vi(1, 26))
sample("CharacterInfoSkill skill type 2", vi(1, 2))
sample("FriendSettingsEntry group 4", vi(1, 4))
sample("ShowOffSocketData direction 4", vi(4, 4))
sample("HouseData state 5", vi(3, 5))
sample("CharacterInfoKill status 5", vi(3, 5))


def golden_cases():
    return SAMPLES


if __name__ == "__main__":
    for name, payload in SAMPLES:
        print('    {"%s", "%s"},' % (name, payload.hex()))
