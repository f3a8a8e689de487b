<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids that only the QML pages use: the start screen's labels. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="startscreen_email"><translation>E-mail address</translation></message>
<message id="startscreen_password"><translation>Password</translation></message>
<message id="startscreen_caps_lock_active"><translation>Caps Lock is on.</translation></message>
<message id="startscreen_remember_email"><translation>Remember e-mail address</translation></message>
<message id="startscreen_show_email"><translation>Show e-mail address</translation></message>
<message id="startscreen_login"><translation>Log in</translation></message>
<message id="startscreen_forgot_password"><translation>Forgot e-mail address or password?</translation></message>
<message id="startscreen_create_account"><translation>Create new account</translation></message>
<message id="startscreen_create_account_here"><translation>Create account in the client</translation></message>
<message id="startscreen_go_to_login"><translation>I already have an account</translation></message>
<message id="startscreen_options"><translation>Options</translation></message>
<message id="startscreen_calendar"><translation>Event calendar</translation></message>
<message id="startscreen_mute_anthem"><translation>Mute music</translation></message>
<message id="startscreen_unmute_anthem"><translation>Play music</translation></message>
<message id="startscreen_manage_clients"><translation>Manage clients</translation></message>
<message id="startscreen_quit"><translation>Exit</translation></message>
<message id="startscreen_product_page"><translation>Game website</translation></message>
<message id="startscreen_maker_page"><translation>Company website</translation></message>
<message id="startscreen_streams"><translation>Live streams</translation></message>
<message id="startscreen_videos"><translation>Videos</translation></message>
<message id="latency_text"><translation>Latency (%1): %2 ms</translation></message>
<message id="latency_low"><translation>low</translation></message>
<message id="latency_medium"><translation>medium</translation></message>
<message id="latency_high"><translation>high</translation></message>
<message id="latency_measuring"><translation>measuring</translation></message>
<message id="fps_text"><translation>FPS: %1</translation></message>
<message id="lenshelp_creatures_title"><translation>Creatures</translation></message>
<message id="lenshelp_creatures_text"><translation>Creatures move about the world. Attack them with a right click, or look at them to learn their name.</translation></message>
<message id="lenshelp_player_title"><translation>Players</translation></message>
<message id="lenshelp_player_text"><translation>Other players share the world with you. Look at them to see their name and level, or talk to them in the chat.</translation></message>
<message id="lenshelp_container_title"><translation>Containers</translation></message>
<message id="lenshelp_container_text"><translation>Containers hold other objects. Open them with a right click and drag objects in or out.</translation></message>
<message id="lenshelp_ladder_title"><translation>Ladder</translation></message>
<message id="lenshelp_ladder_text"><translation>Use a ladder to climb to the floor above.</translation></message>
<message id="lenshelp_sewergrate_title"><translation>Sewer Grate</translation></message>
<message id="lenshelp_sewergrate_text"><translation>Use a sewer grate to climb down to the floor below.</translation></message>
<message id="lenshelp_dungeonfloor_title"><translation>Floor Hole</translation></message>
<message id="lenshelp_dungeonfloor_text"><translation>Step onto a hole to go down to the floor below.</translation></message>
<message id="lenshelp_lever_title"><translation>Lever</translation></message>
<message id="lenshelp_lever_text"><translation>Use a lever to switch something nearby.</translation></message>
<message id="lenshelp_door_title"><translation>Door</translation></message>
<message id="lenshelp_door_text"><translation>Use a door to open or close it.</translation></message>
<message id="lenshelp_nameddoor_title"><translation>Named Door</translation></message>
<message id="lenshelp_nameddoor_text"><translation>Only the owners and their guests may pass this door.</translation></message>
<message id="lenshelp_stairs_title"><translation>Stairs</translation></message>
<message id="lenshelp_stairs_text"><translation>Walk onto stairs to change the floor.</translation></message>
<message id="lenshelp_mailbox_title"><translation>Mailbox</translation></message>
<message id="lenshelp_mailbox_text"><translation>Put parcels and letters into a mailbox to send them.</translation></message>
<message id="lenshelp_depotbox_title"><translation>Depot</translation></message>
<message id="lenshelp_depotbox_text"><translation>Your depot keeps objects safe. Open it to store and take objects.</translation></message>
<message id="lenshelp_dustbin_title"><translation>Dustbin</translation></message>
<message id="lenshelp_dustbin_text"><translation>Objects put into a dustbin are gone for good.</translation></message>
<message id="lenshelp_stonepile_title"><translation>Stone Pile</translation></message>
<message id="lenshelp_stonepile_text"><translation>Use a shovel on a stone pile to dig a hole.</translation></message>
<message id="lenshelp_sign_title"><translation>Sign</translation></message>
<message id="lenshelp_sign_text"><translation>Look at a sign to read it.</translation></message>
<message id="lenshelp_book_title"><translation>Book</translation></message>
<message id="lenshelp_book_text"><translation>Use a book to read it.</translation></message>
</context>
</TS>
