<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of imbuing: the imbuing dialog and the imbuement tracker. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="imbuement_tracker_empty_slot"><translation>Empty imbuement slot</translation></message>
<message id="imbuement_tracker_widget_caption"><translation>Imbuement Tracker</translation></message>
<message id="imbuementtrackerwidget_configure_tooltip"><translation>Choose which imbued objects the tracker lists</translation></message>
<message id="imbuementtrackerwidget_show_almost_new"><translation>Show imbuements with %1 hours or more left</translation></message>
<message id="imbuementtrackerwidget_show_almoste_gone"><translation>Show imbuements with less than %1 hour left</translation></message>
<message id="imbuementtrackerwidget_show_used"><translation>Show imbuements with %1 to %2 hours left</translation></message>
<message id="imbuementtrackerwidget_show_without_imbuements"><translation>Show objects with empty slots</translation></message>
<message id="imbuing_clear_button"><translation>Clear</translation></message>
<message id="imbuing_clear_button_tooltip"><translation>Remove the imbuement from this slot for the gold shown.</translation></message>
<message id="imbuing_confirm_clearing_text"><translation>Do you want to pay %1 gold to clear the imbuement &quot;%2&quot; from this slot?</translation></message>
<message id="imbuing_confirm_clearing_title"><translation>Confirm Clearing</translation></message>
<message id="imbuing_confirm_imbuing_text"><translation>Do you want to apply the imbuement &quot;%1&quot; with a success chance of %2% for %3 gold?</translation></message>
<message id="imbuing_confirm_imbuing_title"><translation>Confirm Imbuing</translation></message>
<message id="imbuing_dialog_caption"><translation>Imbue Item</translation></message>
<message id="imbuing_gold_balance_tooltip"><translation>Your gold, in your inventory and your bank account.</translation></message>
<message id="imbuing_imbue_button"><translation>Imbue</translation></message>
<message id="imbuing_imbue_button_tooltip"><translation>Imbue the slot with the chosen imbuement. The materials and the gold are taken.</translation></message>
<message id="imbuing_item_empty_slot_caption"><translation>Imbue Empty Slot</translation></message>
<message id="imbuing_item_existing_slot_caption"><translation>Clear Imbuement &quot;%1&quot;</translation></message>
<message id="imbuing_item_information_caption"><translation>Item Information</translation></message>
<message id="imbuing_nothing_available"><translation>No imbuement can be applied to this item.</translation></message>
<message id="imbuing_premium_mark"><translation> (Premium)</translation></message>
<message id="imbuing_price_tooltip"><translation>The gold this imbuement costs, the protection charm's fee included when it is chosen.</translation></message>
<message id="imbuing_protection_charm_tooltip"><translation>The protection charm raises the success chance to 100% for an additional fee.</translation></message>
<message id="imbuing_remove_imbuement"><translation>Clearing costs</translation></message>
<message id="imbuing_required_materials"><translation>Required astral sources</translation></message>
<message id="imbuing_resource_count"><translation>%1/%2</translation></message>
<message id="imbuing_select_slot"><translation>Select a slot:</translation></message>
<message id="imbuing_success_rate"><translation>Success rate</translation></message>
<message id="imbuing_time_available_slot_tooltip"><translation>This slot can be imbued or cleared.</translation></message>
<message id="imbuing_time_locked_slot_tooltip"><translation>This item has no such slot.</translation></message>
<message id="imbuing_time_premium_available_tooltip"><translation>Premium imbuement: available with your premium time.</translation></message>
<message id="imbuing_time_premium_only_tooltip"><translation>Premium imbuement: get premium time to apply it.</translation></message>
<message id="imbuing_time_remaining"><translation>Time remaining:</translation></message>
<message id="imbuing_time_remaining_tooltip"><translation>The time this imbuement still lasts while the item is worn.</translation></message>
<message id="imbuing_time_resource_available_tooltip"><translation>You have enough %1.</translation></message>
<message id="imbuing_time_resource_unavailable_tooltip"><translation>You do not have enough %1.</translation></message>
<message id="imbuementtrackerwidget_lenshelp_caption"><translation>Imbuement Tracker</translation></message>
<message id="imbuementtrackerwidget_lenshelp"><translation>Lists your equipped objects with their imbuements and the time each has left. Click an object to look at it or to manage it.</translation></message>
</context>
</TS>
