<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the quest log dialog and the quest tracker. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="iteminfo_maximum_number_of_tracked_items"><translation>You are already tracking as many as you can.</translation></message>
<message id="quest_line_caption"><translation>Quest Line</translation></message>
<message id="quest_line_completed"><translation>%1 (completed)</translation></message>
<message id="quest_log_caption"><translation>Quest Log</translation></message>
<message id="quest_log_open_quest_tracker"><translation>Open Quest Tracker</translation></message>
<message id="quest_tracker_remove_all"><translation>Remove all tracked quests</translation></message>
<message id="quest_tracker_remove_tracked"><translation>Remove tracked quest</translation></message>
<message id="quest_tracker_show_in_quest_tracker"><translation>Show in quest tracker</translation></message>
<message id="quest_tracker_track_new"><translation>Track new quest</translation></message>
<message id="quest_tracker_widget_lenshelp"><translation>The quest tracker lists the missions you track with their current state. A mission that just changed is highlighted for a few seconds. Right-click a mission to stop tracking it.</translation></message>
<message id="quest_tracker_widget_lenshelp_caption"><translation>Quest Tracker</translation></message>
</context>
</TS>
