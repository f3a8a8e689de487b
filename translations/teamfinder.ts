<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the team finder: its activities, forms, checks and pages. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="any"><translation>any</translation></message>
<message id="friends_function_not_available"><translation>This function is not available for your account. A main character is needed to use the friend system.</translation></message>
<message id="teamfinder_activty_boss"><translation>Boss</translation></message>
<message id="teamfinder_activty_hunt"><translation>Hunt</translation></message>
<message id="teamfinder_activty_other"><translation>Other</translation></message>
<message id="teamfinder_activty_quest"><translation>Quest</translation></message>
<message id="teamfinder_date_time_local_sever"><translation>Local time: %1&lt;br&gt;Server time: %2</translation></message>
<message id="teamfinder_freespots_error"><translation>The team size must be at least the number of free slots plus the accepted members (the leader counts as one).</translation></message>
<message id="teamfinder_levelrange_error"><translation>The maximum level must not be lower than the minimum level.</translation></message>
<message id="teamfinder_not_time_selected"><translation>No time selected</translation></message>
<message id="teamfinder_start_time_immediately"><translation>Immediately</translation></message>
<message id="teamfinder_starttime_error"><translation>Please choose a start time or select "Immediately".</translation></message>
<message id="teamfinder_teamsize_error"><translation>The team size must not be smaller than the number of accepted members.</translation></message>
<message id="teamfinder_unspecified_activity"><translation>Not specified</translation></message>
<message id="temfinder_invite"><translation>Invite</translation></message>
<message id="temfinder_join"><translation>Join Team</translation></message>
<message id="temfinder_leave"><translation>Leave Team</translation></message>
<message id="temfinder_reject"><translation>Reject</translation></message>
</context>
</TS>
