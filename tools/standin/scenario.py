#!/usr/bin/env python3
"""Scenarios, the accounts and the transcript shared by the stand-in's
login web service and game server.

What the client's tests may rely on (the values live below and in world.py;
change them together with those tests):

Accounts (e-mail / password -> characters; session apart from the defaults)
  demo@standin.invalid / demo-password         Aldo Vance, Bryn Halloway, Cato Preview; premium, "active"
  tutorial@standin.invalid / tutorial-password Dara Fennick (only character, tutorial true)
  free@standin.invalid / free-password         Edric Holm; "ispremium" false, "premiumuntil" 0
  frozen@standin.invalid / frozen-password     Ferris Quill; "status" "frozen"
  Every account's characters can log in at the game server (world "Standin").

Web list versus what the game server sends once a character plays
  character       web: level, outfit (look, colours, add-on flags)  game: level, outfit, promoted
  Aldo Vance      8,  128 (78, 69, 58, 76) 0                         9,  129 (95, 113, 21, 114) 1, yes
  Bryn Halloway   60, 129 (0, 94, 114, 3) 3                          61, 129 (19, 86, 132, 7) 2, yes
  Cato Preview    1,  128 (10, 20, 30, 40) 1                         2,  129 (50, 60, 70, 80) 0, no
  the others      their level, 128 (1, 2, 3, 4) 0                    level + 1, 129 (5, 6, 7, 8) 3, no
  The basic player data says premium (end time 0) for all but Edric Holm of the free account; its known
  spells are Aldo's KNIGHT_SPELLS and Bryn's DRUID_SPELLS (below), none for the others.
  (Bryn keeps look 129: the world-map test expects the "wanderer" outfit on her. Her level opens the
  skill wheel, which needs 51 and a promotion.)

World type: every login success names the world type of --world-type (Config.world_type; default 0, open
  PvP; 1, optional PvP, is the one whose chat offers the exiva options, and the one tools/run-with-standin.py
  asks for, as the login's world list names the world Standin).

Scenario "notices" (every successful login reply, any account)
  session: "isreturner", "showrewardnews", "returnernotification" all true
  "charactertradepayments": Bryn Halloway 250 due 1799971200 (2027-01-15 00:00 UTC),
                            Cato Preview 1200 due 1801440000 (2027-02-01 00:00 UTC)
  "survey": id 7, text "Tell us what you think of <b>Standin</b> & its world." (shown as plain text),
            token "survey-token-7", end 1806451200 (2027-03-31 00:00 UTC)

Scenario "player-state": after the two world packets, one packet with, in this order
  PlayerState     states 0, 2, 14 and level 3 -> 0, 2, 14, 105
  CreatureSpeed   own creature, base speed 230, speed 260
  SnapBack 3 (west); Stop
  SetTactics      attack 3 (defensive), chase true, secure false, PvP 2 (yellow hand)
  Outfit          current 128 (10, 20, 30, 40) add-ons 1; outfits 128 "Citizen" add-ons 1 owned,
                  129 "Wanderer" add-ons 3 store-sold offer 4711; no mounts, summons; mode 0,
                  mounted false, random mount true
  ConfigureCreaturePodium  podium object 150, value 3; skin race 17 "Grey Wolf" 129 (1, 2, 3, 4) 0;
                  socket at (1001, 1000, 7), target values 5 and 150, show socket, not outfit, direction 2
  PlayerSkills    world.SKILLS (magic level 12/10/11/45.5; capacity 470000/450000; boosts fire 2, healing -1)
  SpellDelay 1 (2000 ms); SpellGroupDelay 2 (1000 ms); MultiUseDelay 1500 ms
  Blessings       1 and 4, completion 2 (partial); SwitchPreset 4 (druid)
  ResourceBalance 0 (bank gold) 1234567; HirelingNameChange creature 0x40000001, object 0x50000002
  PassiveAbilityData ability 1, kind 0, 30, 120, true
  SpellDataModification (1, mana, +5), (6, cooldown, -1000), (1, cooldown, -500)
  PremiumTrigger  3, 6, 17
  ShowModalDialog id 4242 "Ferry" "Where do you want to go?", buttons Go 1, Cancel 2;
                  choices North Harbour 10, South Cove 11; escape 2, enter 1, flag true
  (LoginSuccess, WorldEntered, PlayerDataBasic and PlayerDataCurrent came before.) Then a packet of its
  own: UpdateExivaOptions with the options the session keeps (prey.py, below). The line "!podium" said
  in the chat sends the ConfigureCreaturePodium again (transcript "podium_configured").
  In every scenario a BlessingsDialog request is answered with world.BLESSINGS_DIALOG.

Scenario "death": after the world packets, Dead (kind 0, fair-fight 70, flag true) in one packet,
  PendingStateEntered in the next; the server then waits. The transcript's "request" events show
  whether the client sent EnterWorld; one that comes enters the world afresh (no second death).

The world (world.py; every scenario; offsets from the spawn (1000, 1000, 7))
  64 x 48 fields (dx -32..31, dy -24..23) on floors 7 and 6; outside them no fields.
  Grounds: stone path along dy 0 and dx 0, a lake (water, unpassable) at dx 5..14, dy 3..12 with a
  shore border (bank and clip) on the grass around it, sand at dx <= -5, grass elsewhere. A wall row
  at dy -5 (open at dx 0); north of it the path is a straight corridor walled at dx -1 and 1 (dy -20
  to -6), a seeded maze at dx -20..-2, dy -22..-7 (door at (-1, -13)), a closed room walled at dx 3..7,
  dy -12..-9. A house at dx 12..18, dy -4..-1 (wooden floor, walls, door at (15, -1)), its roof on
  floor 6 above it.
  Beside the spawn: gold coins (25) at (1, 1), a vial (liquid 10) at (-1, 1), a bag (3 things) at
  (1, -1), flowers (top) at (2, 2), (-3, 1), (3, -2); a pillar (bottom, unpassable) at (-1, -1) and
  (3, -3); canopy (top) (2, -3), glass pane (translucent) (4, -3), ivy (dont_hide) (5, -3), hedge
  (unsight) (6, -3), lamp (light 7, colour 206) (7, -3); objects of default action 0 to 4 at (2..6,
  -1); signpost and lever (lens help 1101, 1102) at (2, -4), (3, -4); a corpse that is a container
  (3 things) at (4, -4); a 64 x 64 lying rug at (-2, 4).
  Creatures (world.CREATURES; all looking south): NPC Ysolde (speech flag 2) (-3, -2); hireling
  Tam (NPC, speech flag 7) (-4, -1); monster Loop Rat (outfit 1102) walking world.MONSTER_LOOP around
  the rug, one step every 1200 ms (crossing the rug's northern and western neighbours); party member
  Party Lumen (party 3, light 6/215) (2, 3); player Skull Marked (skull 3, party 1, guild 2, player
  icon 3 with value 12) (3, 3); monster Fiendish Boar (outfit 1103, creature icon 5) (4, 2); monster
  Shade (1173) (-6, -3); player Rider Quen (1174 on mount 1180) (-7, -3); the own character's summon
  Familiar (1102, master the own character) (-2, -1).

Walking (every scenario; the own character's speed 220, the login success's A 800, B 200,
C -4000, beat 50)
  Requests decoded: GoPath 100 (u8 count, steps 1..8 counter-clockwise from east), the eight steps
  101..104 and 106..109, Stop 105, Cancel 190, turns 111..114. A malformed one is recorded and ignored.
  A step onto a free field: MoveCreature (by id) to it, then the slices the view needs (the row before
  the column for a diagonal step), each for the view moved so far. A field is blocked when it does not
  exist, holds an unpassable thing or creature, or is the hidden wall: SnapBack with the step's facing
  (east or west for a diagonal step), the character stays.
  GoPath: the first step at once, each further step no sooner than the step before took:
  ceil(floor(g * 1000 / s) / 50) * 50 ms, g the entered ground's speed (tripled for a diagonal step),
  s = trunc(800 * ln(speed + 200) - 4000 + 0.5) (832 for 220: grass 200 ms, path 150, sand 250,
  wooden floor 150, a diagonal onto grass 550). A blocked step ends the path with SnapBack. Stop and
  Cancel end a running path and answer Stop (also without a path); a single step, a turn or a new path
  ends it without a message. A turn answers ChangeOnMap of the own creature by id (marker 99) with the
  new direction.
  The other creatures move with MoveCreature by id; one that leaves the view is deleted (DeleteOnMap by
  id), one that enters it is created (CreateOnMap, stack position 255).
  Transcript: one "movement" event per request (a path's when it ends): "request" (its name), "steps",
  "before" and "after" (positions), "refused" (why a step was refused, or null); a path adds "ended"
  ("completed", "blocked", "stopped by Stop", "superseded by ..."), "walked", "step_times" (ms after
  the request) and "durations".

Chat (chat.py; every scenario, once the world is entered)
  Requests decoded: Talk 150 (mode; receiver for modes 5 and 16; u16 channel for 7 and 14; text),
  GetChannels 151, JoinChannel 152 and LeaveChannel 153 (u16 channel), PrivateChannel 154 (name),
  CloseNPCChannel 158, OpenChannel 170, InviteToChannel 171 and ExcludeFromChannel 172 (name).
  Scenario "normal" only: right after the world packets the second player Party Lumen (level 30, at
  (2, 3)) says "Nice weather today.", yells "Anyone up for the lake?" and whispers "psst, over here".
  The player's SAY, WHISPER and YELL come back as talk of the own character at the spawn (statement ids
  count up from 1 per session); talk in a joined channel comes back in mode CHANNEL with the channel.
  After the player's first answered talk Party Lumen sends PRIVATE_FROM "Hi <name>, welcome to Standin!";
  private messages to Party Lumen are answered "You wrote: <text>"; to anyone else, and talk in a
  channel not joined, FAILURE (21) texts. NPC Ysolde (at (-3, -2)) answers NPC_TO: "hi"/"hello" with
  NPC_FROM_START_BLOCK at her field, the keywords job, trade, weather, lamps, lake, bye (chat.KEYWORDS)
  and anything else with NPC_FROM texts holding {keyword} links; "hi"/"hello" said (SAY) brings the
  same greeting after the echo; "exiva <name>" said (SAY) brings ExivaSuppressed after the echo.
  GetChannels: 0 "Standin Guild", 1 "Party", 5 "Trade", 6 "World Chat", 65535 "Private Chat Channel".
  JoinChannel of a listed channel: OpenChannel (users: the player, Party Lumen, Skull Marked), then the
  events Skull Marked LEAVE and Rider Quen JOIN; an unknown one a FAILURE text. Joining 65535 or
  OpenChannel: OpenOwnChannel 0x2000 "<name>'s Channel"; invite and exclude then answer channel events
  2 and 3. PrivateChannel: PrivateChannel for Party Lumen, else a FAILURE text.
  Transcript: one "chat" event per chat request with its decoded fields ("request", "mode",
  "receiver", "channel", "text", "channel", "name"), or "refused" for a malformed one; a text equal
  to the account's password is written "***", in the "chat" event and in the "request" event's bytes.

Entry (scenario "normal"): after the world packets one packet with SoundTrigger ambience stream 1 and
  music template 1, PlayerState states 1 and 4 (level 0), UnjustifiedPoints (20, 3) (45, 9) (10, 25) and
  7 skull days, PremiumTrigger 2 and 5, CyclopediaMapData area unlock (area 1 grade 1 at 40 %, sub-area
  10 fully explored, 11 unlockable) and player area 1 (world.ENTRY_*); then the second player's talk
  (below). The
  counted ambience-object streams find their objects around the spawn: water of the lake (dx 5..14,
  dy 3..12; nearest (5, 3)) and flowers at (2, 2), (-3, 1), (3, -2) for stream 1, grass for stream 2.
Scenario "sound-triggers": after the world packets one packet of SoundTrigger (kind, id) (0, 1),
  (1, 3), (2, 101), (0, 0), (1, 0), (2, 0), kind 3 alone, (2, 0x10032) and (1, 0x10001) sent as their
  low 16 bits; then GraphicalEffects from (1, 0) with sounds 101 at (1, 0) kind 0 without source, 102 at
  (2, 0) kind 1 source 2, 100 at (3, 0) kind 2 source 1 (world.SOUND_TRIGGERS, POSITIONED_SOUNDS).
Inventory and containers (containers.py; every scenario, once the world is entered)
  Scenario "normal": the entry packet ends with SetInventory of slots 1 to 10: leather helmet, bone
  amulet, backpack (container), chain armor, wooden shield, short sword, cloth legs, sandals, copper
  ring, 75 arrows (cumulative) (containers.INVENTORY; ids in ids.json).
  Requests decoded: UseObject 130 (x, y, z, type id, stack byte, target container), CloseContainer 135
  and UpContainer 136 (container id), SeekInContainer 204 (container id, u16 first index, filter),
  GetObjectInfo 243 (u8 count, then type id and detail byte each).
  UseObject of the backpack (65535, 3, 0) opens "backpack" in the target window: 20 objects, 8 to a
  page, paginated, no parent: a bag (container; inside: 5 light runes, 7 gold coins), light runes 1, 50
  and 100, gold 100, platinum 20, crystal 1, then light runes of 3 to 15. UseObject of a container slot
  (65535, 64 + window, slot) opens the bag there (parent true); UseObject of the bag at (1, -1), the
  corpse "dead rat" at (4, -4) or the depot at (-4, 2) (its objects are containers.DEPOT, the ones the
  depot search finds; its window offers the depot search) opens them; UseObject of the supply stash at
  (-5, 2) answers SpecialContainersAvailable (stash yes, market no) and Stash; anything else answers a
  FAILURE text (world.BAG_AT, CORPSE_AT, DEPOT_AT, STASH_AT; all in the full map, beside free ground).
  SeekInContainer sends the page holding the index; UpContainer shows the parent in the same window; CloseContainer answers
  CloseContainer; GetObjectInfo answers ObjectInfo with the names of the id table's objects (unknown
  ids left out).
  Stash (containers.STASH: 40 light runes, 1000 gold): StashAction 40 (action; stow 0 with an object
  reference and u8 amount, 1 and 2 with a reference, retrieve 3 with u16 type, u32 amount, u8 source)
  from an open container's slot answers ChangeInContainer (part of a stack) or DeleteInContainer (with
  the object moving up) and Stash; retrieve answers Stash and puts the objects in the backpack.
  Depot search (containers.DEPOT: gold 3, light runes 12 and 7, a bone amulet): OpenDepotSearch 146
  answers DepotSearchResult (depot and stash counts by type), DepotSearchType 148 and
  DepotSearchRetrieve 41 answer DepotSearchDetailList, CloseDepotSearch 147 answers CloseDepotSearch.
  QuickLoot 143 (object reference, all-corpses flag) of the corpse, the bag or a container slot (not the
  depot) moves the objects
  into the backpack: a LOOT text with {id|name} codings, then the pages of open windows that changed.
  ManagedContainer 144 answers LootContainers (fallback flag, (category, loot type, obtain type)).
  GatherAll 255 joins the backpack's stacks of the object's type into stacks of 100 and resends its page.
  OpenParentContainer 149 shows the parent in the same window.
  Transcript: one "container" event per request with its decoded fields; CyclopediaMapAction 219 gives
  a "cyclopedia_map" event ("action" 0 reset with "area", 1 donation with "area" and "amount").

Scenario "containers-edge": after the world packets one packet: PlayerInventory light rune 300, gold
  65,535, vial (liquid 10) 1; Stash light rune 65,535, gold 70,000, 65,535 free slots;
  SpecialContainersAvailable stash and market; Container 9 "Browse Field" (a bag's object) holding 25 gold
  and a vial; DepotSearchResult rune 65,535, gold 300, vial 0; DepotSearchDetailList rune: depot 70,000
  with three stacks of 100, inbox 1 with one rune, stash 65,535; ObjectInfo "light rune",
  "<b>vial</b> of {130|gold coin}" (detail 10) and 300 times "\u00e9" (containers.edge_message_list).
Scenario "chat-edge": after the world packets one packet: talk of every mode of chat.EDGE_TALK_MODES
  (statement ids from 100, "Edge Talker" level 12, channel 0x20), server texts of every mode of
  chat.EDGE_MESSAGE_MODES, a DAMAGE_DEALED of value 0 and second value 25, an EXP of 2^40, three LOOT
  texts (chat.EDGE_LOOT_TEXTS: object codings, "<img src=x>", broken codings), Channels 0x20
  "../../conf/x", 0x21 of 300 characters, 0x22 with markup; OpenChannel 0x20 and 0x21; ChannelEvent 0
  to 5 on 0x20 (5 lies outside the enumeration) and a LEAVE on 0x99, which is not open.
Scenario "map-data": after the world packets one packet of CyclopediaMapData, one per part in kind order
  0 to 10 (kinds 3 and 4 both imminent raids) and a last one of kind 11 that carries nothing
  (world.MAP_DATA: static marker at (3, -4) icon 7 "Lever"; areas 12 (grade 0, 0), 13 (2, 55),
  14 (3, 100), then 12, 13 and 99; raid at (-6, -3) added; imminent raids 21 (kind 3) and 22 (kind 4);
  viewpoints of area 12; a passage at (15, -1) to 12 and 14; sub-areas 120 with three races and 121
  with none; monster knowledge 3; donations 2^40 in all, area 12 5000; player area 12).
Scenario "tutorial-hints": after the world packets TutorialHint 0 to 11 in one packet (a game scenario
  line "tutorial-hints N": TutorialHint N alone); a post to
  "/clientservices/tutorialprogress.php" answers {"errorCode": 1} (in every other scenario {}).
Tutorial files (every scenario): GET "/tutorial/<file>" serves the file of that name directly inside
  the folder of --tutorial-dir (404 for anything else, names with a path in them too); "?slow=1" sends it
  in chunks of 64 bytes with 50 ms pauses. Transcript: "tutorial_file" (path, name, slow, found) and
  "tutorial_progress" (path, body, reply) events. The announcement gives "tutorial_progress_url" and
  "tutorial_url"; tools/run-with-standin.py writes "tutorialProgressWebService" beside "loginWebService".
Scenario "hidden-wall": the field east of the spawn looks as in the world and refuses every step;
  after the world packets one packet with the entry's SoundTriggers (world.ENTRY_SOUND_TRIGGERS), its
  CyclopediaMapData (world.ENTRY_MAP_DATA), the inventory of scenario "normal" (SetInventory of slots
  1 to 10), whose backpack opens as there, and PlayerInventory: what the inventory and the backpack
  with the bag in it hold, counted by type (273 light runes). In it and in "normal" the transcript's event
  "sound_triggers_sent" ("triggers": kind and id each) follows the entry's packet.
Scenario "effects": after the world packets one packet: GraphicalEffects from (-2, -2): effect 13 at
  (-2, -2) delay 0, effect 2 at (0, -1) delay 500, missile 1 from (0, -1) to (3, 1), sound 101 at (1, 0)
  (record 7, source 2, kind 0); then RemoveGraphicalEffect 13 at (-2, -2). (world.EFFECTS)
Scenario "dark": AmbientLight intensity 0 (colour 215).
Scenario "dialogs": after the world packets one packet (dialogs.py): EditText 501 of the writable
  object 1021 (empty, limit 255), EditText 502 of the stamped letter 1005 (author "Tricky Tom", date,
  recently traded), EditList 601 of house guests, EditGuildMessage, BugReportsAllowed 0, 3 and 9 (no
  such state), HirelingNameChange and a modal dialog 5151. GetTextForReport is answered with
  TextForReport 777, RuleViolationReport with a Message of mode 38. In every scenario the transcript's
  "dialog" events decode EditText, EditList, EditGuildMessage, GetTextForReport, BugReport,
  SetHirelingName, RuleViolationReport and AnswerModalDialog. In every scenario the line "!edit-text"
  said in chat sends EditText 501 again (event "edit_text_sent"), "!bug-reports-allowed" sends
  BugReportsAllowed 0 (event "bug_reports_allowed").
Scenario "crowd": 50 monsters "Crowd 0".."Crowd 49" on free grass and sand fields of the view (ids
  0x40001000 + n; n divisible by 3 wander within two fields of their start), and on every grass or
  sand field and path of the view without a placed thing 7 decorations and a gold coin stack above
  its ground: with a creature, ten things, the most a field holds.
Cyclopedia (cyclopedia.py; every scenario, once the world is entered)
  Requests decoded: TrackBestiaryRace 42 (u16 race, tracked flag), CyclopediaHouseAction 173 (action; 0 with
  a town name, else u32 house, bid 1 with u64 amount, move-out 2 with u32 date, transfer 3 with u32 date,
  new owner and u64 price), OpenBosstiary 174, OpenBossSlots 175, EditBossSlot 176 (u8 slot 1 or 2, u32
  race), InspectObject 205 (location 0 position, 1 NPC trade and 3 item information with type and detail,
  2 trade side and index), InspectPlayer 206 (command; u32 player for 1 to 5), OpenMonsterCyclopedia 225,
  OpenMonsterCyclopediaMonsters 226 (0 with a classification name, 1 with u16 count and races),
  OpenMonsterCyclopediaRace 227, MonsterBonusEffectAction 228 (charm, action; assign 1 with u16 race),
  OpenCyclopediaCharacterInfo 229 (u32 character, page; pages 3 and 4 with u16 entries per page and
  page). Transcript: one "cyclopedia" event per request with its decoded fields and what it changed
  ("refused", "charm_points", "unlocked", "assigned", "result", "state", "slots", "tracked_bosses",
  "tracked_races"), or "refused" "malformed: ..." for a malformed one.
  Scenario "normal": the entry packet ends with MonsterCyclopediaNewDetails race 2 and BosstiaryHighlight
  5004 (once per entry).
  Bestiary: classifications Beasts (races 1 "Loop Rat" state 4, 2 "Fiendish Boar" 3, 3 "Grey Wolf" 2,
  4 "Cave Bear" 1, 5 "Marsh Hare" 0), Undead (6 "Shade" 4, 7 "Bone Walker" 0), Amphibics (8 "Pond Frog" 2);
  MonsterCyclopedia counts (races, known): (5, 4), (2, 1), (1, 1). A race's MonsterCyclopediaRace names its
  classification and stops at its state; grades at 5, 25 and 50 kills; loot: gold coin, light rune and an unknown object (type 0).
  Charms (id, price): 0 Wound 600 and 1 Enflame 1000 unlocked, 0 assigned to race 1; 2 Dodge 600 and 3 Gut
  800 locked; 1200 charm points (ResourceBalance 30); removal price 6000; races 1 and 6 may take charms.
  OpenMonsterCyclopedia answers MonsterCyclopedia, MonsterCyclopediaBonusEffects and ResourceBalance 30;
  a charm action answers the last two: unlocking costs the price, assigning needs an unlocked charm and a
  race of state 4 without a charm, unassigning frees the race.
  Character pages (OpenCyclopediaCharacterInfo): the own character (its creature id, or 0) has pages 0 to
  11 (30 deaths, 7 kills, 3 achievements, outfits 128, 129, 1102, mount 1180, a summon skin, 2 titles, 2
  badges); page 12 and above answer the page with result 0 and nothing more; deaths and kills page by the
  request (a page past the end is empty, keeping the asked page number). The second player Party Lumen
  (0x10000010) has pages 0 and 9 (helmet, chain armour, short sword at positions 1, 4, 6) and answers
  result 2 for the others; any other character result 1.
  Inspection: InspectObject of an inventory slot (65535, slot, 0) answers InspectionList kind 0 window 0;
  item information (3) of a known type answers window 1, NPC trade (1) window 0. InspectPlayer 4 of Party
  Lumen answers InspectionList kind 1 window 0 with his equipment; command 2 (ask) InspectionState
  (player, 4): he allows it at once; commands 1, 3 and 5 InspectionState (player, command); 6 and 7
  nothing.
  Houses (cyclopedia.initial_houses, every house of the generated static data, so none stays updating):
  Oakford 100 auctioned (bidder Rider Quen, bid 5000, his hidden limit 8000), 101 auctioned without
  bidder, 102 unoccupied, 200 (the world's house) rented by the player (own); Saltmere guild hall 300
  rented by Standin Guild, 301 unoccupied, 410 transfer pending from Rider Quen to the player (offered,
  250000), 411 move-out pending, 412 unoccupied and not rentable, 413 rented by Skull Marked, 414
  auctioned (Party Lumen, 2500), 415 auctioned without bidder whose bid is disabled (reason 17), 416
  rented by Rider Quen, 417 unoccupied. House data of a town answers
  CyclopediaStaticHouseData (own house, values 1 0 1 3 1 2, guild hall 300, shop 102) and
  CyclopediaCurrentHouseData of the town; the empty town lists the own, offered and bid-on houses.
  Actions answer CyclopediaHouseActionResult and, when done, the changed house. The result codes are those
  the client words: a bid 5 below the minimum (1000) or not above a rival's highest bid, 6 a limit not
  above the player's own, 9 on a house not up for auction (or none), the house's disable-bid reason
  (415: 17); move-out, transfer and their cancels 1 on a house not the player's, 2 or 3 while a move-out
  or transfer is scheduled, 18 and 19 with none to cancel; accept and reject 1 on a transfer not offered
  to the player, 2 when already accepted. A bid is a limit: on a house without bidder the player bids the
  minimum; against Rider Quen a limit up to his is outbidden at once (result 0 with the outbid flag, the
  highest bid raised to it) and one above wins at his limit plus 1. Move-out and transfer of the own
  rented house set states 4 and 3, the cancels return it to 2, accepting the offered transfer marks it
  accepted, rejecting it leaves it rented without the offer.
  Bosstiary: 17 bosses 5000..5016 of the generated boss table (rarity n % 3, kills 0, 1, 2, 5, 16, 31 in turn), unlock kills (5, 15,
  30), (2, 4, 8), (1, 2, 3), boss points (5, 15, 60), (10, 30, 120), (40, 120, 480); 5000 and 5004 tracked.
  OpenBosstiary answers BosstiaryStaticData and Bosstiary, the first time also ShowMessageDialog 60 (a
  free podium) and 20. OpenBossSlots answers BossSlots: points 1500 of 2500, bonus 25 then 30; first slot
  5003, second empty, boosted 5016; selectable the bosses of grade 1 or more not in a slot. EditBossSlot
  puts a selectable boss into slot 1 or 2 and answers BossSlots. TrackBestiaryRace of a boss answers
  BestiaryTracker kind 1 and BossTracking (5000 cooling down until an hour after the request, 5004 a minute
  before it, the rest 0); of a race BestiaryTracker kind 0 (race 1 tracked at the start).
Scenario "cyclopedia-edge": after the world packets one packet (cyclopedia.edge_message_list): character
  page 13, page 0 with error 4, general statistics with boost element 12, combat statistics with damage and
  converted element 12 and a reduction of element 12, a kill of status 7, deaths page 5 of 2 (empty), an
  outfit of source 9, 300 achievements, an inspection page and an InspectionList (kind 1, window 1) with
  inventory position 0, house 9009 in state 9, bosses of rarity 3 (70,000 kills, grade 5) and 255, 300
  races in one classification, a BestiaryTracker of kind 7.
Scenario "bestiary-2000": after the world packets MonsterCyclopedia of one classification "Horde" with
  2,000 races (ids 10000..11999, "Horde 0000".., state n % 5, 1,600 known); its monsters request lists all.
Commerce (commerce.py; every scenario, once the world is entered)
  Requests decoded: CharacterTradeConfigurationAction 118 (action; 2 and 3 with two u32, two u8-counted type
  lists and a u8-counted u16 list), LookNPCTrade 121, BuyObject 122 (type, detail, u16 amount, two flags),
  SellObject 123 (type, detail, u16 amount, flag), CloseNPCTrade 124, TradeObject 125 (object reference,
  u32 creature), LookTrade 126 (side, index), AcceptTrade 127, RejectTrade 128, GetTransactionDetails 201
  and GetOfferDescription 232 (u32), MarketStatistics 209, StoreEvent 233, RequestResourceBalance 237 (u8),
  TransferCurrency 239 (name, u32), MarketLeave 244, MarketBrowse 245 (kind; 3 with a type), MarketCreate
  246 (kind, type, u16 amount, u64 price, anonymous), MarketCancel 247 (u32 end, u16 counter), MarketAccept
  248 (end, counter, u16 amount), RequestStoreCategories 250, RequestStoreOffers 251 (open parameters,
  sort, source), BuyStoreOffer 252 (u32 offer, kind; name, world, hireling name and sex, main character),
  OpenTransactionHistory 253 (u8), GetTransactionHistory 254 (u32 page from 0, u8). Transcript: one
  "commerce" event per request with its decoded fields and what it changed ("refused", "gold", "bank",
  "goods", "offers", "coins", "transferable", "purchases", "asked"), or "refused" "malformed: ...";
  "NPCTradeKeyword" and "UseMarket" events when the trade or the market opens.
  Scenario "normal": the entry packet has StoreButtonIndicators (true, false),
  SetStoreButtonDeeplink (category "Runes", sort 0, source 3), the gold (ResourceBalance 0 and 1, as
  the NPC trade below) and the wheel's balances (ResourceBalance 80 unspent skill points 34, 81 to 83
  unrevealed gems 2, 1, 0). The login success names the store image
  base Config.store_image_base (the web service's store images, "<base>/<size>/<identifier>").
  NPC trade: NPC_TO "trade" to Ysolde (after her answer) sends NPCOffer "Ysolde" paid in gold (currency 0):
  light rune (value 1) weight 120 sold 40 bought 10, vial (liquid 0) 180 sold 5 not bought, short sword 3500
  sold 120 bought 30, bone amulet 550 not sold bought 50, arrow (value 1) 70 sold 3 bought 1; PlayerGoods
  (light runes 273, short sword 1, bone amulet 1, arrows 75, imbuable weapons 2, gold coins 12,107) and
  ResourceBalance 0 (bank
  50,000) and 1 (inventory 12,107). Buying pays from the inventory gold, then the bank, and adds the goods;
  selling takes the goods and adds gold; a bought object also lands in the backpack's first slot (the open
  backpack's page is sent anew); each answers a text (mode 19, or 21 when refused), PlayerGoods
  and both balances. LookNPCTrade answers a LOOK text; CloseNPCTrade answers CloseNPCTrade.
  Player trade: TradeObject to Party Lumen (0x10000010) answers OwnOffer (the object; a cumulative one with
  its count up to 100) and CounterOffer "Party Lumen" (50 gold coins); AcceptTrade (he accepts at once)
  answers CloseTrade, a text and the balances, the objects changing hands; RejectTrade CloseTrade.
  Market: UseObject of the usable object at (4, -1) (action_use) answers MarketEnter: 2 own offers and the
  goods by type. Offers (end, counter): (1801000000, 1) Rider Quen buys 100 light runes at 35, (1801000000,
  2) Skull Marked sells 40 at 45, own (1801000001, 3) sells 10 at 44, own (1801000002, 4) buys 2 short
  swords at 100, Party Lumen sells a bone amulet at 600, (1801000004, 1) Rider Quen sells 3 imbuable
  weapons (40010, a type every generated asset set's market lists; the character holds 2) at 900; history: 5 light runes sold at 40 (executed, 3),
  20 vials bought at 4 (expired, 2). Browsing a type answers MarketDetail (23 texts; light runes: buy
  statistics of 1 day with 9 transactions, sell of 4 days; others none) and MarketBrowse; own offers and
  the history answer MarketBrowse 2 and 1. Creating an offer takes the objects (sell) or the bank gold
  (buy) and answers the type's MarketBrowse and the balances; cancelling an own offer returns them and
  answers the own offers; accepting part of another's offer moves goods and bank gold and answers the
  type's MarketBrowse; each executed or cancelled offer enters the history. MarketLeave answers MarketLeave;
  MarketStatistics answers averages (light rune 42, short sword 110, bone amulet 600).
  Store: 1250 coins, 1000 transferable, packets of 25. RequestStoreCategories answers StoreCategories (29:
  "Premium Time", a "Runes" under "Extras" before "Extras", "Services", a second "Runes", then
  "Decorations 1".."24"), UpdatingShopBalance false and CreditBalance. RequestStoreOffers: the main page
  answers "Home" (the light-rune offer, 2 featured offers, byte 2), a category name its offers, an offer id
  the category holding it (selected), a search "Search" with up to 2 results and "more", a category deep
  link the well-known category (premium time 0, runes 4, house extra services 7 "Services"), any other
  category or offer deep link the main page; offers 101 premium
  time 250 (its picture the image service's "offer-gold-pouch"), 201 100 light runes 60, 202 250 at 135 on sale (150 until 1801440000), 301 name change, 302 world
  transfer, 303 hireling (disabled
  for the last of the four disabled-reason texts every page carries), 304 main character, 305 an outfit needing a confirmation, 306 a hireling name change. A regular
  BuyStoreOffer of 301 to 304 answers RequestPurchaseData of kind 1 to 4 (306 kind 3) (worlds Standin premium, Standin
  Preview locked, Locked Shore both with kind 4, no transfer restriction set; candidates Bryn Halloway and
  Cato Preview), of 305 kind 6;
  any other purchase takes the coins and answers StoreSuccess and CreditBalance, or StoreError. Transfers
  of whole packets within the transferable coins answer StoreSuccess and CreditBalance. The history holds
  40 entries (and each purchase and transfer first); pages count from 0. Details of an even id are single,
  of an odd id multi (changes -250, 0 and 5). GetOfferDescription 201 holds a placeholder, a line break and
  a remote <img>.
  Character trade: action 0 answers base data (name, level, vocation byte +10 when promoted, outfit), 1
  the object highlights (kinds 1 and 2) and textual highlights (categories 0 and 14), 2 and 3 the summary
  (3 also a text). RequestResourceBalance answers the bank and inventory gold and the charm points.
Scenario "commerce-edge": the login success names "file:///etc/" (the first character) or "http:///x"
  as the image base; after the world packets one packet (commerce.edge_message_list): NPCOffer in currency
  0 with the quest-flag name "Shore Tokens", its balance -5, a trader of 4,464 rows (70,000 cut to 16 bits)
  paid in gold coins, PlayerGoods of 70,000 runes (sent as 4,464), MarketBrowse of the history with price
  2^63-1 and state 4, MarketBrowse of a type whose sell count is 2^31, MarketEnter with two entries of one
  type and 100 active offers and with 99, TransactionDetails at the 32- and 64-bit limits, a balance of
  1257 (1007 transferable), StoreOffers "../../etc" with an offer "a/b/../c" and "home" without the tail,
  an offer description naming "file:///etc/passwd" and "http:///x", a deep link of kind 9,
  CharacterTradeConfiguration kind 5, an object highlight of 70,000, purchase data without candidates,
  and textual highlights of category 15 holding "<img src=x>".
Skill wheel and forge (wheel.py; every scenario, once the world is entered)
  Requests decoded: RequestSkillWheel 97 (u32 creature), ApplySkillWheel 98 (36 u16 tile points, four
  optional u8 gems), ExaltationAction 191 (action; fuse 0 and transfer 1 with convergence flag, u16 type,
  u8 tier, u16 second type, a regular fusion also two option flags), OpenExaltationHistory 192 (u16 page
  from 0, u8 entries), GemAtelier 231 (action; reveal 1 with a quality, else a gem id). Transcript: one
  "wheel" event per request with its decoded fields and what changed ("refused", "tiles", "socketed",
  "revealed", "gems", "held", "resources", "dust_limit"); "UseForge" when the forge opens.
  Wheels: RequestSkillWheel of the own character (or 0) answers SkillWheel in edit mode (1) with its
  vocation (character vocation id mod 10; the accounts hold knights, paladins, sorcerers and druids), 40
  and 2 points, 5 points on tile 14 and 3 on tile 21, bonus object light rune, gems 1 (domain 0, lesser), 2 (locked,
  domain 1, regular), 3 (domain 2, greater), 4 (domain 3, lesser), 1 and 3 socketed; a character of
  vocation 0 and an unknown creature get the id alone. Party Lumen (0x10000010) answers read-only (0), druid,
  tile points n mod 3, no gems. ApplySkillWheel within the 42 points stores the tiles and the socketed gems
  it names (unknown ids dropped) and echoes the wheel. GemAtelier reveal answers GemAtelierGemRevealed of the
  next id and the wheel; destroying (not a locked gem), switching the domain and toggling the lock answer
  the wheel.
  Forge: UseObject of the object at (5, -1) (action_open) answers ExaltationBaseData (gold costs of
  classifications 1 to 4, core costs, convergence costs, values 3 3 50 250 300 325 100 130 100
  160 50 15 50), ExaltationDialogRefresh and ResourceBalance 70 (dust 300), 71 (slivers 60), 72 (cores 3).
  The tiered object is type 1007 (the upgradeable object of the generated small set, seed 1): 3 of tier 0,
  1 of tier 1, 1 of tier 2; the transfer target is type 40003 (tiered_class_3), 2 of tier 0. A fusion of two
  objects of a tier (100 dust, 130 convergence) makes one of the next tier; a transfer from tier t > 0 onto a
  tier-0 target (cores 1, 2, 5 for tiers 1 to 3; 100 dust, 160 convergence; refused onto type 1007) uses the
  source up and leaves a target of tier t - 1; each answers ExaltationResult (success, no bonus), the refresh and
  the balances. Slivers cost 9 dust for 3; a core 50 slivers; the dust limit, 300 at first (the dust
  held never exceeds it), rises by one for (limit - 250) dust up to 325. The history holds 12 entries
  and each action first; pages count from 0.
Scenario "forge-edge": after the world packets one packet (wheel.edge_message_list): ExaltationResult of a
  normal transfer from tier 0 to tier 255, a fusion with bonus 2 (2 cores), bonus 12 and bonus 6 (an object
  of tier 3); ExaltationHistory page 9 of 2 (empty) and one entry of kind 7; ResourceBalance dust 70,000;
  SkillWheel in mode 2 of vocation 0 with a tile of 35 points, 65,535 points, socketed gem 300 (as 44) and
  77 (no such gem), two gems of domain 1; SkillWheel read-only of vocation 4; a refresh with a transfer
  group.
Prey, imbuing, rewards, quests, exiva options and outfits (prey.py; every scenario once the world is entered)
  Requests decoded: PreyHuntingTaskAction 186 (slot, action; start 3 with big flag and u16 race),
  UpdateExivaOptions 202 (six flags, four u16-counted name lists), TrackQuestflags 208 (u8 count, u16 ids),
  GetOutfit 210 (mode; 1 and 3 with a look, 2 with a hireling), SetOutfit 211 (mode, outfit; player 0 with
  mount, random-mount flag, summon and flag; hireling 1 with its id; show-off socket 2 with its 16 bytes),
  Mount 212, ApplyImbuement 213 (slot, u32 imbuement, protection flag), ApplyClearingCharm 214 (slot),
  CloseImbuingDialog 215, OpenRewardWall 216, DailyRewardHistory 217, CollectDailyReward 218 (shrine flag,
  u8 count of u16 type and u8 count), PreyAction 235 (slot, action; 2 with a list index, 4 with a race, 5
  with an extension kind), GetQuestLog 240, GetQuestLine 241 (u16). Transcript: one "prey" event per
  request with its decoded fields and what changed ("refused", "state", "bonus", "imbued", "collected",
  "tracked", "flags", "outfit", "mounted"); "UseImbuingStation" and "UseMemorial" when those open.
  Scenario "normal": the entry packet ends with PreyData of slot 0 active (Loop Rat, bonus type 0 value 20
  grade 5, 7200 s), slot 1 in grid selection (nine "Grid Creature 0".."8"), slot 2 locked (store option 1);
  PreyPrices 1500 1 5 2000 100000 1 5; PreyTimeLeft 0 3600, 1 0, 2 0; PreyHuntingTaskBaseData (races 1
  to 6 with difficulty race mod 3; every difficulty with ratings 1 to 5); PreyHuntingTaskData slot 0 in selection (odd
  races unlocked), slot 1 running (race 6, big), slot 2 exhausted; DailyRewardCollectionState false;
  RestingAreaState outside ("You left the resting area."); ImbuementDurations of the short sword (position
  6) with Basic Strike 90 of 200 minutes left; UpdateExivaOptions (below).
  Resting area (every scenario): the stone path fields (0, 2) to (0, 4) south of the spawn; a step onto
  them answers RestingAreaState inside and active ("You are within a resting area."), a step off them
  outside; transcript "prey" events "RestingArea" ("resting"). UseObject of the reward shrine at (2, -1)
  (action_none) opens the reward wall as from a shrine ("UseRewardShrine").
  Prey actions: a bonus reroll cycles the active slot's bonus type 0..3; a list reroll puts the slot into
  grid selection (the grid reversed); choosing from the list makes the creature active; a bestiary choice
  the Grey Wolf; a locked slot refuses. Hunting tasks: start (3) runs the race, cancel (4) returns to the
  selection, claiming (5) exhausts. Each answers the slot's data.
  Imbuing: UseObject of the station at (6, -1) (action_autowalk) answers ImbuingDialogRefresh of the short
  sword (183): slot 0 Basic Strike (5400 s left, clearing 15000), slots 1 and 2 empty; imbuements 1 Basic
  (5 vials), 2 Intricate (5 vials, 20 light runes), 3 Powerful (50 vials, short); held vials 10, runes 273.
  Applying takes the sources and answers the dialog and the durations; clearing empties a slot; closing
  answers CloseImbuingDialog.
  Rewards: OpenRewardWall answers OpenRewardWall (collectable until collected, today's reward unlocked a
  minute ago and the next a day after collecting, streak running with 2 jokers)
  and DailyRewardBasic (a pick of 3 among light rune, vial, gold coin; fixed rewards; three resting-area
  bonuses); DailyRewardHistory five entries; CollectDailyReward once answers the collection state, the status
  message "You collected your daily reward." and CloseRewardWall. Today is the second day; in scenario
  "reward-pick" the first, whose free and premium rewards are both the pick (prey.PICK_DAYS).
  Quests: lines 1 "beta", 2 "Alpha" (completed), 3 "alpha"; flags 11, 12 of line 1 and 21 of line 2.
  TrackQuestflags answers the tracked flags (limit 5) and 5 s later a single update of the first one.
  Exiva: the entry packet ends with UpdateExivaOptions (everyone, party and guild whitelist allowed;
  character whitelist Party Lumen, guild whitelist Standin Guild, as added names). UpdateExivaOptions
  stores the switches and applies the whitelists' differences; the answer, UpdateExivaOptions, carries the
  switches and the differences as applied (a name already there is not added again, one not there not
  removed); transcript "characters" and "guilds" (the whitelists after it). Outfits: GetOutfit 0 answers the outfit dialog (current 129;
  owned, store (4711), golden and token outfits; mount 1180; summon 1102), 1 mode 1, 2 mode 3 with the
  hireling, 3 mode 4 with two outfit pairs; SetOutfit of the player changes the current outfit. UseObject of
  the plaque at (3, -1) (action_look) answers the outfit memorial.
Scenario "prey-edge": after the world packets one packet (prey.edge_message_list): PreyData in state 2
  without a monster (empty name, look 0) and bonus type 7, in state 9, locked with option 2, in state 6
  with race 65535; hunting tasks of state 7 and a locked one with option 5; reward walls of collectable kind
  3 and streak 5, and with 70,000 jokers (sent as 4,464); DailyRewardBasic with fixed lists of unequal length
  and next position 300 (sent as 44); a history entry of kind 3; the outfit dialog in mode 7 with an outfit
  of state 9; a single quest flag update of flag 65535.
Social (social.py; every scenario, once the world is entered)
  Requests decoded: TeamFinderAssembleTeam 44 (action; 2 with u32 member and status, 3 with a team
  listing), TeamFinderJoinTeam 45 (action; 1 and 2 with u32 team), FriendSystemAction 129 (action 0 to 16
  with its items), Highscores 177 (kind, category, s32 vocation, world, u8-counted world types, u16 page for
  kind 0, u8 entries), AddBuddy 220 (name), RemoveBuddy 221 (u32), EditBuddy 222 (u32, description, u32
  icon, notify flag, u8-counted groups), BuddyGroup 223 (1 add a name, 2 rename a group, 3 remove a group,
  or nothing), MarkGameNewsAsRead 224 (u32, flag). Transcript: one "social" event per request with its
  decoded fields and what changed ("refused", "buddies", "groups", "friends", "blacklist", "invitations",
  "members", "joined", "page", "pages", "error", "read"). A request field named like an event member
  ("kind", "connection", "service", "time") is written with "_field" appended.
  Scenario "normal": the entry packet ends with BuddyGroupData (1 "Friends", 2 "Enemies", 255 "Hunting
  Mates" editable; limit 5), BuddyData of Party Lumen (0x10000010, "Met at the lake", icon 3, notify,
  offline, groups 1 and 255) and Skull Marked (0x10000011, online, group 2), and ShowGameNews of type 0
  (flag true); 5 s after the entry BuddyStatusChange Party Lumen online, after 20 s offline.
  AddBuddy of Rider Quen, Skull Marked or Party Lumen answers BuddyData (others a FAILURE text);
  EditBuddy stores description, icon (low 8 bits), notify and the known groups and answers BuddyData;
  BuddyGroup changes the editable groups and answers BuddyGroupData.
  Friends: two friends (Party Lumen close friend, Rider Quen contact), invitations from Incoming Ina
  (0x10000013) and to Outgoing Oto, Skull Marked on the black list, two badges, two settings. Loading
  answers the lists; inviting, accepting (a friendship notice and the list), declining, cancelling,
  blacklisting, removing and regrouping change them; a search for "Party Lumen" answers an account with
  two badges and one character, any other text error 2.
  Team finder: no own team at first (TeamFinderTeamLeader result 1); listing a team answers it with three
  members (Skull Marked, on the black list, applying); member status changes are stored; unlisting answers
  result 1. The team list (TeamFinderTeamMember) holds 20 teams 5000..5019 of every activity kind (boss 5000, the
  hunt in sub-area 10 of area 1, quest 2, and a kind 4 no client knows); joining marks a team requested.
  Highscores: worlds Standin and Standin Preview, 40 entries, pages of the asked size (2 pages of 20); an
  unknown world answers error 1, the own character's page error 2.
Scenario "social-edge": after the world packets one packet with the VIP data of "normal", then
  (social.edge_message_list) Highscores error 2, BuddyData of "Nobody Grouped" in groups 77 and 200 (never
  sent), icon 300 and status 9, BuddyGroupData without groups, a team list without teams, a team of
  activity 9 without members, a friend-system error 2 and data kind 9; then Party Lumen goes on and off
  line five times within a second.
Scenario "analysers" (analysers.py): from the world entry, for 120 s at fixed times: damage dealt every
  4 s from 2 s (30, value 100 + 10 * (n mod 12), element n mod 12), damage taken every 6 s from 3 s (20,
  value 20 + n, element n mod 12, from Loop Rat, Fiendish Boar, Shade in turn), healing every 10 s from
  5 s (12, value 50 + n), a kill every 15 s from 7.5 s (8: Loop Rat and Fiendish Boar in turn, with
  KillTracking, ItemLooted of n + 1 gold coins and 1 light rune, a LOOT text (mode 31) coding both objects
  ("Loot of a loop rat: {130|1 gold coin} and {189|a light rune}."), XpChanged (75 * (n + 1), 75)), a wasted
  light rune every 20 s from 10 s (6), and a PartyHuntAnalyser every 30 s from 30 s (4; its session 30 k s long at the k-th; members Aldo Vance
  (leader), Party Lumen, Skull Marked, each report k adding k * (1000, 300, 5000, 800) * (member number)).
  Totals: damage_dealt 4470, damage_taken 590, healing 666, kills 8,
  gold_looted 36, runes_looted 8, runes_wasted 6, experience
  2700, party_reports 4. Transcript: "analysers_started" ("seconds") at the entry and
  "analysers_finished" ("totals") after the last event. The stand-in's Config(analyser_scale=...)
  shortens the times for tests. In every scenario PartyHuntAnalyser 43 (reset 0, price mode 1 with a byte,
  prices 2 with a u16-counted list of u16 type and u64 price) is decoded into an "analysers" event; a
  reset answers a report of the three members with zero totals and a session of 0 s.

Web services on the web port (webservice.py, webcontent.py; every scenario but "web-services-edge")
  Addresses, all http://127.0.0.1:<web port>: the client web service POST
  /clientservices/clientwebservice, account creation POST /clientservices/accountcreation, the
  challenge pages GET /challenge/recaptchav2.html and /challenge/recaptchav3.html, store images GET
  /storeimages/<size>/<identifier> (the announcement's "client_web_service_url", "account_creation_url",
  "recaptcha_v2_url", "recaptcha_v3_url" and "store_image_base"; the last is also Config.store_image_base
  for the store messages). tools/run-with-standin.py writes the first four as "clientWebService",
  "accountCreationClientServices", "accountCreationClientServicesRecaptchaV2Content" and
  "accountCreationClientServicesRecaptchaV3Content" (group "URLS").
  Client web service, by "type":
    news: 25 entries of GAME CONTENTS, ids 1..25 with "index" 0..24 (three pages of ten), and one entry
      (index 0) in each of CLIENT FEATURES, USEFUL INFO, MAJOR UPDATES, SUPPORT (ids 26..29); types
      REGULAR, TUTORIAL, NEW CUSTOMER, RETURNER in turn, "publishdate" 1767225600 - 3600 * id, headline
      "Stand-in news <id>"; entry 3's message holds <img src="http://127.0.0.1:9/news/picture.png"/>
      and a link to https://www.orvan.example/news/3. A query answers the entries whose index is in
      [offset, offset + count); offset 0 with count 0 the first 10 indexes. "maxeditdate" 1767225600,
      "idOfNewestReadEntry" 0 (all unread), "categorycounts" GAME CONTENTS 25, the others 1, the flags
      echoed.
    newsviewed: {} (the id in the transcript). eventschedule: "eventlist" of webcontent.FIXED_EVENTS
      (Spring Fair 2026-03-28 22:30 UTC and Spring Fair Encore 2026-03-29 22:30 UTC, either side of the
      spring change of Berlin's clocks: Berlin days 2026-03-28 and 2026-03-30; Harvest Moon
      2026-10-24 22:30 UTC before the autumn change: Berlin day 2026-10-25;
      the seasonal Winter Lights 2026-12-01 to 2027-01-06) and two around today (UTC, at 10:00 UTC):
      Double Loot Week from two days ago to five days ahead (priority 1), Bounty Days from three to six
      days ahead (priority 3). boostedcreature: creature race 1003 (a generated race), boss race 5000
      (Warden of Ash). cacheinfo: playersonline 1234, twitchstreams 3, twitchviewer 456,
      gamingyoutubestreams 2, gamingyoutubeviewer 78. Another type: errorCode 2.
  Account creation (keys as the requests carry them):
    status: worlds Standin (Europe, Open PvP, 120 online, created 1704067200, not premium, "regular"),
      Standin Preview (North America, Optional PvP, 7, 1735689600, premium only, "blocked") and
      Standin West (North America, Retro Hardcore PvP, 0, 1751328000, "locked"); recommended Standin;
      IsCaptchaDeactivated false.
    CheckEMail: IsValid for an address of the form a@b.c that no account uses (demo@standin.invalid
      is used). checkpassword: rules PasswordLength (10 to 29), InvalidCharacters (printable ASCII
      without space), HasLowerCase, HasUpperCase, HasNumber; PasswordStrength = rules met, colour
      #e04040 (0-1), #e08040 (2), #e0c020 (3), #80c040 (4), #30c030 (5); PasswordValid when all are met.
    CheckCharacterName: available when 2 to 29 letters and single spaces and no character has that
      name (any case); else IsAvailable false with errorMessage "create_account_dialog_name_invalid"
      or "create_account_dialog_name_taken". GenerateCharacterName: Mira Stonebrook, Tovan Reed,
      Ilsa Marrow, Pell Dunmore in turn, skipping taken names (errorCode 5 when none is left).
    CreateAccountAndCharacter: needs ReCaptcha3Token "standin-v3-token" or ReCaptcha2Token
      "standin-v2-token": with neither and no version 2 token, Success false, IsRecaptcha2Requested
      true, errorCode 5; a wrong version 2 token errorCode 1. Then an unused valid address, a valid
      password and an available name (else errorCode 2, Success false) and a world of the login list
      (Standin or Standin Preview; else errorCode 4). Success true: the account (one character of
      level 1, no vocation, not in the tutorial, on that world, creature id from 0x10000100 up) logs in
      at the login service and the game server until the stand-in stops.
  Challenge pages: the version 2 page joins the web channel and calls
    callbackObject.imnotarobotCallback("standin-v2-token") once the channel is up (with "?manual=1"
    only on its button "notarobot"); the version 3 page sets window.v3Token = "standin-v3-token" and
    defines execCreateAccount(), which requests /challenge/v3executed (a "challenge" event).
  Store images, <size> 1 to 512: offer-gold-pouch #c8a040, offer-blue-potion #2060d0,
    offer-green-tunic #30a050, category-mounts #c03030, banner-home #8040a0, and the pictures the game
    server's store names (its category icons "premium.png" and the others, its offers "namechange",
    "worldtransfer", "maincharacter", "hirelingnamechange"; colours in webcontent.py) as flat squares of the
    size asked (13, 32, 64 and any other); "slow-" before one of them: the same picture in four pieces
    over 2 s; "empty" an empty body; "corrupt" a PNG signature and garbage; "wide" a 64 x 32 picture
    #40c0c0; "huge" 8 MiB (a picture and zero bytes). Another identifier (one holding "/" or "..",
    percent-encoded, too) or size: 404.
  Scenario "web-services-edge": news HTTP 500, eventschedule a body that is no JSON, boostedcreature
    errorCode 5, cacheinfo mistyped numbers (playersonline -5, twitchstreams 12.5, twitchviewer
    "many", gamingyoutubestreams null), newsviewed and others errorCode 2 with an errorMessage array;
    account creation: status HTTP 500, checkpassword a cut JSON body, CheckCharacterName errorCode 3
    with an errorMessage array, GenerateCharacterName errorCode 5, the others errorCode 2 with an
    array; challenge pages and store images HTTP 500. The login service works as in "normal".
  Transcript: "client_web_service", "account_creation" (with "status", "reply" and the request
    "body"), "challenge" and "image" ("size", "identifier", "status", "reply", "slow", "bytes")
    events; every password member ("password", "Password", "Password1") is written "***", in the
    login's "request" events too (also in a body that is no JSON).
"""

import json
import os
import secrets
import sys
import threading
import time

# name -> what the stand-in does differently from a plain successful session.
SCENARIOS = {
    "normal": "web login succeeds; game login, world entered, map and player data; pings answered",
    "token-required": "web login fails with error 6 until the request carries the account's two-factor token; "
                      "a wrong token fails with error 4 and a text saying so",
    "emailcode-required": "web login fails with error 8 (resend button shown) until the request carries the e-mail "
                          "code; a wrong code fails with error 4 and a text saying so",
    "emailcode-too-many": "an e-mail code request fails with error 9",
    "emailcode-recent": "an e-mail code request fails with error 10",
    "web-refused": "web login fails with error 3 and an errorMessage",
    "web-invalid-json": "the web service answers with a body that is no JSON",
    "web-http-500": "the web service answers with HTTP status 500",
    "web-drop": "the web service closes the connection without an answer",
    "port-closed": "nothing listens on the protected game port; the unprotected one works",
    "ports-closed": "nothing listens on either game port",
    "close-before-challenge": "the game server reads the world-name line and closes without a challenge",
    "login-error": "the game server answers the login with a login error",
    "login-wait": "the game server answers the login with a login wait",
    "login-advice": "the game server sends a login advice before the login success",
    "close-after-login": "the game server closes the connection right after the login success",
    "session-end": "after the world is entered the game server ends the session (session-end information) and closes",
    "silent-pings": "the game server neither answers the client's pings nor pings the client",
    "secondary": "as normal, and the game server offers a secondary connection once the world is entered",
    "notices": "the login reply carries the returner flags, two due trade payments and a survey invitation",
    "player-state": "after the world is entered: one message of each own-character kind, spell modifications, "
                    "a premium trigger and a modal dialog",
    "death": "after the world is entered the character dies, then the server enters the pending state",
    "hidden-wall": "the field east of the spawn looks free and refuses every step",
    "effects": "after the world is entered: graphical effects at once and after 500 ms, a missile, "
               "a positioned sound and the removal of an effect",
    "dark": "the ambient light is 0",
    "sound-triggers": "after the world is entered: sound triggers of every kind, id 0, a kind without id, ids "
                      "above 65,535, and positioned sounds of the kinds 0 to 2",
    "chat-edge": "after the world is entered: talk and server texts of every mode, loot texts with object "
                 "codings and markup, channels with odd names, channel events 0 to 5",
    "containers-edge": "after the world is entered: 300 runes owned, stash counts 65,535 and 70,000, a browse "
                       "field, depot-search results and object names with markup",
    "map-data": "after the world is entered: CyclopediaMapData of every part and of a kind without one",
    "tutorial-hints": "after the world is entered: TutorialHint 0 to 11; tutorial progress posts answer errorCode 1",
    "dialogs": "after the world is entered: EditText (a writable object, the stamped letter with an author), "
               "EditList, EditGuildMessage, BugReportsAllowed 0, 3 and 9, a hireling rename offer and a modal "
               "dialog; GetTextForReport gets TextForReport, RuleViolationReport a Message of mode 38",
    "cyclopedia-edge": "after the world is entered: character pages, inspection, houses, bosses and trackers "
                       "with values outside their tables, pages past the end and counts over 8 and 16 bits",
    "bestiary-2000": "the bestiary holds one classification of 2,000 races",
    "analysers": "after the world is entered: a fixed 120 s stream of healing, damage dealt and taken, kills "
                 "with loot, looted and wasted objects, experience and three-member party reports",
    "social-edge": "after the world is entered: highscores error 2, VIP entries naming groups never sent, no "
                   "team lists, and the second player going on and off line five times in a second",
    "prey-edge": "after the world is entered: prey data in state 2 without a monster, prey, task, reward, outfit "
                 "and quest-flag values outside their tables",
    "forge-edge": "after the world is entered: forge results of every bonus kind, a transfer from tier 0, a "
                  "history page past the end, 70,000 dust and skill wheels with values outside their tables",
    "commerce-edge": "after the world is entered: trade, market and store messages with prices near the signed "
                     "64-bit limit, 70,000 goods, odd currencies, offer state 4, odd names and image bases",
    "advice-with-success": "the game server sends the login advice and the login success in one packet",
    "hold-before-challenge": "the game server reads the world-name line, holds the link without a word for "
                             "Config.hold_seconds (the argument) and closes it without a challenge",
    "half-frame": "once the world is entered the game server sends the first half of a frame and closes the link",
    "two-modal-dialogs": "once the world is entered two ShowModalDialog back to back in one packet "
                         "(dialogs.BACK_TO_BACK_DIALOGS: default buttons as positions in the button list); "
                         "an answer to the second brings the first once more, alone",
    "ping-pause": "once the world is entered the game server holds everything it sends (pings, answers, "
                  "creatures) for Config.pause_seconds (the argument), then sends it and a ping; 3 s later "
                  "once more",
    "reward-pick": "the reward wall's today is its first day, whose free and premium rewards are a pick of 3",
    "crowd": "50 creatures in view, a third of them walking, and about ten things on every field of grass, "
             "sand or path (for the full-frame benchmark)",
}

# The web services' scenario (see "Web services" above).
SCENARIOS["web-services-edge"] = ("the client web service, account creation, challenge pages and store images "
                                  "answer HTTP 500, garbage and error codes; the login works")

# The demo account of the generated test world.
DEMO_EMAIL = "demo@standin.invalid"
DEMO_PASSWORD = "demo-password"
DEMO_TOKEN = "123456"
DEMO_EMAIL_CODE = "654321"

WORLDS = [
    # Optional PvP, as the game server's login names it for ./run.sh (--world-type 1).
    {"id": 1, "name": "Standin", "location": "Local", "previewstate": 0, "pvptype": 1},
    {"id": 2, "name": "Standin Preview", "location": "Local", "previewstate": 1, "pvptype": 1},
]

# The spells the demo account's played characters know (the basic player
# data's list): ids of the client's spell table that the character's vocation
# may cast at its level, so that its spell list shows them with its defaults
# (only known spells) and marks them castable.
KNIGHT_SPELLS = (10, 20, 123, 175, 271)       # Aldo Vance, knight of level 9
DRUID_SPELLS = (1, 2, 3, 4, 10, 20, 42, 44, 88, 113, 120, 121, 172, 174)  # Bryn Halloway, druid of level 61

# The demo account's characters. The "game_" members are what the game server
# sends once the character plays (its creature's outfit, its level and
# promotion); they differ from what the web list says, so a list refreshed
# from a game session shows the played values.
CHARACTERS = [
    {"name": "Aldo Vance", "worldid": 1, "level": 8, "vocation": "Knight", "ismale": True,
     "ishidden": False, "ismaincharacter": True, "tutorial": False, "dailyrewardstate": 1,
     "outfitid": 128, "headcolor": 78, "torsocolor": 69, "legscolor": 58, "detailcolor": 76,
     "addonsflags": 0, "vocation_id": 1, "creature_id": 0x10000001,
     "game_level": 9, "game_promoted": True, "game_outfit": (129, (95, 113, 21, 114), 1),
     "game_spells": KNIGHT_SPELLS},
    {"name": "Bryn Halloway", "worldid": 1, "level": 60, "vocation": "Elder Druid", "ismale": False,
     "ishidden": False, "ismaincharacter": False, "tutorial": False, "dailyrewardstate": 0,
     "outfitid": 129, "headcolor": 0, "torsocolor": 94, "legscolor": 114, "detailcolor": 3,
     "addonsflags": 3, "vocation_id": 4, "creature_id": 0x10000002,
     "game_level": 61, "game_promoted": True, "game_outfit": (129, (19, 86, 132, 7), 2),
     "game_spells": DRUID_SPELLS},
    {"name": "Cato Preview", "worldid": 2, "level": 1, "vocation": "None", "ismale": True,
     "ishidden": True, "ismaincharacter": False, "tutorial": True, "dailyrewardstate": 2,
     "outfitid": 128, "headcolor": 10, "torsocolor": 20, "legscolor": 30, "detailcolor": 40,
     "addonsflags": 1, "vocation_id": 0, "creature_id": 0x10000003,
     "game_level": 2, "game_promoted": False, "game_outfit": (129, (50, 60, 70, 80), 0)},
]


def _single(name, level, vocation, vocation_id, creature_id, tutorial=False, male=True, premium=True):
    """The only character of one of the extra accounts, on the first world."""
    return {"name": name, "worldid": 1, "level": level, "vocation": vocation, "ismale": male,
            "ishidden": False, "ismaincharacter": True, "tutorial": tutorial, "dailyrewardstate": 1,
            "outfitid": 128, "headcolor": 1, "torsocolor": 2, "legscolor": 3, "detailcolor": 4,
            "addonsflags": 0, "vocation_id": vocation_id, "creature_id": creature_id,
            "game_level": level + 1, "game_promoted": False, "game_outfit": (129, (5, 6, 7, 8), 3),
            "game_premium": premium}


# Accounts: e-mail, password, characters and what their session says apart
# from the defaults of webservice.session. The first is the demo account; the
# others show how the login flow and the character list tell accounts apart:
# one whose only character must still play the tutorial (logged in without
# the list), a free account and a frozen one.
ACCOUNTS = [
    {"email": DEMO_EMAIL, "password": DEMO_PASSWORD, "characters": CHARACTERS, "session": {}},
    {"email": "tutorial@standin.invalid", "password": "tutorial-password",
     "characters": [_single("Dara Fennick", 1, "None", 0, 0x10000004, tutorial=True, male=False)],
     "session": {}},
    {"email": "free@standin.invalid", "password": "free-password",
     "characters": [_single("Edric Holm", 23, "Paladin", 2, 0x10000005, premium=False)],
     "session": {"ispremium": False, "premiumuntil": 0}},
    {"email": "frozen@standin.invalid", "password": "frozen-password",
     "characters": [_single("Ferris Quill", 61, "Sorcerer", 3, 0x10000006)],
     "session": {"status": "frozen"}},
]

# What the scenario "notices" adds to every successful login reply: the three
# returner flags of the session, two due character-trade payments and a
# survey invitation. The survey text holds markup and an ampersand, which a
# client must show as they are (plain text).
NOTICE_SESSION_FLAGS = {"isreturner": True, "showrewardnews": True, "returnernotification": True}
NOTICE_PAYMENTS = [
    {"name": "Bryn Halloway", "dueamount": 250, "duetimestamp": 1799971200},   # 2027-01-15 00:00 UTC
    {"name": "Cato Preview", "dueamount": 1200, "duetimestamp": 1801440000},   # 2027-02-01 00:00 UTC
]
NOTICE_SURVEY = {"id": 7, "invitationtext": "Tell us what you think of <b>Standin</b> & its world.",
                 "invitationtoken": "survey-token-7", "endtimestamp": 1806451200}  # 2027-03-31 00:00 UTC


# Logins of the demo account's characters whose web answer follows a web
# scenario of their own, whatever the run's --scenario, or whose session
# differs: one run meets the post-login notices, the e-mail code and the
# premium's last days beside its normal logins. The password is the demo
# account's.
PREMIUM_ENDING_SECONDS = 2 * 86400 + 12 * 3600
DEMO_ALIASES = {
    "notices@standin.invalid": {"scenario": "notices"},
    "emailcode@standin.invalid": {"scenario": "emailcode-required"},
    # Two days and a half left: the client offers to renew the premium.
    "premium-ending@standin.invalid": {"session": {"premiumuntil": int(time.time()) + PREMIUM_ENDING_SECONDS}},
}


def login_account(email, password, scenario):
    """The account with exactly these credentials (or None), the web
    scenario its login meets and what its session says apart from the
    account's: an alias of the demo account has its own."""
    alias = DEMO_ALIASES.get(email)
    if alias is not None and password == DEMO_PASSWORD:
        return ACCOUNTS[0], alias.get("scenario", scenario), alias.get("session", {})
    return account(email, password), scenario, {}


def account(email, password):
    """The account with exactly these credentials, or None."""
    for candidate in ACCOUNTS:
        if candidate["email"] == email and candidate["password"] == password:
            return candidate
    return None


def all_characters():
    return [character for entry in ACCOUNTS for character in entry["characters"]]


# Members of a character element that the web service sends; the rest is the
# game server's own data.
CHARACTER_MEMBERS = ("name", "worldid", "level", "vocation", "ismale", "ishidden", "ismaincharacter",
                     "tutorial", "dailyrewardstate", "outfitid", "headcolor", "torsocolor", "legscolor",
                     "detailcolor", "addonsflags")

MAX_TIME_LIMIT = 3600.0


class Config:
    def __init__(self, scenario="normal", session_key=None, compression=2, ping_interval=10.0,
                 session_end_reason=99, login_wait_seconds=5, tutorial_dir=None, slow_chunk=64,
                 slow_pause=0.05, analyser_scale=1.0, world_type=0, game_scenario_file=None):
        if scenario not in SCENARIOS:
            raise ValueError("unknown scenario %r" % scenario)
        # What the thread serving one game connection read from the game
        # scenario file when the connection came (see bind_game_connection).
        self._connection = threading.local()
        self._scenario = scenario
        self._session_end_reason = session_end_reason
        self.game_scenario_file = game_scenario_file
        self.hold_seconds = 1.5
        self.pause_seconds = 20.0
        self.session_key = session_key or secrets.token_hex(16)
        self.compression = compression
        self.ping_interval = ping_interval
        self.login_wait_seconds = login_wait_seconds
        # The folder whose files "/tutorial/<file>" serves, and how "?slow=1" cuts them.
        self.tutorial_dir = tutorial_dir
        self.slow_chunk = slow_chunk
        self.slow_pause = slow_pause
        # The analyser stream's times are multiplied by this (1.0: 120 s).
        self.analyser_scale = analyser_scale
        # The world type of every login success (1, optional PvP, offers the
        # exiva options; tools/run-with-standin.py asks for it).
        self.world_type = world_type
        self.host = "127.0.0.1"
        self.protected_port = 0
        self.unprotected_port = 0

    @property
    def scenario(self):
        """The scenario of the game connection this thread serves, else the --scenario."""
        bound = getattr(self._connection, "scenario", None)
        return bound if bound is not None else self._scenario

    @property
    def session_end_reason(self):
        bound = getattr(self._connection, "argument", None)
        return int(bound) if bound is not None and self.scenario == "session-end" else self._session_end_reason

    @property
    def scenario_argument(self):
        """The argument of this connection's scenario line, or None."""
        return getattr(self._connection, "argument", None)

    def scenario_seconds(self, default):
        """The argument of this connection's scenario line as seconds, else the default."""
        bound = getattr(self._connection, "argument", None)
        return float(bound) if bound is not None else default

    @property
    def advice_with_success(self):
        """Whether this connection's login success carries the login advice in its packet."""
        return self.scenario == "advice-with-success" or getattr(self._connection, "advice", False)

    def game_scenario_line(self):
        """The words of the game scenario file's line, checked: (scenario,
        argument or None, advice flag), or None without a file or a line.
        The line is "SCENARIO [ARGUMENT] [advice]": the argument is the
        session-end reason of "session-end", the seconds of
        "hold-before-challenge" and "ping-pause" or the one hint of
        "tutorial-hints"; "advice" sends the login
        advice in the login success's packet as "advice-with-success" does.
        A line naming no scenario raises ValueError."""
        if not self.game_scenario_file:
            return None
        try:
            with open(self.game_scenario_file) as source:
                words = source.read().split()
        except FileNotFoundError:
            return None
        if not words:
            return None
        advice = words[-1] == "advice"
        if advice:
            words = words[:-1]
        if not words or words[0] not in SCENARIOS or len(words) > 2:
            raise ValueError("game scenario line %r names no scenario [argument] [advice]" % " ".join(words))
        argument = words[1] if len(words) == 2 else None
        if argument is not None:
            float(argument)
        return words[0], argument, advice

    def bind_game_connection(self):
        """Binds the game scenario file's line (game_scenario_line) to the
        connection this thread serves; an absent file or an empty line keeps
        the --scenario, a line naming no scenario raises ValueError, which
        ends that connection. Returns the scenario bound."""
        self._connection.scenario = None
        self._connection.argument = None
        self._connection.advice = False
        line = self.game_scenario_line()
        if line is not None:
            self._connection.scenario, self._connection.argument, self._connection.advice = line
        return self.scenario

    def world(self, world_id):
        for world in WORLDS:
            if world["id"] == world_id:
                return world
        return None

    def character(self, name):
        for character in all_characters():
            if character["name"] == name:
                return character
        return None


class Transcript:
    """Everything the stand-in received, as a JSON list of events. The file is
    rewritten (atomically) after every event so that a test can read it while
    the stand-in still runs. An event's "time" counts seconds from the
    transcript's start; the first event, "started", holds the announcement
    and "epoch", the wall clock in seconds since 1970 at that start."""

    def __init__(self, path=None):
        self._path = path
        self._lock = threading.Lock()
        self._start = time.monotonic()
        # A test places the events on its own clock by this, not by when it
        # happened to read the announcement.
        self.epoch = time.time()
        self.events = []
        self._last_fault = None

    def record(self, service, kind, **fields):
        event = {"time": round(time.monotonic() - self._start, 3), "service": service, "kind": kind}
        event.update(fields)
        with self._lock:
            self.events.append(event)
            self._write_locked()
        return event

    def snapshot(self):
        with self._lock:
            return list(self.events)

    def _write_locked(self):
        if not self._path:
            return
        # A name of this process's own: a second stand-in writing the same
        # file (the same test run twice at once) cannot take it away midway.
        temporary = "%s.%d.tmp" % (self._path, os.getpid())
        try:
            with open(temporary, "w") as out:
                json.dump(self.events, out, indent=1)
            os.replace(temporary, self._path)
        except OSError as fault:
            # The events stay and go out with the next write; the services
            # go on, where the fault used to end the link being served.
            if str(fault) != self._last_fault:
                print("stand-in: the transcript was not written: %s" % fault, file=sys.stderr, flush=True)
            self._last_fault = str(fault)
            return
        self._last_fault = None
