<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the cyclopedia and its map. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="area_value_tooltip"><translation>Donations to the areas</translation></message>
<message id="area_value_tooltip_no_values"><translation>No donations yet</translation></message>
<message id="active_raid_tooltip"><translation>Active raid</translation></message>
<message id="area_donation_text"><translation>Donations for improved respawn</translation></message>
<message id="count_slash_total"><translation>%1/%2</translation></message>
<message id="cyclopedia_back"><translation>Back</translation></message>
<message id="cyclopedia_close"><translation>Close</translation></message>
<message id="cyclopedia_dialog_caption"><translation>Cyclopedia</translation></message>
<message id="cyclopedia_gold_balance"><translation>Gold: %1</translation></message>
<message id="cyclopedia_map_area"><translation>Area</translation></message>
<message id="cyclopedia_map_area_progress_caption"><translation>%1% explored</translation></message>
<message id="cyclopedia_map_creature_occurrence_common"><translation>Common</translation></message>
<message id="cyclopedia_map_creature_occurrence_dynamic"><translation>Dynamic</translation></message>
<message id="cyclopedia_map_creature_occurrence_rare"><translation>Rare</translation></message>
<message id="cyclopedia_map_floor"><translation>Floor %1</translation></message>
<message id="cyclopedia_map_information_panel_display_caption"><translation>Display</translation></message>
<message id="cyclopedia_map_information_panel_map_markers_caption"><translation>Map markers</translation></message>
<message id="cyclopedia_map_information_panel_map_view"><translation>Map</translation></message>
<message id="cyclopedia_map_information_panel_surface_view"><translation>Surface</translation></message>
<message id="cyclopedia_map_information_panel_views_caption"><translation>Views</translation></message>
<message id="cyclopedia_map_navigation_panel_caption"><translation>Navigation</translation></message>
<message id="cyclopedia_map_passage"><translation>Passage</translation></message>
<message id="cyclopedia_map_reset_points_of_interest"><translation>Reset points of interest</translation></message>
<message id="cyclopedia_map_selection_panel_caption"><translation>Selection</translation></message>
<message id="cyclopedia_map_start_exploring_button"><translation>Start exploring</translation></message>
<message id="cyclopedia_map_subarea"><translation>Sub-area</translation></message>
<message id="cyclopedia_map_subarea_complete_caption"><translation>Complete</translation></message>
<message id="cyclopedia_tab_map"><translation>Map</translation></message>
<message id="cyclopediamap_confirm_donate_area"><translation>Do you want to donate %2 gold to %1?</translation></message>
<message id="cyclopediamap_confirm_donate_caption"><translation>Donation</translation></message>
<message id="cyclopediamap_confirm_generate_viewpoints"><translation>Do you want to start exploring %1?</translation></message>
<message id="cyclopediamap_confirm_reset_viewpoints"><translation>Do you want to reset the points of interest of %1?</translation></message>
<message id="cyclopediamap_confirm_reset_viewpoints_caption"><translation>Exploration</translation></message>
<message id="cyclopediamap_confirm_reset_viewpoints_other"><translation>You are exploring %2. Do you want to explore %1 instead? The points of interest found in %2 are lost.</translation></message>
<message id="donation_button_text"><translation>Donate</translation></message>
<message id="house_auctioned_tooltip"><translation>Auctioned</translation></message>
<message id="house_not_auctionable_tooltip"><translation>Not auctionable</translation></message>
<message id="house_owned_tooltip"><translation>Owned</translation></message>
<message id="imminent_raids_tooltip_plural"><translation>%2 raids are imminent in %1</translation></message>
<message id="imminent_raids_tooltip_singular"><translation>A raid is imminent in %1</translation></message>
<message id="improved_respawn_tooltip"><translation>Improved respawn is active</translation></message>
<message id="passage_tooltip"><translation>Passage to %1</translation></message>
<message id="player_area_headline_text"><translation>You are in</translation></message>
<message id="player_position_tooltip"><translation>Your position</translation></message>
<message id="viewpoint_tooltip"><translation>Point of interest</translation></message>
<message id="cyclopedia_map_information_panel_level_separator"><translation>Floor shading</translation></message>
<message id="charinfo_hireling_job_banker"><translation>Banker</translation></message>
<message id="charinfo_hireling_job_cook"><translation>Cook</translation></message>
<message id="charinfo_hireling_job_steward"><translation>Steward</translation></message>
<message id="charinfo_hireling_job_trader"><translation>Trader</translation></message>
<message id="houses_my_houses_town_name"><translation>My Houses</translation></message>
<message id="houses_scheduled_for_renovation"><translation>Scheduled for renovation</translation></message>
<message id="houses_state_auctioned"><translation>Auctioned</translation></message>
<message id="houses_state_auctioned_no_bits"><translation>(no bid yet)</translation></message>
<message id="houses_state_rented_by"><translation>Rented by</translation></message>
<message id="houses_state_unoccupied"><translation>Unoccupied</translation></message>
<message id="updating"><translation>Updating...</translation></message>
<message id="inspect_inspecting"><translation>Inspecting: %1</translation></message>
</context>
</TS>
