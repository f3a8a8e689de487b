<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the hunting analysers and the item tracker. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="crystal_coin"><translation>crystal coin</translation></message>
<message id="gold_coin"><translation>gold coin</translation></message>
<message id="impact_all_time_max"><translation>All-Time High</translation></message>
<message id="impact_caption"><translation>Impact Analyser</translation></message>
<message id="impact_damage"><translation>Damage</translation></message>
<message id="impact_dps_abbreviation_label"><translation>DPS</translation></message>
<message id="impact_dps_target_input_caption"><translation>DPS Target</translation></message>
<message id="impact_dps_target_input_description"><translation>Enter the damage per second you aim for:</translation></message>
<message id="impact_healing"><translation>Healing</translation></message>
<message id="impact_hps_abbreviation_label"><translation>HPS</translation></message>
<message id="impact_hps_target_input_caption"><translation>HPS Target</translation></message>
<message id="impact_hps_target_input_description"><translation>Enter the healing per second you aim for:</translation></message>
<message id="impact_max_label"><translation>Max </translation></message>
<message id="impact_options_tooltip"><translation>Options</translation></message>
<message id="impact_reset"><translation>Reset Data</translation></message>
<message id="impact_reset_all_time"><translation>Reset All-Time Highs</translation></message>
<message id="impact_set_dps_target"><translation>Set DPS Target</translation></message>
<message id="impact_set_hps_target"><translation>Set HPS Target</translation></message>
<message id="impact_show_damage_types"><translation>Show Damage Types</translation></message>
<message id="impact_show_dps_gauge"><translation>Show DPS Gauge</translation></message>
<message id="impact_show_dps_graph"><translation>Show DPS Graph</translation></message>
<message id="impact_show_hps_gauge"><translation>Show HPS Gauge</translation></message>
<message id="impact_show_hps_graph"><translation>Show HPS Graph</translation></message>
<message id="impact_show_recent_values"><translation>Show Recent Values</translation></message>
<message id="impact_show_session_values"><translation>Show Session Values</translation></message>
<message id="impact_target_label"><translation>Target </translation></message>
<message id="impact_total_label"><translation>Total:</translation></message>
<message id="impact_typed_damage"><translation>%1 (%2%)</translation></message>
<message id="impact_typed_damage_caption"><translation>Damage Types</translation></message>
<message id="impact_typed_no_data"><translation>No data</translation></message>
<message id="loot_caption"><translation>Loot Analyser</translation></message>
<message id="loot_gaugetarget_caption"><translation>Loot per Hour Target</translation></message>
<message id="loot_gaugetarget_description"><translation>Enter the value gained per hour you aim for:</translation></message>
<message id="loot_gold_value"><translation>Total:</translation></message>
<message id="loot_graph_y"><translation>Gold/h</translation></message>
<message id="loot_item_name_and_value"><translation>%1&#10;Value: %2 each, %3 in all</translation></message>
<message id="loot_options_tooltip"><translation>Options</translation></message>
<message id="loot_per_hour"><translation>Per Hour:</translation></message>
<message id="loot_reset"><translation>Reset Data</translation></message>
<message id="loot_set_gauge_target"><translation>Set Target per Hour</translation></message>
<message id="loot_show_gauge"><translation>Show Gauge</translation></message>
<message id="loot_show_graph"><translation>Show Graph</translation></message>
<message id="loot_target_value"><translation>Target per Hour:</translation></message>
<message id="loottracker_itemdrop_notification"><translation>Tracked loot: %1 dropped by %2.</translation></message>
<message id="platinum_coin"><translation>platinum coin</translation></message>
<message id="progress_base_xp_gain"><translation>Raw XP Gain:</translation></message>
<message id="progress_base_xp_per_hour_current"><translation>Current raw XP per hour:</translation></message>
<message id="progress_base_xp_per_hour_short"><translation>Raw XP/h:</translation></message>
<message id="progress_caption"><translation>Progress Analyser</translation></message>
<message id="progress_gaugetarget_caption"><translation>XP per Hour Target</translation></message>
<message id="progress_gaugetarget_description"><translation>Enter the experience per hour you aim for:</translation></message>
<message id="progress_options_tooltip"><translation>Options</translation></message>
<message id="progress_percent_to_next_level"><translation>%1% to the next level</translation></message>
<message id="progress_reset"><translation>Reset Data</translation></message>
<message id="progress_set_gauge_target"><translation>Set XP per Hour Target</translation></message>
<message id="progress_show_base_xp"><translation>Show Raw XP Values</translation></message>
<message id="progress_show_gauge"><translation>Show XP Gauge</translation></message>
<message id="progress_show_graph"><translation>Show XP Graph</translation></message>
<message id="progress_time_to_next_level"><translation>Next Level:</translation></message>
<message id="progress_xp_gain"><translation>XP Gain:</translation></message>
<message id="progress_xp_graph_x"><translation>Minutes</translation></message>
<message id="progress_xp_graph_y"><translation>XP/h</translation></message>
<message id="progress_xp_needed_for_next_level"><translation>%1 XP needed for the next level</translation></message>
<message id="progress_xp_per_hour_current"><translation>Current XP per hour:</translation></message>
<message id="progress_xp_per_hour_short"><translation>XP/h:</translation></message>
<message id="progress_xp_per_hour_target"><translation>Target XP per hour:</translation></message>
<message id="waste_caption"><translation>Supplies Analyser</translation></message>
<message id="waste_gaugetarget_caption"><translation>Supplies per Hour Target</translation></message>
<message id="waste_gaugetarget_description"><translation>Enter the value used per hour you aim for:</translation></message>
<message id="waste_gold_value"><translation>Total:</translation></message>
<message id="waste_graph_y"><translation>Gold/h</translation></message>
<message id="waste_item_name_and_value"><translation>%1&#10;Value: %2 each, %3 in all</translation></message>
<message id="waste_options_tooltip"><translation>Options</translation></message>
<message id="waste_per_hour"><translation>Per Hour:</translation></message>
<message id="waste_reset"><translation>Reset Data</translation></message>
<message id="waste_set_gauge_target"><translation>Set Target per Hour</translation></message>
<message id="waste_show_gauge"><translation>Show Gauge</translation></message>
<message id="waste_show_graph"><translation>Show Graph</translation></message>
<message id="waste_target_value"><translation>Target per Hour:</translation></message>
</context>
</TS>
