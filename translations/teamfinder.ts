<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the team finder: its activities, forms, checks and pages. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="0min"><translation>0 min</translation></message>
<message id="12h"><translation>12 h</translation></message>
<message id="15min"><translation>15 min</translation></message>
<message id="1h"><translation>1 h</translation></message>
<message id="2h"><translation>2 h</translation></message>
<message id="30min"><translation>30 min</translation></message>
<message id="3h"><translation>3 h</translation></message>
<message id="6h"><translation>6 h</translation></message>
<message id="any"><translation>any</translation></message>
<message id="friends_function_not_available"><translation>This function is not available for your account. A main character is needed to use the friend system.</translation></message>
<message id="refresh"><translation>Refresh</translation></message>
<message id="social_accountsearch_tab_caption"><translation>Search</translation></message>
<message id="social_accountsearch_tab_tooltip"><translation>Search for an account by one of its characters</translation></message>
<message id="social_assembleteam_tab_caption"><translation>Assemble Team</translation></message>
<message id="social_badges_tab_caption"><translation>Badges</translation></message>
<message id="social_dialog_caption"><translation>Social</translation></message>
<message id="social_friendlist_tab_caption"><translation>Friends</translation></message>
<message id="social_friendsconfiguration_tab_caption"><translation>Settings</translation></message>
<message id="social_friendsinvites_tab_caption"><translation>Invites</translation></message>
<message id="social_friendsinvites_tab_tooltip"><translation>Friend invitations and blacklist</translation></message>
<message id="social_jointeam_tab_caption"><translation>Join Team</translation></message>
<message id="social_page_not_available"><translation>This page is not available yet.</translation></message>
<message id="teamfidner_set_shared_xp_level_range"><translation>Set the level range in which experience can be shared with you</translation></message>
<message id="teamfinder_activity"><translation>Activity</translation></message>
<message id="teamfinder_activity_type"><translation>Activity Type</translation></message>
<message id="teamfinder_activty_boss"><translation>Boss</translation></message>
<message id="teamfinder_activty_hunt"><translation>Hunt</translation></message>
<message id="teamfinder_activty_other"><translation>Other</translation></message>
<message id="teamfinder_activty_quest"><translation>Quest</translation></message>
<message id="teamfinder_assembleteam_info"><translation>Your team is listed. Players who want to join appear in the list on the right; accept, invite or reject them from their menu.</translation></message>
<message id="teamfinder_composition"><translation>Composition:</translation></message>
<message id="teamfinder_date_time_local_sever"><translation>Local time: %1&lt;br&gt;Server time: %2</translation></message>
<message id="teamfinder_filter_teams"><translation>Filter Teams</translation></message>
<message id="teamfinder_free_slots"><translation>Free Slots</translation></message>
<message id="teamfinder_freespots_error"><translation>The team size must be at least the number of free slots plus the accepted members (the leader counts as one).</translation></message>
<message id="teamfinder_get_premium"><translation>Get Premium</translation></message>
<message id="teamfinder_include_party"><translation>Include current party</translation></message>
<message id="teamfinder_leader"><translation>Leader</translation></message>
<message id="teamfinder_level_range"><translation>Level Range</translation></message>
<message id="teamfinder_levelrange_error"><translation>The maximum level must not be lower than the minimum level.</translation></message>
<message id="teamfinder_no_team"><translation>No members yet</translation></message>
<message id="teamfinder_no_teams"><translation>No teams are listed at the moment.</translation></message>
<message id="teamfinder_no_teams_no_premium"><translation>Only premium players can use the team finder.</translation></message>
<message id="teamfinder_not_time_selected"><translation>No time selected</translation></message>
<message id="teamfinder_premium_required"><translation>The team finder requires premium time.</translation></message>
<message id="teamfinder_size"><translation>Size</translation></message>
<message id="teamfinder_start_team"><translation>Start Team</translation></message>
<message id="teamfinder_start_time"><translation>Start Time</translation></message>
<message id="teamfinder_start_time_immediately"><translation>Immediately</translation></message>
<message id="teamfinder_start_time_offest_prefix"><translation>up to</translation></message>
<message id="teamfinder_start_time_offest_sufix"><translation>later</translation></message>
<message id="teamfinder_starttime_error"><translation>Please choose a start time or select "Immediately".</translation></message>
<message id="teamfinder_state_accepted"><translation>Accepted</translation></message>
<message id="teamfinder_state_invited"><translation>Invited</translation></message>
<message id="teamfinder_state_pending"><translation>Pending</translation></message>
<message id="teamfinder_state_rejected"><translation>Rejected</translation></message>
<message id="teamfinder_status"><translation>Status:</translation></message>
<message id="teamfinder_team"><translation>Team</translation></message>
<message id="teamfinder_team_settings"><translation>Team Settings</translation></message>
<message id="teamfinder_team_size"><translation>Team Size</translation></message>
<message id="teamfinder_teamsize_error"><translation>The team size must not be smaller than the number of accepted members.</translation></message>
<message id="teamfinder_unlist_team"><translation>Unlist Team</translation></message>
<message id="teamfinder_unspecified_activity"><translation>Not specified</translation></message>
<message id="teamfinder_upate_team_settings"><translation>Update Team</translation></message>
<message id="teamfinder_vocations"><translation>Vocations</translation></message>
<message id="temfinder_invite"><translation>Invite</translation></message>
<message id="temfinder_join"><translation>Join Team</translation></message>
<message id="temfinder_leave"><translation>Leave Team</translation></message>
<message id="temfinder_reject"><translation>Reject</translation></message>
</context>
</TS>
