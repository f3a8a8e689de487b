<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of src/hotkeysui: the action bars, their buttons and assignment dialogs, the cooldown bar and the shortcut recorder. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="spellcooldown_individual_spell"><translation>%1: cooldown %2 seconds</translation></message>
<message id="actionbar_tooltip_label_action"><translation>Action</translation></message>
<message id="actionbar_tooltip_label_formula"><translation>Formula</translation></message>
<message id="actionbar_tooltip_label_amount"><translation>Amount</translation></message>
<message id="actionbar_tooltip_label_sendautomatically"><translation>Send automatically</translation></message>
<message id="actionbar_tooltip_label_passiveability"><translation>Passive ability</translation></message>
<message id="actionbar_tooltip_label_hotkeys"><translation>Hotkeys</translation></message>
<message id="actionbar_tooltip_spell_action"><translation>Cast %1</translation></message>
<message id="actionbar_tooltip_mana_variable"><translation>variable</translation></message>
<message id="actionbar_tooltip_text_action"><translation>Say "%1"</translation></message>
<message id="actionbar_tooltip_use_object"><translation>Use %1</translation></message>
<message id="actionbar_tooltip_use_object_on_yourself"><translation>Use %1 on yourself</translation></message>
<message id="actionbar_tooltip_use_object_on_target"><translation>Use %1 on your target</translation></message>
<message id="actionbar_tooltip_use_object_with_crosshair"><translation>Use %1 with crosshair</translation></message>
<message id="actionbar_tooltip_equip_object"><translation>Equip %1</translation></message>
<message id="actionbar_tooltip_unequip_object"><translation>Unequip %1</translation></message>
<message id="actionbar_tooltip_object_name_dummy"><translation>an object</translation></message>
<message id="actionbar_tooltip_object_name_with_tier"><translation>%1 (tier %2)</translation></message>
<message id="actionbar_contextmenu_clear_action"><translation>Clear Action</translation></message>
<message id="actionbar_contextmenu_assign"><translation>Assign %1</translation></message>
<message id="actionbar_contextmenu_edit"><translation>Edit %1</translation></message>
<message id="actionbar_contextmenu_object"><translation>Object</translation></message>
<message id="actionbar_contextmenu_spell"><translation>Spell</translation></message>
<message id="actionbar_contextmenu_text"><translation>Text</translation></message>
<message id="actionbar_contextmenu_passiveability"><translation>Passive Ability</translation></message>
<message id="actionbar_contextmenu_hotkey"><translation>Hotkey</translation></message>
<message id="actionbar_assign_spell_dialog_caption_short"><translation>Assign Spell</translation></message>
<message id="actionbar_assign_spell_dialog_caption"><translation>Assign Spell to %1</translation></message>
<message id="actionbar_assign_object_dialog_caption_short"><translation>Assign Object</translation></message>
<message id="actionbar_assign_object_dialog_caption"><translation>Assign Object to %1</translation></message>
<message id="actionbar_assign_text_dialog_caption_short"><translation>Assign Text</translation></message>
<message id="actionbar_assign_text_dialog_caption"><translation>Assign Text to %1</translation></message>
<message id="actionbar_assign_passiveability_dialog_caption_short"><translation>Assign Passive Ability</translation></message>
<message id="actionbar_assign_passiveability_dialog_caption"><translation>Assign Passive Ability to %1</translation></message>
<message id="hotkeys_send_automatically"><translation>Send automatically</translation></message>
<message id="hotkeys_select_object"><translation>Select Object</translation></message>
<message id="hotkeys_use_object"><translation>Use</translation></message>
<message id="hotkeys_use_on_yourself"><translation>Use on yourself</translation></message>
<message id="hotkeys_use_on_target"><translation>Use on target</translation></message>
<message id="hotkeys_with_crosshair"><translation>Use with crosshair</translation></message>
<message id="hotkeys_equip_object"><translation>Equip</translation></message>
<message id="hotkeys_equip_smart_mode"><translation>Smart mode</translation></message>
<message id="hotkeys_equip_smart_mode_toolitp"><translation>Equips or takes off whichever form of the object you carry, also after it changed while worn.</translation></message>
<message id="invalid_object"><translation>This object cannot be assigned.</translation></message>
<message id="spelllist_label_damage_type_none"><translation>none</translation></message>
<message id="actionbar_assign_spell_dialog_no_spell_selected"><translation>No spell selected</translation></message>
<message id="actionbar_assign_spell_dialog_label_showonlyknownspells"><translation>Show only known spells</translation></message>
<message id="actionbar_assign_spell_dialog_label_parameters"><translation>Parameters:</translation></message>
<message id="actionbar_assign_passiveability_dialog_no_passiveability_selected"><translation>No passive ability selected</translation></message>
<message id="spelllist_show_only_known_spells"><translation>Show only known spells</translation></message>
<message id="actionbar_button_no_scroll"><translation>No more buttons this way</translation></message>
<message id="actionbar_button_left_tooltip"><translation>Scroll by one button</translation></message>
<message id="actionbar_button_begin_tooltip"><translation>Scroll to the first button</translation></message>
<message id="actionbar_button_right_tooltip"><translation>Scroll by one button</translation></message>
<message id="actionbar_button_end_tooltip"><translation>Scroll to the last button</translation></message>
</context>
</TS>
