<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/chat. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="chat_channel_name_help"><translation>Help</translation></message>
<message id="chat_channel_name_local_chat"><translation>Local Chat</translation></message>
<message id="chat_channel_name_loot"><translation>Loot</translation></message>
<message id="chat_channel_name_npcs"><translation>NPCs</translation></message>
<message id="chat_channel_name_server_log"><translation>Server Log</translation></message>
<message id="chat_speaker_recently_traded"><translation>(Traded)</translation></message>
</context>
</TS>
