<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/chatsession. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="chat_advertising_channel_introduction"><translation>Here you can advertise your offers and wishes. Please keep it short and friendly.</translation></message>
<message id="chat_channel_closed_message"><translation>The channel has been closed. You need to re-join the channel if you get invited.</translation></message>
<message id="chat_channel_participants"><translation>Channel participants: %1.</translation></message>
<message id="chat_help_channel_introduction"><translation>Welcome to the help channel. Ask your questions about the game here; be polite and stay on topic.</translation></message>
<message id="chat_team_finder_channel_closed_message"><translation>The team has been disbanded and its channel closed.</translation></message>
<message id="chat_user_entered_channel"><translation> has entered the channel.</translation></message>
<message id="chat_user_left_channel"><translation> has left the channel.</translation></message>
<message id="ignoring_player_log_message"><translation>You are now ignoring %1.</translation></message>
<message id="speech_bubble_volume_cast"><translation>%1 casts:</translation></message>
<message id="speech_bubble_volume_say"><translation>%1 says:</translation></message>
<message id="speech_bubble_volume_whisper"><translation>%1 whispers:</translation></message>
<message id="speech_bubble_volume_yell"><translation>%1 yells:</translation></message>
<message id="speech_npc_header"><translation>%1 says:</translation></message>
<message id="unignoring_player_log_message"><translation>You are no longer ignoring %1.</translation></message>
</context>
</TS>
