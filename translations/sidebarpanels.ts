<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/sidebarpanels: the inventory and status panel, the button bar, the status bar and the player's state icons. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="hp_mana_lenshelp_caption"><translation>Hit points and mana</translation></message>
<message id="hp_mana_lenshelp"><translation>Your character's hit points (red) and mana (blue): each bar shows the current value against the maximum. Right-click to choose where these values are shown.</translation></message>
<message id="playerstatus_agony"><translation>You are in agony</translation></message>
<message id="playerstatus_bleeding"><translation>You are bleeding</translation></message>
<message id="playerstatus_burning"><translation>You are burning</translation></message>
<message id="playerstatus_cursed"><translation>You are cursed</translation></message>
<message id="playerstatus_dazzled"><translation>You are dazzled</translation></message>
<message id="playerstatus_drowning"><translation>You are drowning</translation></message>
<message id="playerstatus_drunk"><translation>You are drunk</translation></message>
<message id="playerstatus_electrified"><translation>You are electrified</translation></message>
<message id="playerstatus_feared"><translation>You are feared</translation></message>
<message id="playerstatus_fighting"><translation>You are in battle</translation></message>
<message id="playerstatus_freezing"><translation>You are freezing</translation></message>
<message id="playerstatus_guildwar"><translation>Your guild is at war</translation></message>
<message id="playerstatus_hasted"><translation>You are hasted</translation></message>
<message id="playerstatus_hex_greater"><translation>You are greatly hexed: %1, %2, %3</translation></message>
<message id="playerstatus_hex_greater_effect"><translation>fewer hit points</translation></message>
<message id="playerstatus_hex_intense"><translation>You are strongly hexed: %1, %2</translation></message>
<message id="playerstatus_hex_intense_effect"><translation>less damage</translation></message>
<message id="playerstatus_hex_lesser"><translation>You are hexed: %1</translation></message>
<message id="playerstatus_hex_lesser_effect"><translation>less healing</translation></message>
<message id="playerstatus_hrdamageincrease"><translation>Hazard level 3: %1, %2, %3</translation></message>
<message id="playerstatus_hrdamageincrease_effect"><translation>creatures deal more damage (%1%)</translation></message>
<message id="playerstatus_hrhpandmanaloss"><translation>Hazard level 5: %1, %2, %3, %4, %5</translation></message>
<message id="playerstatus_hrhpandmanaloss_effect"><translation>you may lose %1% hit points and %2% mana</translation></message>
<message id="playerstatus_hrmonsterresurrection"><translation>Hazard level 4: %1, %2, %3, %4</translation></message>
<message id="playerstatus_hrmonsterresurrection_effect"><translation>creatures may rise again (%1%)</translation></message>
<message id="playerstatus_hrmonsterteleport"><translation>Hazard level 1: %1</translation></message>
<message id="playerstatus_hrmonsterteleport_effect"><translation>creatures may teleport (%1%)</translation></message>
<message id="playerstatus_hrspawnoffurthermonsters"><translation>Hazard level 2: %1, %2</translation></message>
<message id="playerstatus_hrspawnoffurthermonsters_effect"><translation>more creatures may appear (%1%)</translation></message>
<message id="playerstatus_hungry"><translation>You are hungry</translation></message>
<message id="playerstatus_manashield"><translation>You are protected by a magic shield</translation></message>
<message id="playerstatus_paralysed"><translation>You are paralysed</translation></message>
<message id="playerstatus_pkflag_aggressor"><translation>You are an aggressor</translation></message>
<message id="playerstatus_pkflag_attacker"><translation>You attacked a player</translation></message>
<message id="playerstatus_pkflag_excessive_playerkiller"><translation>You killed too many players</translation></message>
<message id="playerstatus_pkflag_partymode"><translation>You are in a party fight</translation></message>
<message id="playerstatus_pkflag_playerkiller"><translation>You killed a player</translation></message>
<message id="playerstatus_pkflag_revenge"><translation>You may take revenge</translation></message>
<message id="playerstatus_poisoned"><translation>You are poisoned</translation></message>
<message id="playerstatus_pz"><translation>You are within a protection zone</translation></message>
<message id="playerstatus_pzblock"><translation>You may not enter a protection zone</translation></message>
<message id="playerstatus_rooted"><translation>You are rooted</translation></message>
<message id="playerstatus_rotten_blood_extra_monster"><translation>Extra creatures may appear (%1%)</translation></message>
<message id="playerstatus_rotten_blood_extra_spells"><translation>Creatures cast extra spells</translation></message>
<message id="playerstatus_rotten_blood_intro"><translation>Your blood is tainted.</translation></message>
<message id="playerstatus_rotten_blood_intro_final_taint"><translation>The final taint is upon you.</translation></message>
<message id="playerstatus_rotten_blood_monster_swap"><translation>Creatures may swap places (%1%)</translation></message>
<message id="playerstatus_rotten_blood_more_damage"><translation>Creatures deal %1% more damage</translation></message>
<message id="playerstatus_strengthened"><translation>You are strengthened</translation></message>
<message id="inventory_blessing_tooltip_empty"><translation>You have no blessings.</translation></message>
<message id="inventory_blessing_tooltip"><translation>Your blessings:&#10;%1</translation></message>
<message id="statusbar_position_top"><translation>Show on Top</translation></message>
<message id="statusbar_position_left"><translation>Show on the Left</translation></message>
<message id="statusbar_position_right"><translation>Show on the Right</translation></message>
<message id="statusbar_position_bottom"><translation>Show at the Bottom</translation></message>
<message id="statusbar_style_default"><translation>Default Style</translation></message>
<message id="statusbar_style_compact"><translation>Compact Style</translation></message>
<message id="statusbar_style_large"><translation>Large Style</translation></message>
<message id="statusbar_style_parallel"><translation>Parallel Style</translation></message>
<message id="statusbar_show_level"><translation>Show Level</translation></message>
<message id="statusbar_show_magic_level"><translation>Show Magic Level</translation></message>
<message id="statusbar_show_axe_fighting"><translation>Show Axe Fighting</translation></message>
<message id="statusbar_show_club_fighting"><translation>Show Club Fighting</translation></message>
<message id="statusbar_show_distance_fighting"><translation>Show Distance Fighting</translation></message>
<message id="statusbar_show_fist_fighting"><translation>Show Fist Fighting</translation></message>
<message id="statusbar_show_shielding"><translation>Show Shielding</translation></message>
<message id="statusbar_show_sword_fighting"><translation>Show Sword Fighting</translation></message>
<message id="statusbar_show_fishing"><translation>Show Fishing</translation></message>
<message id="buttonbar_logout_warning"><translation>Do you really want to log out?</translation></message>
<message id="buttonbarcontroller_contextmenu_manage_buttons"><translation>Manage Buttons</translation></message>
</context>
</TS>
