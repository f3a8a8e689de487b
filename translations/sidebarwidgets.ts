<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/sidebarwidgets: the battle lists, the skills, spell list, unjustified points, quest tracker and analytics widgets. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="battlelist_caption"><translation>Battle List</translation></message>
<message id="battlelist_party_caption"><translation>Party</translation></message>
<message id="battlelist_lenshelp"><translation>The creatures around you. Click one to attack it; the buttons above hide kinds of creatures.</translation></message>
<message id="battlelist_party_lenshelp"><translation>The members of your party, with their hit points and mana.</translation></message>
<message id="battlelist_open_secondary"><translation>Open another battle list</translation></message>
<message id="battlelist_configure_tooltip"><translation>Configure this battle list</translation></message>
<message id="battlelist_rename"><translation>Rename battle list</translation></message>
<message id="battlelist_rename_text"><translation>Enter a name for this battle list:</translation></message>
<message id="battlelist_make_primary"><translation>Make this the primary battle list</translation></message>
<message id="battlelist_configure_menuentry_sortby_age_ascending"><translation>Sort by display time ascending</translation></message>
<message id="battlelist_configure_menuentry_sortby_age_descending"><translation>Sort by display time descending</translation></message>
<message id="battlelist_configure_menuentry_sortby_distance_ascending"><translation>Sort by distance ascending</translation></message>
<message id="battlelist_configure_menuentry_sortby_distance_descending"><translation>Sort by distance descending</translation></message>
<message id="battlelist_configure_menuentry_sortby_hitpoints_ascending"><translation>Sort by hit points ascending</translation></message>
<message id="battlelist_configure_menuentry_sortby_hitpoints_descending"><translation>Sort by hit points descending</translation></message>
<message id="battlelist_configure_menuentry_sortby_name_ascending"><translation>Sort by name ascending</translation></message>
<message id="battlelist_configure_menuentry_sortby_name_descending"><translation>Sort by name descending</translation></message>
<message id="battlelist_configure_menuentry_prefix_hide"><translation>Hide %1</translation></message>
<message id="battlelist_configure_menuentry_prefix_show"><translation>Show %1</translation></message>
<message id="battlelist_configure_menuentry_players"><translation>players</translation></message>
<message id="battlelist_configure_menuentry_knights"><translation>knights</translation></message>
<message id="battlelist_configure_menuentry_paladins"><translation>paladins</translation></message>
<message id="battlelist_configure_menuentry_druids"><translation>druids</translation></message>
<message id="battlelist_configure_menuentry_sorcerers"><translation>sorcerers</translation></message>
<message id="battlelist_configure_menuentry_npcs"><translation>NPCs</translation></message>
<message id="battlelist_configure_menuentry_monsters"><translation>monsters</translation></message>
<message id="battlelist_configure_menuentry_non_skulled_players"><translation>players without a skull</translation></message>
<message id="battlelist_configure_menuentry_party_members"><translation>party members</translation></message>
<message id="battlelist_configure_menuentry_player_summons"><translation>summons</translation></message>
<message id="battlelist_configure_menuentry_own_guild"><translation>members of your guild</translation></message>
<message id="battlelist_can_not_open_more"><translation>You cannot open more battle lists.</translation></message>
<message id="battlelist_party_can_not_open_more"><translation>You cannot open the party list: too many battle lists are open.</translation></message>
<message id="battlelist_need_premium"><translation>You need a premium account to open another battle list.</translation></message>
<message id="sidebar_widget_closed_for_room"><translation>%1 did not fit into the sidebar and was closed. It stays in your sidebar layout; open it again when there is room.</translation></message>
<message id="sidebar_right_not_opened_for_room"><translation>Right sidebar %1 did not fit beside the map and was not opened. Its widgets (%2) stay in your sidebar layout and come back at a login with room for it.</translation></message>
<message id="sidebar_left_not_opened_for_room"><translation>Left sidebar %1 did not fit beside the map and was not opened. Its widgets (%2) stay in your sidebar layout and come back at a login with room for it.</translation></message>
<message id="unjustified_caption"><translation>Unjustified Points</translation></message>
<message id="open_pvp_situations"><translation>Open PvP: %1</translation></message>
<message id="open_pvp_situations_tooltip"><translation>Fights you started that are still open</translation></message>
<message id="no_skull_tooltip"><translation>You have no skull</translation></message>
<message id="current_skull_tooltip"><translation>Your current skull</translation></message>
<message id="skull_time_left"><translation>%1 day left</translation></message>
<message id="skull_time_left_plural"><translation>%1 days left</translation></message>
<message id="skull_time_left_tooltip"><translation>How long your skull still lasts</translation></message>
<message id="unjustified_point_24h_tooltip"><translation>%1 more unjustified kill in 24 hours gives you the next skull</translation></message>
<message id="unjustified_point_24h_tooltip_plural"><translation>%1 more unjustified kills in 24 hours give you the next skull</translation></message>
<message id="unjustified_point_7days_tooltip"><translation>%1 more unjustified kill in 7 days gives you the next skull</translation></message>
<message id="unjustified_point_7days_tooltip_plural"><translation>%1 more unjustified kills in 7 days give you the next skull</translation></message>
<message id="unjustified_point_30days_tooltip"><translation>%1 more unjustified kill in 30 days gives you the next skull</translation></message>
<message id="unjustified_point_30days_tooltip_plural"><translation>%1 more unjustified kills in 30 days give you the next skull</translation></message>
<message id="unjustified_lenshelp_caption"><translation>Unjustified Points</translation></message>
<message id="unjustified_lenshelp"><translation>Shows how close you are to the next skull for unjustified kills.</translation></message>
<message id="cyclopedia_analytics_caption"><translation>Analytics</translation></message>
<message id="cyclopedia_open_hunting_session_analyser"><translation>Hunting Session</translation></message>
<message id="cyclopedia_open_loot_analyser"><translation>Loot</translation></message>
<message id="cyclopedia_open_waste_analyser"><translation>Supplies</translation></message>
<message id="cyclopedia_open_impact_analyser"><translation>Impact</translation></message>
<message id="cyclopedia_open_damageinput_analyser"><translation>Damage Input</translation></message>
<message id="cyclopedia_open_progress_analyser"><translation>Experience</translation></message>
<message id="cyclopedia_open_loot_tracker"><translation>Loot Tracker</translation></message>
<message id="cyclopedia_open_party_hunt_analyser"><translation>Party Hunt</translation></message>
<message id="cyclopedia_open_boss_tracker"><translation>Boss Cooldowns</translation></message>
<message id="cyclopedia_hunting_analyser_premium_only"><translation>The hunting session analyser is for premium accounts only</translation></message>
<message id="cyclopedia_analytics_lenshelp_caption"><translation>Analytics</translation></message>
<message id="cyclopedia_analytics_lenshelp"><translation>Opens and closes the hunting analysers and trackers.</translation></message>
<message id="rest_exp_counter"><translation>Reset Experience Counter</translation></message>
<message id="show_all_skill_bars"><translation>Show All Skill Bars</translation></message>
<message id="spelllist_caption"><translation>Spell List</translation></message>
<message id="spelllist_only_current_vocation"><translation>Show only spells of my vocation</translation></message>
<message id="spelllist_only_current_level"><translation>Show only spells of my level</translation></message>
<message id="spelllist_all_spell_groups"><translation>All spell groups</translation></message>
<message id="spelllist_premium_only"><translation>Premium spells</translation></message>
<message id="spelllist_free_account"><translation>Free spells</translation></message>
<message id="spelllist_label_words"><translation>Words: %1</translation></message>
<message id="spelllist_label_level_mana"><translation>Level %1, mana %2</translation></message>
<message id="quest_tracker_caption"><translation>Quest Tracker</translation></message>
<message id="quest_tracker_options_tooltip"><translation>Options of the quest tracker</translation></message>
</context>
</TS>
