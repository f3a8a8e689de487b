#!/usr/bin/env python3
"""Independent writer of the golden bytes in gameserver_envelope_test.cpp.

Encodes server-message envelopes and bodies by hand with the shared wire
encoder (protowire.py, no protobuf library), repeated scalars unpacked, and
prints each case as a hex string. Run it and paste the output when a case's
expected bytes change;
the CTest golden_table_gameserver_servera_golden fails while the two differ.
"""
from protowire import double, single, sub, text, vint


def coordinate(x, y, z):
    return vint(1, x) + vint(2, y) + vint(3, z)


def envelope(kind, extension_number, body, meta=None):
    out = vint(1, kind) + sub(extension_number, body)
    if meta is not None:
        out += sub(1000, meta)
    return out


def cases():
    # Kind 29 (ping), an empty body, with metadata of a replayed packet.
    ping = envelope(29, 29, b"", vint(1, 1700000000123) + vint(2, 7) + vint(3, 1))

    # An opcode that names no kind: type UNKNOWN, body 300 with the opcode.
    unknown_60 = envelope(0, 300, vint(1, 60))
    keyframe_begin = envelope(1, 300, vint(1, 1))

    # Creature speed: the creature record names the creature twice.
    creature = vint(1, 0x10000001) + vint(2, 0x10000001) + vint(13, 220)
    creature_speed = envelope(143, 143, sub(1, creature) + vint(2, 110))

    login_success = envelope(23, 23,
                             vint(1, 0x10000001) + vint(2, 50)
                             + double(3, 857.36) + double(4, 261.29) + double(5, -4795.01)
                             + vint(8, 1) + text(9, "https://store.example/images/")
                             + vint(10, 25) + vint(12, 2))

    # Repeated scalars are written one tag per value.
    player_data_basic = envelope(159, 159,
                                 vint(1, 1) + vint(2, 1893456000) + vint(3, 3)
                                 + vint(5, 1) + vint(5, 300) + vint(6, 1))

    damage = envelope(180, 180,
                      vint(1, 24) + sub(2, coordinate(32000, 31000, 7))
                      + vint(3, -25) + vint(4, 180) + vint(5, -3) + vint(6, 35)
                      + text(8, "You lose 28 hitpoints."))

    talk = envelope(170, 170,
                    vint(1, 4711) + text(2, "Aldo") + vint(3, 120) + vint(4, 1)
                    + sub(5, coordinate(100, 200, 7)) + text(7, "h\u00e9llo") + vint(8, 0))

    skills = envelope(161, 161,
                      sub(1, vint(1, 80) + vint(2, 75)) + sub(9, single(1, 10.5) + single(2, 5.0))
                      + sub(15, vint(1, 470000) + vint(2, 450000))
                      + sub(20, vint(1, 1) + vint(2, -2)))

    # Negative enum and int32 values take ten bytes.
    highscores = envelope(177, 177,
                          vint(1, 0) + text(2, "Aurelia") + text(3, "Aurelia") + vint(4, 0) + vint(4, 2)
                          + vint(5, -1) + sub(6, vint(1, -1) + text(2, "All"))
                          + vint(7, -1) + vint(9, 3) + vint(10, 1) + vint(11, 50)
                          + vint(13, -1) + vint(15, 1) + vint(16, 600))

    stream = sub(1, envelope(30, 30, b"")) + sub(1, envelope(163, 163, vint(1, 42)))

    return [
        ("kPingEnvelope", ping),
        ("kUnknownOpcode60", unknown_60),
        ("kKeyframeBegin", keyframe_begin),
        ("kCreatureSpeed", creature_speed),
        ("kLoginSuccess", login_success),
        ("kPlayerDataBasic", player_data_basic),
        ("kDamageMessage", damage),
        ("kTalkSay", talk),
        ("kPlayerSkills", skills),
        ("kHighscores", highscores),
        ("kStream", stream),
    ] + [
        # Bodies with a value outside a closed enumeration.
        ("session end reason 5", vint(1, 5)),
        ("attack mode 0", vint(1, 0)),
        ("message dialog type 4", vint(1, 4)),
        ("screenshot event 0", vint(1, 0)),
        ("channel event 5", vint(3, 5)),
        ("player state 28 in a list", vint(1, 0) + vint(1, 28)),
    ]


def golden_cases():
    return cases()


if __name__ == "__main__":
    for name, data in cases():
        if " " in name:
            print('{"%s", "%s"},' % (name, data.hex()))
        else:
            print('const std::string %s = "%s";' % (name, data.hex()))
