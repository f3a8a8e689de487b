<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the VIP list and the friend system: the login announcement, the VIP widget and its dialogs, the friends pages. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="friends_accept_invite_closefriend"><translation>Accept as Close Friend</translation></message>
<message id="friends_accept_invite_contact"><translation>Accept as Contact</translation></message>
<message id="friends_accept_invite_friend"><translation>Accept as Friend</translation></message>
<message id="friends_account_search_accountstatus"><translation>Account status:</translation></message>
<message id="friends_account_search_accountstatus_free"><translation>Free Account</translation></message>
<message id="friends_account_search_accountstatus_premium"><translation>Premium Account</translation></message>
<message id="friends_account_search_button_blacklist"><translation>Blacklist</translation></message>
<message id="friends_account_search_button_friendinvite"><translation>Invite as Friend</translation></message>
<message id="friends_account_search_button_friendinvite_tooltip"><translation>Send this account a friend invitation</translation></message>
<message id="friends_account_search_explanation"><translation>Type the name of any character to see its account's public details.</translation></message>
<message id="friends_account_search_last_game_login"><translation>Last login:</translation></message>
<message id="friends_account_search_onlinestatus"><translation>Online status:</translation></message>
<message id="friends_account_search_onlinestatus_offline"><translation>offline</translation></message>
<message id="friends_account_search_onlinestatus_online"><translation>online</translation></message>
<message id="friends_account_search_search_description"><translation>Character name:</translation></message>
<message id="friends_account_search_tableview_column_characters"><translation>Characters</translation></message>
<message id="friends_account_search_tableview_column_world"><translation>World</translation></message>
<message id="friends_account_search_tooltip_maincharacter"><translation>Main character of the account</translation></message>
<message id="friends_allow_inspect"><translation>Allow inspection</translation></message>
<message id="friends_allow_inspect_tooltip"><translation>Players of this group may inspect your character.</translation></message>
<message id="friends_badge_description_header"><translation>Description</translation></message>
<message id="friends_badge_filter_all"><translation>All</translation></message>
<message id="friends_badge_filter_hidden"><translation>Hidden</translation></message>
<message id="friends_badge_filter_locked"><translation>Locked</translation></message>
<message id="friends_badge_filter_public"><translation>Public</translation></message>
<message id="friends_badge_filter_unlocked"><translation>Unlocked</translation></message>
<message id="friends_badge_name_header"><translation>Badge</translation></message>
<message id="friends_badge_not_unlocked"><translation>Not unlocked yet</translation></message>
<message id="friends_badge_show_for_others"><translation>Show to others</translation></message>
<message id="friends_badge_visible_header"><translation>Visibility</translation></message>
<message id="friends_blacklist_date"><translation>Blacklisted Since</translation></message>
<message id="friends_blacklist_header"><translation>Blacklist (%1)</translation></message>
<message id="friends_blacklist_inviter"><translation>Decline and Blacklist</translation></message>
<message id="friends_cancel_invite"><translation>Withdraw Invitation</translation></message>
<message id="friends_changefriendgroup_close_friends"><translation>Close Friend</translation></message>
<message id="friends_changefriendgroup_contacts"><translation>Contact</translation></message>
<message id="friends_changefriendgroup_friends"><translation>Friend</translation></message>
<message id="friends_decline_invite"><translation>Decline Invitation</translation></message>
<message id="friends_friendgroup_closefriends"><translation>Close Friends</translation></message>
<message id="friends_friendgroup_contacts"><translation>Contacts</translation></message>
<message id="friends_friendgroup_friends"><translation>Friends</translation></message>
<message id="friends_friendgroup_nofriends"><translation>Everybody</translation></message>
<message id="friends_friendlist_friendgroup"><translation>Group</translation></message>
<message id="friends_friendlist_mainchar_name"><translation>Main Character</translation></message>
<message id="friends_friendlist_show_all_label"><translation>All</translation></message>
<message id="friends_friendlist_show_close_friends_label"><translation>Close Friends</translation></message>
<message id="friends_friendlist_show_contacts_label"><translation>Contacts</translation></message>
<message id="friends_friendlist_show_friends_label"><translation>Friends</translation></message>
<message id="friends_invites_inviter_name"><translation>Invited By</translation></message>
<message id="friends_invites_mainchar_name"><translation>Main Character</translation></message>
<message id="friends_received_invites_header"><translation>Received Invitations (%1)</translation></message>
<message id="friends_remove_from_blacklist"><translation>Remove from Blacklist</translation></message>
<message id="friends_sent_invites_header"><translation>Sent Invitations (%1)</translation></message>
<message id="friends_show_account_info"><translation>Show account information</translation></message>
<message id="friends_show_account_info_tooltip"><translation>Players of this group may see your account information.</translation></message>
<message id="friends_show_character_info"><translation>Show character information</translation></message>
<message id="friends_show_character_info_tooltip"><translation>Players of this group may see your character information.</translation></message>
<message id="friends_unfriend"><translation>End Friendship</translation></message>
<message id="friends_unfriend_confirmation"><translation>Do you really want to end your friendship with %1?</translation></message>
<message id="friends_unfriend_confirmation_title"><translation>End Friendship</translation></message>
<message id="noresults"><translation>No results.</translation></message>
<message id="speech_volume_vip_has_logged_in"><translation>VIP %1 has logged in.</translation></message>
</context>
</TS>
