#!/usr/bin/env python3
"""Writes the expected wire bytes of the client requests whose layouts come
without literal byte examples, independently of the C++ encoder: only struct
and the layouts themselves. Run it and paste a changed case into the table
of clientrequestbytes_test.cpp, under the same name;
the CTest golden_table_expected_request_bytes fails while the two differ."""
import struct


def u8(v): return struct.pack('<B', v & 0xFF)
def u16(v): return struct.pack('<H', v & 0xFFFF)
def u32(v): return struct.pack('<I', v & 0xFFFFFFFF)
def u64(v): return struct.pack('<Q', v & 0xFFFFFFFFFFFFFFFF)
def boolean(v): return u8(1 if v else 0)


def text(s):
    data = bytes(ord(c) if ord(c) < 256 else 0x3F for c in s)
    return u16(len(data)) + data


def coordinate(x, y, z): return u16(x) + u16(y) + u8(z)


def container_slot(container, slot): return coordinate(0xFFFF, 64 + container, slot)


OUTFIT = u16(128) + u8(1) + u8(2) + u8(3) + u8(4) + u8(3)

CASES = {
    'talk in say mode ignores channel and receiver': u8(150) + u8(1) + text('hi'),
    'talk to a game master writes receiver, no channel': u8(150) + u8(16) + text('Bob') + text('hi'),
    'talk to a player writes receiver, no channel': u8(150) + u8(5) + text('Bob') + text('hi'),
    'talk in the game-master channel writes the channel, no receiver': u8(150) + u8(14) + u16(9) + text('hi'),
    'talk in a channel cuts the channel id to 16 bits': u8(150) + u8(7) + u16(70000) + text('x'),
    'talk replaces a character outside Latin-1': u8(150) + u8(1) + text('a\u20acb\u00e9'),
    'tactics: attack mode, chase, secure, pvp mode': u8(160) + u8(3) + boolean(True) + boolean(False) + u8(2),
    'follow writes both creature ids': u8(162) + u32(7) + u32(9),
    'podium without configuration': u8(159) + u32(0x01020304) + bytes(11),
    'podium with configuration': u8(159) + u32(9) + coordinate(100, 200, 7) + u16(3031) + u8(2) + u8(3)
        + boolean(True) + boolean(False),
    'own-character highscores write no page': u8(177) + u8(1) + u8(3) + u32(-1) + text('Ab') + u8(2) + u8(0)
        + u8(2) + u8(20),
    'regular highscores write the page': u8(177) + u8(0) + u8(1) + u32(1) + text('') + u8(0) + u16(2) + u8(20),
    'house bid of 2^32 + 5': u8(173) + u8(1) + u32(0x01020304) + u64(2**32 + 5),
    'house move-out: the day only': u8(173) + u8(2) + u32(7) + u32(1700000000),
    'house transfer': u8(173) + u8(3) + u32(7) + u32(1700000000) + text('Al') + u64(1000),
    'cyclopedia map request with all three fields resets only': u8(219) + u8(0) + u16(12),
    'cyclopedia map donation keeps the low 32 bits': u8(219) + u8(1) + u16(34) + u32(5),
    'hireling outfit without hireling id': u8(211) + u8(1) + OUTFIT + u32(0),
    'show-off socket outfit without socket data': u8(211) + u8(2) + OUTFIT + bytes(16),
    'player outfit with mount and summon': u8(211) + u8(0) + OUTFIT + u16(370) + u8(5) + u8(6) + u8(7) + u8(8)
        + boolean(True) + u16(44) + boolean(False),
    'edit buddy keeps the icon low byte in 32 bits': u8(222) + u32(77) + text('hi') + u32(300 & 0xFF)
        + boolean(True) + u8(2) + u8(1) + u8(4),
    'bot report writes no translation': u8(242) + u8(2) + u8(13) + text('Zed') + text('c'),
    'text report writes translation and text id': u8(242) + u8(4) + u8(5) + text('Zed') + text('c') + text('t')
        + u32(99),
    'technical bug report ends after the comment': u8(230) + u8(2) + text('oops'),
    'map bug report writes the coordinate': u8(230) + u8(0) + text('oops') + coordinate(1, 2, 3),
    'typo bug report writes speaker and text': u8(230) + u8(1) + text('oops') + text('Npc') + text('tpyo'),
    'trade an object on the map to a player': u8(125) + coordinate(100, 200, 7) + u16(3031) + u8(2)
        + u32(0x01020304),
    'use an object in a container on a creature': u8(132) + container_slot(2, 5) + u16(3031) + u8(5) + u32(77),
    'dismount writes a false byte': u8(212) + boolean(False),
    'quick loot writes the position before the type id': u8(143) + container_slot(2, 5) + u16(3031) + u8(5)
        + boolean(True),
    'managed container select': u8(144) + u8(4) + u8(30) + container_slot(0, 1) + u16(2854) + u8(1),
    'loot container select writes the object reference': u8(144) + u8(0) + u8(30) + container_slot(0, 1)
        + u16(2854) + u8(1),
    'managed container fallback': u8(144) + u8(3) + boolean(True),
    'managed container clear with absent category': u8(144) + u8(1) + u8(1),
    'character-trade highlights carry a tier only for upgradeable types': u8(118) + u8(2) + u32(5000)
        + u32(1700000000) + u8(2) + u16(3031) + u8(2) + u16(3000) + u8(1) + u16(3031) + u8(0) + u8(1) + u16(70000),
    'category name deep link without names writes two empty texts': u8(251) + u8(2) + text('') + text('') + u8(1)
        + u8(2),
    'exiva options': u8(202) + boolean(True) + boolean(False) + boolean(True) + boolean(False) + boolean(False)
        + boolean(True) + u16(2) + text('Al') + text('Bo') + u16(0) + u16(1) + text('G') + u16(0),
    'quest flags beyond 255 lose their tail': u8(208) + u8(300) + b''.join(u16(i) for i in range(300 % 256)),
    'object info beyond 255 identifiers lose their tail': u8(243) + u8(257) + u16(0) + u8(0),
    'party hunt price mode': u8(43) + u8(1) + u8(1),
    'team listing for a hunt': u8(44) + u8(3) + u16(100) + u16(200) + u8(0x1E) + u16(5) + u16(3) + boolean(True)
        + u32(1700000000) + u8(2) + u16(11) + u16(12),
    'team member status': u8(44) + u8(2) + u32(123) + u8(3),
    'get outfit for a hireling': u8(210) + u8(2) + u32(0x0A0B0C0D),
    'try an outfit on the player': u8(210) + u8(1) + u16(130),
    'try an outfit on a hireling writes the look type, no hireling': u8(210) + u8(3) + u16(131),
    'inspect player, invite writes the player': u8(206) + u8(1) + u32(42),
    'inspect player, revoke invitation writes the player': u8(206) + u8(5) + u32(42),
    'prey bestiary selection': u8(235) + u8(1) + u8(4) + u16(1234),
    'prey selection from the list writes the index': u8(235) + u8(0) + u8(2) + u8(3),
    'prey auto-extend writes its kind': u8(235) + u8(2) + u8(5) + u8(2),
    'hunting task start': u8(186) + u8(0) + u8(3) + boolean(True) + u16(77),
    'daily reward collection': u8(218) + boolean(True) + u8(2) + u16(3031) + u8(10) + u16(3035) + u8(1),
    'buy store offer for a world change': u8(252) + u32(9) + u8(2) + text('Zeta'),
    'store filter event': u8(233) + u8(1) + text('ab'),
    'store closed event': u8(233) + u8(3) + u32(61),
    'character info deaths page': u8(229) + u32(5) + u8(3) + u16(25) + u16(2),
    'monster list by race ids': u8(226) + u8(1) + u16(2) + u16(10) + u16(300),
    'bonus effect assignment': u8(228) + u8(2) + u8(1) + u16(99),
    'inspect a trade-list object': u8(205) + u8(1) + u16(3031) + u8(0),
    'inspect an object on the map': u8(205) + u8(0) + coordinate(100, 200, 7),
    'friend setting change': u8(129) + u8(16) + u8(2) + boolean(True) + boolean(False) + boolean(True),
    'friend group change': u8(129) + u8(10) + u32(55) + u8(1),
    'friend invite: the target only': u8(129) + u8(3) + u32(55),
    'friend badge visibility': u8(129) + u8(13) + u32(0x01020304) + boolean(True),
    'friend character title': u8(129) + u8(14) + u8(9),
    'add a buddy group': u8(223) + u8(1) + text('Hunt'),
    'object at an unset unknown location writes zeros, not its detail': u8(140) + coordinate(0, 0, 0) + u16(3031)
        + u8(0),
    'create an anonymous buy offer with a tier': u8(246) + u8(0) + u16(3031) + u8(1) + u16(2) + u64(2**32 + 7)
        + boolean(True),
    'transfer coins writes the recipient before the amount': u8(239) + text('Bob') + u32(250),
    'edit a buddy group writes the group before the name': u8(223) + u8(2) + u8(7) + text('Ab'),
    'use one object with another': u8(131) + coordinate(0xFFFF, 3, 0) + u16(3031) + u8(3) + coordinate(10, 20, 7)
        + u16(1000) + u8(1),
    'edit list': u8(138) + u8(1) + u32(0xDEADBEEF) + text('Al\nBo'),
    'look at an object of an NPC trade': u8(121) + u16(3031) + u8(5),
    'answer modal dialog writes the button before the choice': u8(249) + u32(0x01020304) + u8(2) + u8(5),
    'invite to channel writes the name before the channel': u8(171) + text('Zoe') + u16(0x1234),
    'exclude from channel writes the name before the channel': u8(172) + text('Quin') + u16(0x4321),
    # Every field of a body holds a value no other field holds, each wider
    # than the next smaller width, so a swapped order or a cut width shows.
    'every field its own value: LookTrade': u8(126) + u8(1) + u8(0xC2),
    'every field its own value: TrackBestiaryRace': u8(42) + u16(0x1335) + boolean(True),
    'every field its own value: TrackImbuements': u8(96) + boolean(True),
    'every field its own value: RequestSkillWheel': u8(97) + u32(0x12345779),
    'every field its own value: JoinChannel': u8(152) + u16(0x1335),
    'every field its own value: LeaveChannel': u8(153) + u16(0x1335),
    'every field its own value: PrivateChannel': u8(154) + text('Ab'),
    'every field its own value: EditGuildMessage': u8(156) + text('Ab'),
    'every field its own value: SetTactics': u8(160) + u8(3) + boolean(True) + boolean(False) + u8(2),
    'every field its own value: Attack': u8(161) + u32(0x12345779) + u32(0x1234587A),
    'every field its own value: Follow': u8(162) + u32(0x12345779) + u32(0x1234587A),
    'every field its own value: InviteToParty': u8(163) + u32(0x12345779),
    'every field its own value: JoinParty': u8(164) + u32(0x12345779),
    'every field its own value: RevokeInvitation': u8(165) + u32(0x12345779),
    'every field its own value: PassLeadership': u8(166) + u32(0x12345779),
    'every field its own value: ShareExperience': u8(168) + boolean(True),
    'every field its own value: InviteToChannel': u8(171) + text('Ab') + u16(0x1436),
    'every field its own value: ExcludeFromChannel': u8(172) + text('Ab') + u16(0x1436),
    'every field its own value: EditBossSlot': u8(176) + u8(0xB1) + u32(0x1234587A),
    'every field its own value: OpenMonsterCyclopediaRace': u8(227) + u16(0x1335),
    'every field its own value: OpenExaltationHistory': u8(192) + u16(0x1335) + u8(0xC2),
    'every field its own value: Mount': u8(212) + boolean(True),
    'every field its own value: ApplyImbuement': u8(213) + u8(0xB1) + u32(0x1234587A) + boolean(True),
    'every field its own value: ApplyClearingCharm': u8(214) + u8(0xB1),
    'every field its own value: SetHirelingName': u8(236) + text('Ab') + u32(0x1234587A) + u32(0x1234597B),
    'every field its own value: RequestResourceBalance': u8(237) + u8(83),
    'every field its own value: SeekInContainer': u8(204) + u8(0xB1) + u16(0x1436) + u8(0xD3),
    'every field its own value: AddBuddy': u8(220) + text('Ab'),
    'every field its own value: RemoveBuddy': u8(221) + u32(0x12345779),
    'every field its own value: MarkGameNewsAsRead': u8(224) + u32(0x12345779) + boolean(True),
    'every field its own value: Greet': u8(238) + u32(0x12345779),
    'every field its own value: GetQuestLine': u8(241) + u16(0x1335),
    'every field its own value: AnswerModalDialog': u8(249) + u32(0x12345779) + u8(0xC2) + u8(0xD3),
    'every field its own value: CloseContainer': u8(135) + u8(0xB1),
    'every field its own value: UpContainer': u8(136) + u8(0xB1),
    'every field its own value: EditText': u8(137) + u32(0x12345779) + text('Ab'),
    'every field its own value: EditList': u8(138) + u8(3) + u32(0x1234587A) + text('Ab'),
    'every field its own value: LookAtCreature': u8(141) + u32(0x12345779),
    'every field its own value: JoinAggression': u8(142) + u32(0x12345779),
    'every field its own value: GetTransactionDetails': u8(201) + u32(0x12345779),
    'every field its own value: GetOfferDescription': u8(232) + u32(0x12345779),
    'every field its own value: TransferCurrency': u8(239) + text('Ab') + u32(0x1234587A),
    'every field its own value: OpenTransactionHistory': u8(253) + u8(0xB1),
    'every field its own value: GetTransactionHistory': u8(254) + u32(0x12345779) + u8(0xC2),
    'every field its own value: Teleport': u8(115) + coordinate(0x1501, 0x2601, 11),
    'every field its own value: EquipObject': u8(119) + u16(0xC01) + u8(0x41),
    'every field its own value: LookNPCTrade': u8(121) + u16(0xC01) + u8(0x41),
    'every field its own value: BuyObject': u8(122) + u16(0xC01) + u8(0x41) + u16(0x1436) + boolean(True)
        + boolean(False),
    'every field its own value: SellObject': u8(123) + u16(0xC01) + u8(0x41) + u16(0x1436) + boolean(True),
    'every field its own value: TradeObject': u8(125) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + u32(0x1234587A),
    'every field its own value: GetTextForReport': u8(157) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: BrowseField': u8(203) + coordinate(0x1501, 0x2601, 11),
    'every field its own value: GatherAll': u8(255) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: UseObject': u8(130) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + u8(0xC2),
    'every field its own value: UseTwoObjects': u8(131) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + coordinate(0x1202, 0x2302, 8) + u16(0xB02) + u8(0x32),
    'every field its own value: UseOnCreature': u8(132) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + u32(0x1234587A),
    'every field its own value: TurnObject': u8(133) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: ConfigureShowOffSocket': u8(134) + coordinate(0x1201, 0x2301, 9) + u16(0xB01)
        + u8(0x31),
    'every field its own value: ToggleWrapState': u8(139) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: Look': u8(140) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: QuickLoot': u8(143) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + boolean(True),
    'every field its own value: PreyHuntingTaskAction start': u8(186) + u8(0xB1) + u8(3) + boolean(True)
        + u16(0x1234),
    'every field its own value: MonsterBonusEffectAction assign': u8(228) + u8(0xB1) + u8(1) + u16(0x1234),
    'every field its own value: OpenCyclopediaCharacterInfo deaths': u8(229) + u32(0x12345678) + u8(3)
        + u16(0x1234)
        + u16(0x2345),
    'every field its own value: OpenMonsterCyclopediaMonsters race ids': u8(226) + u8(1) + u16(2) + u16(0x1234)
        + u16(0x2345),
    'every field its own value: GetOutfit try player outfit': u8(210) + u8(1) + u16(0x1234),
    'every field its own value: PreyAction bestiary': u8(235) + u8(0xB1) + u8(4) + u16(0x1234),
    'every field its own value: MoveObject': u8(120) + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31)
        + coordinate(0x1502, 0x2602, 8) + u8(0xC3),
    'every field its own value: TeamFinderAssembleTeam listing': u8(44) + u8(3) + u16(0x1234) + u16(0x2345)
        + u8(0x1E) + u16(0x345) + u16(0x456) + boolean(True) + u32(0x12345678) + u8(2) + u16(0x567) + u16(0x678),
    'every field its own value: TeamFinderAssembleTeam member status': u8(44) + u8(2) + u32(0x12345678) + u8(3),
    'every field its own value: SetOutfit player with mount': u8(211) + u8(0) + u16(0x1234) + u8(0x51) + u8(0x62)
        + u8(0x73) + u8(0x84) + u8(3) + u16(0x2345) + u8(0x15) + u8(0x26) + u8(0x37) + u8(0x48) + boolean(True)
        + u16(0x3456) + boolean(False),
    'every field its own value: SetCreaturePodiumConfiguration': u8(159) + u32(0x12345678)
        + coordinate(0x1234, 0x2345, 9)
        + u16(0x3456) + u8(0x21) + u8(3) + boolean(True) + boolean(False),
    'every field its own value: BugReport map': u8(230) + u8(0) + text('Ab') + coordinate(0x1234, 0x2345, 9),
    'every field its own value: InspectPlayer invite': u8(206) + u8(1) + u32(0x12345678),
    'every field its own value: FriendSystemAction group change': u8(129) + u8(10) + u32(0x12345678) + u8(3),
    'every field its own value: BuyStoreOffer world change': u8(252) + u32(0x12345678) + u8(2) + text('Ab'),
    'every field its own value: GoPath': u8(100) + u8(3) + u8(8) + u8(5) + u8(1),
    'every field its own value: CharacterTradeConfigurationAction check': u8(118) + u8(2) + u32(0x12345678)
        + u32(0x2345678A) + u8(2) + u16(3031) + u8(0x0A) + u16(0x1357) + u8(1) + u16(0x1468) + u8(3) + u16(0x2345)
        + u16(0x3456) + u16(0x4567),
    'every field its own value: CharacterTradeConfigurationAction confirm': u8(118) + u8(3) + u32(0x12345678)
        + u32(0x2345678A) + u8(2) + u16(3031) + u8(0x0A) + u16(0x1357) + u8(1) + u16(0x1468) + u8(3) + u16(0x2345)
        + u16(0x3456) + u16(0x4567),
    'every field its own value: CharacterTradeConfigurationAction base data': u8(118) + u8(0),
    'every field its own value: BuyToContainerChanged under the envelope type': u8(97) + boolean(True),
    'every field its own value: StashAction stow': u8(40) + u8(0) + coordinate(0x1201, 0x2301, 9) + u16(0xB01)
        + u8(0x31) + u8(0xC2),
    'every field its own value: StashAction stow container content': u8(40) + u8(1) + coordinate(0x1201, 0x2301, 9)
        + u16(0xB01) + u8(0x31),
    'every field its own value: StashAction stow all of a type': u8(40) + u8(2) + coordinate(0x1201, 0x2301, 9)
        + u16(0xB01) + u8(0x31),
    'every field its own value: StashAction retrieve': u8(40) + u8(3) + u16(0xB01) + u32(0x123456C2) + u8(1),
    'every field its own value: DepotSearchRetrieve with tier': u8(41) + u16(0x1234) + u8(0x0A) + u8(2),
    'every field its own value: DepotSearchType with tier': u8(148) + u16(0x1234) + u8(0x0A),
    'every field its own value: PartyHuntAnalyser reset': u8(43) + u8(0),
    'every field its own value: PartyHuntAnalyser update prices': u8(43) + u8(2) + u16(2) + u16(0x1234)
        + u64(0x123456789A) + u16(0x2345) + u64(0x23456789AB),
    'every field its own value: TeamFinderJoinTeam join': u8(45) + u8(1) + u32(0x1234),
    'every field its own value: TeamFinderJoinTeam leave': u8(45) + u8(2) + u32(0x2345),
    'every field its own value: TeamFinderJoinTeam team list': u8(45) + u8(0),
    'every field its own value: ApplySkillWheel four gems': u8(98) + b''.join(u16(0x1100
        + slot) for slot in range(36)) + u8(1) + u8(0x21) + u8(1) + u8(0x32) + u8(1) + u8(0x43) + u8(1) + u8(0x54),
    'every field its own value: ApplySkillWheel first and fourth gems': u8(98) + b''.join(u16(0x1100
        + slot) for slot in range(36)) + u8(1) + u8(0x21) + u8(0) + u8(0) + u8(1) + u8(0x54),
    'every field its own value: Talk channel': u8(150) + u8(7) + u16(0x1234) + text('Cde'),
    'every field its own value: Talk game-master channel': u8(150) + u8(14) + u16(0x1234) + text('Cde'),
    'every field its own value: Talk private': u8(150) + u8(5) + text('Ab') + text('Cde'),
    'every field its own value: Talk game-master private': u8(150) + u8(16) + text('Ab') + text('Cde'),
    'every field its own value: Talk say': u8(150) + u8(1) + text('Cde'),
    'every field its own value: CyclopediaHouseAction house data': u8(173) + u8(0) + text('Ab'),
    'every field its own value: CyclopediaHouseAction bid': u8(173) + u8(1) + u32(0x12345678)
        + u64(0x123456789ABCDEF0),
    'every field its own value: CyclopediaHouseAction move out': u8(173) + u8(2) + u32(0x12345678) + u32(0x2345678A),
    'every field its own value: CyclopediaHouseAction transfer': u8(173) + u8(3) + u32(0x12345678) + u32(0x2345678A)
        + text('Cde') + u64(0x123456789ABCDEF0),
    'every field its own value: CyclopediaHouseAction cancel move out': u8(173) + u8(4) + u32(0x12345678),
    'every field its own value: CyclopediaHouseAction cancel transfer': u8(173) + u8(5) + u32(0x12345678),
    'every field its own value: CyclopediaHouseAction accept transfer': u8(173) + u8(6) + u32(0x12345678),
    'every field its own value: CyclopediaHouseAction reject transfer': u8(173) + u8(7) + u32(0x12345678),
    'every field its own value: Highscores regular': u8(177) + u8(0) + u8(0xB1) + u32(4) + text('Ab') + u8(2) + u8(3)
        + u8(1) + u16(0x1234) + u8(0xC2),
    'every field its own value: Highscores own character': u8(177) + u8(1) + u8(0xB1) + u32(2) + text('Ab') + u8(3)
        + u8(4) + u8(0) + u8(1) + u8(0xC2),
    'every field its own value: InspectObject position': u8(205) + u8(0) + coordinate(0x1201, 0x2301, 9),
    'every field its own value: InspectObject NPC trade': u8(205) + u8(1) + u16(0xB01) + u8(0x41),
    'every field its own value: InspectObject item info': u8(205) + u8(3) + u16(0xB01) + u8(0x41),
    'every field its own value: InspectObject safe trade': u8(205) + u8(2) + u8(1) + u8(0xC2),
    'every field its own value: CyclopediaMapAction reset': u8(219) + u8(0) + u16(0x1234),
    'every field its own value: CyclopediaMapAction donation': u8(219) + u8(1) + u16(0x2345) + u32(0x12345678),
    'every field its own value: CyclopediaMapAction neither': u8(219),
    'every field its own value: ExaltationAction fuse': u8(191) + u8(0) + boolean(False) + u16(0xB01) + u8(0xC2)
        + u16(0xB02) + boolean(True) + boolean(False),
    'every field its own value: ExaltationAction convergence fuse': u8(191) + u8(0) + boolean(True) + u16(0xB01)
        + u8(0xC2) + u16(0xB02),
    'every field its own value: ExaltationAction transfer': u8(191) + u8(1) + boolean(True) + u16(0xB01) + u8(0xC2)
        + u16(0xB02),
    'every field its own value: ExaltationAction create slivers': u8(191) + u8(2),
    'every field its own value: ExaltationAction create core': u8(191) + u8(3),
    'every field its own value: ExaltationAction increase dust limit': u8(191) + u8(4),
    'every field its own value: CollectDailyReward': u8(218) + boolean(True) + u8(2) + u16(0x1234) + u8(0x56)
        + u16(0x2345) + u8(0x67),
    'every field its own value: GemAtelier destroy': u8(231) + u8(0) + u8(0xB1),
    'every field its own value: GemAtelier switch affinity': u8(231) + u8(2) + u8(0xC2),
    'every field its own value: GemAtelier toggle lock': u8(231) + u8(3) + u8(0xD3),
    'every field its own value: GemAtelier destroy with a quality writes no gem': u8(231) + u8(0) + u8(0),
    'every field its own value: GemAtelier reveal with a gem writes no quality': u8(231) + u8(1) + u8(0),
    'every field its own value: UpdateExivaOptions': u8(202) + boolean(True) + boolean(False) + boolean(False)
        + boolean(True) + boolean(False) + boolean(True) + u16(1) + text('A') + u16(2) + text('Bc') + text('De')
        + u16(3) + text('Fgh') + text('Ij') + text('Kl') + u16(4) + text('M') + text('No') + text('Pq') + text('Rs'),
    'every field its own value: TrackQuestflags': u8(208) + u8(3) + u16(0x1234) + u16(0x2345) + u16(0x3456),
    'every field its own value: EditBuddy': u8(222) + u32(0x12345678) + text('Ab') + u32(0xC2) + boolean(True) + u8(3)
        + u8(0x11) + u8(0x22) + u8(0x33),
    'every field its own value: BuddyGroup add': u8(223) + u8(1) + text('Abc'),
    'every field its own value: BuddyGroup edit': u8(223) + u8(2) + u8(0xB1) + text('Abc'),
    'every field its own value: BuddyGroup remove': u8(223) + u8(3) + u8(0xC2),
    'every field its own value: RuleViolationReport name': u8(242) + u8(0) + u8(3) + text('Ab') + text('Cde')
        + text('Fghi'),
    'every field its own value: RuleViolationReport statement': u8(242) + u8(1) + u8(5) + text('Ab') + text('Cde')
        + text('Fghi') + u32(0x12345678),
    'every field its own value: RuleViolationReport bot': u8(242) + u8(2) + u8(13) + text('Ab') + text('Cde'),
    'every field its own value: RuleViolationReport hireling name': u8(242) + u8(3) + u8(4) + text('Ab') + text('Cde')
        + text('Fghi') + u32(0x2345678A),
    'every field its own value: RuleViolationReport text': u8(242) + u8(4) + u8(6) + text('Ab') + text('Cde')
        + text('Fghi') + u32(0x3456789B),
    'every field its own value: GetObjectInfo': u8(243) + u8(2) + u16(0x1234) + u8(0x41) + u16(0x2345) + u8(0x52),
    'every field its own value: ManagedContainer loot select': u8(144) + u8(0) + u8(30)
        + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: ManagedContainer loot clear': u8(144) + u8(1) + u8(25),
    'every field its own value: ManagedContainer loot open': u8(144) + u8(2) + u8(24),
    'every field its own value: ManagedContainer loot fallback': u8(144) + u8(3) + boolean(True),
    'every field its own value: ManagedContainer obtain select': u8(144) + u8(4) + u8(22)
        + coordinate(0x1201, 0x2301, 9) + u16(0xB01) + u8(0x31),
    'every field its own value: ManagedContainer obtain clear': u8(144) + u8(5) + u8(21),
    'every field its own value: ManagedContainer obtain open': u8(144) + u8(6) + u8(20),
    'every field its own value: ManagedContainer obtain fallback': u8(144) + u8(7) + u8(19),
    'every field its own value: QuickLootBlackWhitelist': u8(145) + u8(1) + u16(3) + u16(0x1234) + u16(0x2345)
        + u16(0x3456),
    'every field its own value: OpenParentContainer on the map': u8(149) + coordinate(0x1201, 0x2301, 9),
    'every field its own value: OpenParentContainer in a container': u8(149) + container_slot(0x21, 0x32),
    'every field its own value: StoreEvent view offer': u8(233) + u8(0) + u32(0x12345678),
    'every field its own value: StoreEvent filter': u8(233) + u8(1) + text('Abc'),
    'every field its own value: StoreEvent sort': u8(233) + u8(2) + u8(3),
    'every field its own value: StoreEvent closed': u8(233) + u8(3) + u32(0x2345678A),
    'every field its own value: RequestStoreOffers category': u8(251) + u8(1) + u8(6) + u8(3) + u8(2),
    'every field its own value: RequestStoreOffers category by name': u8(251) + u8(2) + text('Ab') + text('Cde')
        + u8(3) + u8(1),
    'every field its own value: RequestStoreOffers offer': u8(251) + u8(3) + u8(7) + u8(2) + u8(1),
    'every field its own value: RequestStoreOffers offer id': u8(251) + u8(4) + u32(0x12345678) + u8(2) + u8(3),
    'every field its own value: RequestStoreOffers name search': u8(251) + u8(5) + text('Abc') + u8(1) + u8(2),
    'every field its own value: MarketBrowse one object with tier': u8(245) + u8(3) + u16(0x1234) + u8(9),
    'every field its own value: MarketCreate with tier': u8(246) + u8(1) + u16(0x1234) + u8(9) + u16(0x2345)
        + u64(0x123456789AB) + boolean(True),
    'every field its own value: MarketCreate without tier': u8(246) + u8(0) + u16(0x3456) + u16(0x4567)
        + u64(0x23456789ABC) + boolean(False),
    'every field its own value: MarketCancel': u8(247) + u32(0x12345678) + u16(0x2345),
    'every field its own value: MarketAccept': u8(248) + u32(0x12345678) + u16(0x2345) + u16(0x3456),
}

def golden_cases():
    return list(CASES.items())


def hand_written_rows():
    """The table's rows taken from the literal byte examples of the layouts,
    which this script does not write."""
    return [
        'go north',
        'type byte from the type field, body from the extension',
        'object reference on the map',
        'object from an unknown location with detail',
        'object from an unknown location without detail',
        'text with a Latin-1 character',
        'text with a character outside Latin-1',
        'absent fields are written as zero',
        'absent boolean is written as zero',
        'ping',
        'ping-back',
        'connection ping-back does not write its connection',
        'enter world',
        'quit',
        'path north, north, east',
        'move from a container slot to the map',
        'buy with ignore-capacity',
        'sell with a liquid type',
        'look at the counter-offer',
        'friend search',
        'character-trade data request writes no configuration',
        'rotate west',
        'close NPC trade',
        'stash retrieval for the depot search',
        'stow a stack from a container slot',
        'depot-search retrieval with tier from the inbox',
        'depot-search retrieval without tier from the depot',
        'track a bestiary race',
        'update one leader price',
        'join a team keeps the low 16 bits of its id',
        'unlist a team',
        'skill wheel with one gem in the second domain',
        'attack',
        'stop attacking',
        'own houses',
        'inspect player, set allow all',
        'regular fusion with the success-chance option',
        'convergence fusion writes no options',
        'prey list reroll',
        'gem reveal of a greater gem',
        'remove a buddy group',
        'buddy group without action',
        'gather all on a map field',
        'use a plain object in a container',
        'close container 300 keeps the low 8 bits',
        'depot search type without tier',
        'depot search type with tier 0',
        'empty quick-loot list',
        'open depot search',
        'close depot search',
        'browse own offers',
        'browse own offers ignores the object',
        'browse one object without tier',
        'browse one object with tier',
        'create a sell offer',
        'accept an offer',
        'cancel an offer keeps the low 16 bits of the counter',
        'store main page',
        'store offer by id',
        'buy a hireling',
        'buy a hireling with absent sex writes its default',
        'open transaction history',
        'transaction history page',
        'store sort event',
        'store view event with another oneof member writes a zero offer',
    ]


if __name__ == '__main__':
    for name, data in CASES.items():
        print(f'{name}: {data.hex()}')
