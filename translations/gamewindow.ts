<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/gamewindow: the map window, the target selection and the window controller. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="keep_renderer_after_restart"><translation>The client was restarted with the renderer "%1". Do you want to keep it?</translation></message>
<message id="hint_area_title"><translation>Hint</translation></message>
<message id="default_hint"><translation>Press the options button to adjust the client to your liking before you log in.</translation></message>
<message id="sidebar_manager_add_tooltip"><translation>Open another sidebar on this side</translation></message>
<message id="sidebar_manager_add_not_possible_tooltip"><translation>The window is too narrow for another sidebar</translation></message>
<message id="sidebar_manager_remove_tooltip"><translation>Close the sidebar closest to the game window</translation></message>
<message id="sidebar_manager_remove_not_possible_tooltip"><translation>There is no sidebar on this side that can be closed</translation></message>
<message id="sidebar_manager_lenshelp_caption"><translation>Sidebars</translation></message>
<message id="sidebar_manager_lenshelp"><translation>Open another sidebar on this side with the upper button (%1) and close the sidebar closest to the game window with the lower one (%2).</translation></message>
<message id="actionbar_button_locked_tooltip"><translation>The action bars here are locked: nothing can be dropped on them or changed. Click to unlock them.</translation></message>
<message id="actionbar_button_unlocked_tooltip"><translation>The action bars here are unlocked. Click to lock them.</translation></message>
<message id="actionbar_lenshelp_caption"><translation>Action Bars</translation></message>
<message id="actionbar_lenshelp"><translation>Action bars hold spells, objects, texts and passive abilities. Drag a spell or an object onto a button, or use a button's context menu to assign an action; a button's hotkey or a click triggers it. The lock button keeps the bars of this place from being changed.</translation></message>
</context>
</TS>
