#!/usr/bin/env python3
"""Independent writer of the golden bytes in gameserver_serverb_golden_test.cpp.

Encodes a few server-message envelopes by hand (protowire.py: the proto2 wire
rules without any protobuf library) and prints each as a hex string under its
name in the test's table. Run it and paste the output when a message's
expected bytes change;
the CTest golden_table_gameserver_serverb_golden fails while the two differ.
"""
from protowire import double, sub, text, vint


def envelope(kind, body, sequence_number, connection_type):
    meta = vint(2, sequence_number) + vint(3, connection_type)
    return vint(1, kind) + sub(kind, body) + sub(1000, meta)


def prey_data_active():
    outfit = vint(1, 21) + sub(2, vint(1, 0) + vint(2, 94) + vint(3, 78) + vint(4, 132)) + vint(3, 3)
    monster = text(1, "Rat") + sub(2, outfit)
    body = (vint(1, 1)            # slot_id
            + vint(2, 2)          # PREY_STATE_ACTIVE
            + sub(4, monster)
            + vint(5, 2)          # PREY_BONUS_XP_BONUS
            + vint(6, 40)
            + vint(7, 7)
            + vint(8, 7200)
            + vint(9, 0)          # free reroll available now: present and 0
            + vint(10, 2))        # PREY_LOCK_PREY
    return envelope(232, body, 5, 1)


def monster_race_grade1():
    body = (vint(1, 1234) + text(2, "Mammals") + vint(3, 2)   # MONSTER_UNLOCK_DETAIL_GRADE1
            + vint(4, 300) + vint(5, 5) + vint(6, 10) + vint(7, 25)
            + vint(8, 3)          # MONSTER_DIFFICULTY_MEDIUM
            + vint(9, 0)          # first rarity, set explicitly
            + vint(11, 15)
            + vint(12, 1)         # MONSTER_ATTACK_RANGE_RANGED
            + vint(13, 1) + vint(14, 500) + vint(15, 250) + vint(16, 220) + vint(17, 12)
            + double(18, 1.25))
    return envelope(215, body, 70000, 0)


def bonus_effects_negative_balance():
    body = vint(1, -5) + vint(3, 0) + vint(4, 17) + vint(4, 300)
    return envelope(216, body, 1, 0)


def blessings():
    # Repeated enums go out unpacked: one tag per value, in list order.
    body = vint(1, 1) + vint(1, 256) + vint(1, 2) + vint(2, 2)
    return envelope(156, body, 9, 0)


def request_purchase_confirmation():
    body = vint(1, 70000) + vint(2, 6) + text(7, "Sure?")   # CONFIRMATION_NEEDED
    return envelope(225, body, 2, 1)


def exaltation_result_downgrade():
    body = (vint(1, 0)            # EXALTATION_ACTION_FUSE
            + vint(2, 1)
            + sub(3, vint(1, 3079) + vint(2, 1))
            + sub(4, vint(1, 3079) + vint(2, 2))
            + vint(5, 4)          # EXALTATION_FUSION_BONUS_DOWNGRADE_RESOURCE_OBJECT
            + sub(7, vint(1, 3079) + vint(2, 0))
            + vint(8, 1))
    return envelope(138, body, 3, 0)


def golden_cases():
    return [("prey slot, active", prey_data_active()),
            ("bestiary race, first detail grade", monster_race_grade1()),
            ("bonus effects, negative balance", bonus_effects_negative_balance()),
            ("blessings, unpacked list", blessings()),
            ("purchase data, confirmation", request_purchase_confirmation()),
            ("exaltation result, downgrade bonus", exaltation_result_downgrade()),
            # Envelopes without metadata whose body holds a value outside a
            # closed enumeration.
            ("prey state 7", vint(1, 232) + sub(232, vint(1, 1) + vint(2, 7))),
            ("blessing completion 0", vint(1, 156) + sub(156, vint(2, 0))),
            ("purchase data type 5", vint(1, 225) + sub(225, vint(2, 5)))]


if __name__ == "__main__":
    for name, data in golden_cases():
        print("%s (%d bytes):\n  \"%s\"" % (name, len(data), data.hex()))
