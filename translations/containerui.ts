<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/containerui: the container windows, the amount, stash, loot-container and depot search dialogs. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="selectamount_move_caption"><translation>Move Objects</translation></message>
<message id="selectamount_stow_caption"><translation>Stow Objects</translation></message>
<message id="selectamount_retrieve_caption"><translation>Retrieve Objects</translation></message>
<message id="selectamount_set_desired_number"><translation>Set the number of objects you want to %1.</translation></message>
<message id="selectamount_move"><translation>move</translation></message>
<message id="selectamount_stow"><translation>stow</translation></message>
<message id="selectamount_retrieve"><translation>retrieve</translation></message>
<message id="all_trader"><translation>All traders</translation></message>
<message id="stash_no_trader_filter"><translation>Bought by any trader</translation></message>
<message id="bought_by"><translation>Bought by</translation></message>
<message id="managecontainer_invalid_container_caption"><translation>Invalid Container</translation></message>
<message id="managecontainer_invalid_container_text"><translation>Please select a container in your inventory, in an open container or in your depot.</translation></message>
<message id="managecontainer_confirm_clear_whitelist_caption"><translation>Clear Loot Whitelist</translation></message>
<message id="managecontainer_confirm_clear_whitelist_text"><translation>Do you really want to remove every object from your loot whitelist?</translation></message>
<message id="managecontainer_confirm_clear_blacklist_caption"><translation>Clear Loot Blacklist</translation></message>
<message id="managecontainer_confirm_clear_blacklist_text"><translation>Do you really want to remove every object from your loot blacklist?</translation></message>
<message id="All Traders"><translation>All Traders</translation></message>
</context>
</TS>
