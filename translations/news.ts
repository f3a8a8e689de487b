<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the news dialog and the event calendar. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="news_dialog_caption"><translation>News</translation></message>
<message id="news_category_gamecontents"><translation>Game Contents</translation></message>
<message id="news_category_gamecontents_tooltip"><translation>News about the contents of the game world</translation></message>
<message id="news_category_clientfeatures"><translation>Client Features</translation></message>
<message id="news_category_clientfeatures_tooltip"><translation>News about the features of the client</translation></message>
<message id="news_category_usefulinfo"><translation>Useful Info</translation></message>
<message id="news_category_usefulinfo_tooltip"><translation>Useful information for your adventures</translation></message>
<message id="news_category_majorupdates"><translation>Major Updates</translation></message>
<message id="news_category_majorupdates_tooltip"><translation>News about the major updates of the game</translation></message>
<message id="news_category_support"><translation>Support</translation></message>
<message id="news_category_support_tooltip"><translation>Help and support</translation></message>
<message id="news_error_text"><translation>The news could not be loaded.</translation></message>
<message id="previous_page"><translation>Previous</translation></message>
<message id="next_page"><translation>Next</translation></message>
<message id="calendar_caption"><translation>Event Calendar</translation></message>
<message id="calendar_serversave_explanation"><translation>Events begin and end with the server save at 10:00 server time.</translation></message>
<message id="startscreen_boosted_creature"><translation>Boosted creature: %1</translation></message>
<message id="startscreen_boosted_boss"><translation>Boosted boss: %1</translation></message>
<message id="startscreen_live_numbers"><translation>%1 players online, %2 streams with %3 viewers on Twitch, %4 streams with %5 viewers on YouTube</translation></message>
<message id="startscreen_current_events"><translation>Events today</translation></message>
<message id="startscreen_upcoming_events"><translation>Coming events</translation></message>
<message id="startscreen_new_event_today"><translation>Coming events (an event began today)</translation></message>
</context>
</TS>
