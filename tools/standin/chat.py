#!/usr/bin/env python3
"""Chat in the stand-in's world: the chat requests as the client writes
them, and the answers of its NPC, of a second player and of its channels.

The messages go out through servermessages.py. Standard library only.
"""

import protocol
import servermessages as sm

# Client chat requests.
REQ_TALK = 150
REQ_GET_CHANNELS = 151
REQ_JOIN_CHANNEL = 152
REQ_LEAVE_CHANNEL = 153
REQ_PRIVATE_CHANNEL = 154
REQ_CLOSE_NPC_CHANNEL = 158
REQ_OPEN_CHANNEL = 170
REQ_INVITE_TO_CHANNEL = 171
REQ_EXCLUDE_FROM_CHANNEL = 172
# A click on an NPC: the NPC answers as to a greeting.
REQ_GREET = 238
REQUEST_NAMES = {REQ_TALK: "Talk", REQ_GET_CHANNELS: "GetChannels", REQ_JOIN_CHANNEL: "JoinChannel",
                 REQ_LEAVE_CHANNEL: "LeaveChannel", REQ_PRIVATE_CHANNEL: "PrivateChannel",
                 REQ_CLOSE_NPC_CHANNEL: "CloseNPCChannel", REQ_OPEN_CHANNEL: "OpenChannel",
                 REQ_INVITE_TO_CHANNEL: "InviteToChannel", REQ_EXCLUDE_FROM_CHANNEL: "ExcludeFromChannel",
                 REQ_GREET: "Greet"}
CHAT_REQUESTS = frozenset(REQUEST_NAMES)

# Talk modes.
SAY, WHISPER, YELL, PRIVATE_FROM, PRIVATE_TO = 1, 2, 3, 4, 5
CHANNEL, NPC_FROM_START_BLOCK, NPC_FROM, NPC_TO = 7, 10, 11, 12
GAMEMASTER_CHANNEL, GAMEMASTER_PRIVATE_TO = 14, 16
FAILURE = 21
# Channel events.
JOIN, LEAVE, INVITE, EXCLUDE = 0, 1, 2, 3

# The password of a request is never written to the transcript.
PASSWORD_MASK = "***"

NPC = {"name": "Ysolde", "at": (-3, -2), "id": 0x80000001}
SECOND_PLAYER = {"name": "Party Lumen", "at": (2, 3), "level": 30}
OTHER_PLAYER = "Skull Marked"
GREETINGS = ("hi", "hello")
# The locating spell said aloud ("exiva <name>") answers ExivaSuppressed.
EXIVA_SPELL = "exiva "
GREETING_ANSWER = "Welcome, {name}! Ask me about my {job}, a {trade} or the {weather}."
# keyword -> answer; every answer links further keywords.
KEYWORDS = {
    "job": "I keep the {lamps} of this square burning. Say {bye} when you leave.",
    "trade": "Have a look at my wares, or ask me about my {job}.",
    "weather": "Rain from the {lake}, as always.",
    "lamps": "Seven {lamps}, one at every corner. Ask about the {weather}.",
    "lake": "Do not swim in the {lake}. Ask about my {job}.",
    "bye": "Good bye, {name}. Come back with a {trade}.",
}
NOT_UNDERSTOOD = "I do not understand. Ask me about my {job}."
# The second player's talk near the spawn once the world is entered.
SECOND_PLAYER_TALK = ((SAY, "Nice weather today."), (YELL, "Anyone up for the lake?"),
                      (WHISPER, "psst, over here"))
FIRST_PRIVATE = "Hi {name}, welcome to Standin!"
PRIVATE_ANSWER = "You wrote: %s"
OFFLINE = "A player with this name is not online."

# GetChannels: (id, name), the own private channel to open last.
OWN_PRIVATE = 65535
GUILD_CHANNEL, PARTY_CHANNEL = 0x00, 0x01
OPEN_CHANNELS = ((GUILD_CHANNEL, "Standin Guild"), (PARTY_CHANNEL, "Party"), (5, "Trade"), (6, "World Chat"))
OWN_CHANNEL_ID = 0x2000
CHANNEL_UNKNOWN = "This channel does not exist."
NOT_IN_CHANNEL = "You are not in this channel."


def parse(message):
    """A chat request from its type byte on -> {"request", "type", ...}:
    Talk: mode, receiver (modes 5 and 16), channel (modes 7 and 14), text;
    Join/LeaveChannel: channel; PrivateChannel, Invite/Exclude: name.
    Raises ProtocolError on anything else or trailing bytes."""
    reader = protocol.Reader(message)
    request = reader.u8()
    if request not in CHAT_REQUESTS:
        raise protocol.ProtocolError("request %d is no chat request" % request)
    fields = {"request": REQUEST_NAMES[request], "type": request}
    if request == REQ_TALK:
        fields["mode"] = reader.u8()
        if fields["mode"] in (PRIVATE_TO, GAMEMASTER_PRIVATE_TO):
            fields["receiver"] = reader.text()
        if fields["mode"] in (CHANNEL, GAMEMASTER_CHANNEL):
            fields["channel"] = reader.u16()
        fields["text"] = reader.text()
    elif request in (REQ_JOIN_CHANNEL, REQ_LEAVE_CHANNEL):
        fields["channel"] = reader.u16()
    elif request in (REQ_PRIVATE_CHANNEL, REQ_INVITE_TO_CHANNEL, REQ_EXCLUDE_FROM_CHANNEL):
        fields["name"] = reader.text()
    elif request == REQ_GREET:
        fields["creature"] = reader.u32()
    if reader.remaining():
        raise protocol.ProtocolError("%d bytes after the %s request" % (reader.remaining(), fields["request"]))
    return fields


def encode_talk(fields):
    """The talk request of parse's fields, as the client writes it."""
    data = sm.u8(REQ_TALK) + sm.u8(fields["mode"])
    if "receiver" in fields:
        data += sm.text(fields["receiver"])
    if "channel" in fields:
        data += sm.u16(fields["channel"])
    return data + sm.text(fields["text"])


def masked(fields, message, password):
    """(fields, message hex) for the transcript: a text equal to the
    password becomes "***", in the decoded fields and in the bytes."""
    if fields.get("text") != password or not password:
        return fields, message.hex()
    fields = dict(fields, text=PASSWORD_MASK)
    return fields, encode_talk(fields).hex()


def _fill(template, name):
    return template.replace("{name}", name)


class Chat:
    """The chat of one session's world. send(bytes) sends one packet."""

    def __init__(self, character, spawn, send):
        self.name = character["name"]
        self.level = character.get("level", 1) + 1
        self.spawn = spawn
        self.send = send
        self.statement = 0
        self.talked = False
        self.joined = {}          # channel id -> name
        self.own_channel = False

    def _at(self, offset):
        return (self.spawn[0] + offset[0], self.spawn[1] + offset[1], self.spawn[2])

    def _statement(self):
        self.statement += 1
        return self.statement

    def _second(self, mode, text):
        position = self._at(SECOND_PLAYER["at"]) if mode in sm.TALK_POSITION_MODES else None
        return sm.talk(self._statement(), SECOND_PLAYER["name"], SECOND_PLAYER["level"], mode, text,
                       position=position)

    def entered(self):
        """After the world entry: the second player talks near the spawn."""
        self.send(b"".join(self._second(mode, text) for mode, text in SECOND_PLAYER_TALK))

    def handle(self, fields):
        kind = fields["type"]
        if kind == REQ_TALK:
            self._talk(fields)
        elif kind == REQ_GET_CHANNELS:
            self.send(sm.channels(list(OPEN_CHANNELS) + [(OWN_PRIVATE, "Private Chat Channel")]))
        elif kind == REQ_JOIN_CHANNEL:
            self._join(fields["channel"])
        elif kind == REQ_LEAVE_CHANNEL:
            self.joined.pop(fields["channel"], None)
            if fields["channel"] == OWN_CHANNEL_ID:
                self.own_channel = False
        elif kind == REQ_OPEN_CHANNEL:
            self._join(OWN_PRIVATE)
        elif kind == REQ_PRIVATE_CHANNEL:
            if fields["name"] == SECOND_PLAYER["name"]:
                self.send(sm.private_channel(fields["name"]))
            else:
                self.send(sm.message(FAILURE, OFFLINE))
        elif kind in (REQ_INVITE_TO_CHANNEL, REQ_EXCLUDE_FROM_CHANNEL) and self.own_channel:
            event = INVITE if kind == REQ_INVITE_TO_CHANNEL else EXCLUDE
            self.send(sm.channel_event(OWN_CHANNEL_ID, fields["name"], event))
        elif kind == REQ_GREET and fields["creature"] == NPC["id"]:
            self._answer(self._npc(GREETINGS[0]))

    def _join(self, channel):
        if channel == OWN_PRIVATE:
            self.own_channel = True
            self.joined[OWN_CHANNEL_ID] = "%s's Channel" % self.name
            self.send(sm.open_own_channel(OWN_CHANNEL_ID, self.joined[OWN_CHANNEL_ID], [self.name], []))
            return
        names = dict(OPEN_CHANNELS)
        if channel not in names:
            self.send(sm.message(FAILURE, CHANNEL_UNKNOWN))
            return
        self.joined[channel] = names[channel]
        # Others come and go as the player joins: one joins, one leaves.
        self.send(sm.open_channel(channel, names[channel], [self.name, SECOND_PLAYER["name"], OTHER_PLAYER], [])
                  + sm.channel_event(channel, OTHER_PLAYER, LEAVE)
                  + sm.channel_event(channel, "Rider Quen", JOIN))

    def _talk(self, fields):
        mode, text = fields["mode"], fields["text"]
        answer = b""
        if mode in (SAY, WHISPER, YELL):
            # Echoed to the speaker as to everyone around.
            answer = sm.talk(self._statement(), self.name, self.level, mode, text, position=self.spawn)
            # A greeting said aloud reaches the NPC as one in its channel does.
            if mode == SAY and text.strip().lower() in GREETINGS:
                answer += self._npc(text)
            # Locating anyone: every character here has suppressed it.
            if mode == SAY and text.strip().lower().startswith(EXIVA_SPELL):
                answer += sm.exiva_suppressed()
        elif mode in (CHANNEL, GAMEMASTER_CHANNEL):
            channel = fields["channel"]
            if channel in self.joined:
                answer = sm.talk(self._statement(), self.name, self.level, CHANNEL, text, channel=channel)
            else:
                answer = sm.message(FAILURE, NOT_IN_CHANNEL)
        elif mode in (PRIVATE_TO, GAMEMASTER_PRIVATE_TO):
            if fields["receiver"] == SECOND_PLAYER["name"]:
                answer = self._second(PRIVATE_FROM, PRIVATE_ANSWER % text)
            else:
                answer = sm.message(FAILURE, OFFLINE)
        elif mode == NPC_TO:
            answer = self._npc(text)
        self._answer(answer)

    def _answer(self, answer):
        """Sends an answer; the first one brings the second player's
        private greeting along."""
        if not self.talked and answer:
            self.talked = True
            answer += self._second(PRIVATE_FROM, _fill(FIRST_PRIVATE, self.name))
        if answer:
            self.send(answer)

    def _npc(self, text):
        said = text.strip().lower()
        if said in GREETINGS:
            return sm.talk(0, NPC["name"], 0, NPC_FROM_START_BLOCK, _fill(GREETING_ANSWER, self.name),
                           position=self._at(NPC["at"]))
        return sm.talk(0, NPC["name"], 0, NPC_FROM, _fill(KEYWORDS.get(said, NOT_UNDERSTOOD), self.name))


# --- scenario "chat-edge" -------------------------------------------------------------
# Talk modes of every route of the client's chat handler, and one it ignores (30).
EDGE_TALK_MODES = (1, 2, 3, 9, 36, 37, 52, 53, 4, 13, 15, 19, 10, 11, 7, 8, 14, 30)
# Server-text modes of every route, and one the client ignores (1).
EDGE_MESSAGE_MODES = (6, 17, 30, 21, 54, 22, 32, 44, 39, 18, 19, 20, 38, 49, 50, 51, 23, 24, 27, 25, 26, 28, 29,
                      43, 48, 31, 34, 33, 35, 1)
EDGE_LOOT_TEXTS = ("Loot of a rat: {130|gold coin}, 3 {189|light rune}.",
                   "Loot of a shade: <img src=x> and {140|vial}.",
                   "Loot of nothing: {}, {130|}, {|name} and {abc|def}.")
EDGE_CHANNEL = 0x20
EDGE_CHANNELS = ((EDGE_CHANNEL, "../../conf/x"), (0x21, "c" * 300), (0x22, "<b>bold</b> & {130|gold coin}"))


def edge_messages(spawn):
    """One packet: talk of every mode, server texts of every mode (damage
    of value 0 and second value 25 among them), loot texts, odd channels
    and channel events 0 to 5."""
    return b"".join(edge_message_list(spawn))


def edge_message_list(spawn):
    data = []
    for number, mode in enumerate(EDGE_TALK_MODES):
        position = spawn if mode in sm.TALK_POSITION_MODES else None
        data.append(sm.talk(100 + number, "Edge Talker", 12, mode, "talk in mode %d" % mode, position=position,
                        channel=EDGE_CHANNEL, flag=number % 2 == 0))
    for mode in EDGE_MESSAGE_MODES:
        data.append(sm.message(mode, "text in mode %d" % mode, position=spawn, value=-12, colour=180,
                               second_value=7, second_colour=30, channel=EDGE_CHANNEL))
    data.append(sm.message(23, "a blocked hit", position=spawn, value=0, colour=180, second_value=25,
                           second_colour=30))
    data.append(sm.message(26, "a large gain", position=spawn, value=1 << 40, colour=215))
    data += [sm.message(31, loot) for loot in EDGE_LOOT_TEXTS]
    data.append(sm.channels(list(EDGE_CHANNELS)))
    data.append(sm.open_channel(EDGE_CHANNEL, EDGE_CHANNELS[0][1], ["Edge Talker"], ["Invited"]))
    data.append(sm.open_channel(0x21, EDGE_CHANNELS[1][1], [], []))
    data += [sm.channel_event(EDGE_CHANNEL, "Edge Talker", event) for event in range(6)]
    data.append(sm.channel_event(0x99, "Nobody", 1))       # a channel that is not open
    return data
