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
</context>
</TS>
