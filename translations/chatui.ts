<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/chatui: the chat console and its channel, ignore-list and tab dialogs. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="chat_invite_player_caption"><translation>Invite player</translation></message>
<message id="chat_exclude_player_caption"><translation>Exclude player</translation></message>
<message id="chat_enter_character_name"><translation>Enter the name of the character:</translation></message>
<message id="chat_account_warning_caption"><translation>Warning</translation></message>
<message id="chat_account_warning_description"><translation>Your message contains your account password. It was not sent. Never tell anyone your password.</translation></message>
<message id="chat_latin1_notice_caption"><translation>Note</translation></message>
<message id="chat_latin1_notice_description"><translation>Chat messages can only carry Western European letters. Other characters in your message were sent as "?".</translation></message>
<message id="chat_invalid_channel"><translation>This is not a chat channel.</translation></message>
<message id="chat_save_contents"><translation>Channel %1 saved at %2</translation></message>
<message id="chat_append_contents"><translation>The text of channel %1 was appended to %2.</translation></message>
<message id="chat_append_contents_failed"><translation>The text of channel %1 could not be saved.</translation></message>
<message id="recently_traded_titel"><translation>Recently traded</translation></message>
<message id="recently_traded_text"><translation>%1 has recently traded a character. Be careful when you deal with this player.</translation></message>
</context>
</TS>
