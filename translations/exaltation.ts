<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the exaltation forge: its dialog, pages, history and result dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="currency_view_exalted_cores_tooltip"><translation>exalted cores</translation></message>
<message id="currency_view_exalted_dust_tooltip"><translation>exalted dust: held / limit</translation></message>
<message id="currency_view_exalted_slivers_tooltip"><translation>exalted slivers</translation></message>
<message id="exaltation_forge_convergence_activation_checkbox_caption"><translation>Convergence</translation></message>
<message id="exaltation_forge_convergence_fusion_action_history_caption"><translation>Convergence Fusion</translation></message>
<message id="exaltation_forge_convergence_fusion_requirements_caption"><translation>Convergence fusion requirements</translation></message>
<message id="exaltation_forge_convergence_transfer_action_history_caption"><translation>Convergence Transfer</translation></message>
<message id="exaltation_forge_convergence_transfer_requirements_caption"><translation>Convergence transfer requirements</translation></message>
<message id="exaltation_forge_conversion"><translation>conversion</translation></message>
<message id="exaltation_forge_conversion_convert_dust"><translation>Dust to slivers</translation></message>
<message id="exaltation_forge_conversion_convert_dust_action"><translation>Makes %1 slivers</translation></message>
<message id="exaltation_forge_conversion_convert_dust_button_hover"><translation>Pay %1 dust for %2 slivers.</translation></message>
<message id="exaltation_forge_conversion_convert_dust_button_missing_resources_hover"><translation>You do not have enough dust.</translation></message>
<message id="exaltation_forge_conversion_convert_dust_panel_hover"><translation>Turn dust into slivers.</translation></message>
<message id="exaltation_forge_conversion_convert_slivers"><translation>Slivers to a core</translation></message>
<message id="exaltation_forge_conversion_convert_slivers_action"><translation>Makes %1 exalted core</translation></message>
<message id="exaltation_forge_conversion_convert_slivers_button_hover"><translation>Pay %1 slivers for an exalted core.</translation></message>
<message id="exaltation_forge_conversion_convert_slivers_button_missing_resources_hover"><translation>You do not have enough slivers.</translation></message>
<message id="exaltation_forge_conversion_convert_slivers_panel_hover"><translation>Turn slivers into an exalted core.</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit"><translation>Dust limit</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit_action"><translation>Raises the limit from %1 to %2</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit_button_hover"><translation>Pay %1 dust to raise the limit from %2 to %3.</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit_button_missing_resources_hover"><translation>You do not have enough dust.</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit_maximum_action"><translation>The dust limit is at its maximum.</translation></message>
<message id="exaltation_forge_conversion_increase_dust_limit_panel_hover"><translation>You can hold %1 dust at most.</translation></message>
<message id="exaltation_forge_conversion_tab_caption"><translation>Conversion</translation></message>
<message id="exaltation_forge_dialog_caption"><translation>Exaltation Forge</translation></message>
<message id="exaltation_forge_fusion"><translation>fusion</translation></message>
<message id="exaltation_forge_fusion_convergence_fusion_checkbox_info"><translation>Fuse with a resource of the same tier and classification, without bonus effects.</translation></message>
<message id="exaltation_forge_fusion_convergence_no_bonus_effects"><translation>A convergence fusion has no bonus effects.</translation></message>
<message id="exaltation_forge_fusion_convergence_restriction_classification"><translation>Only objects of the highest classification can take part.</translation></message>
<message id="exaltation_forge_fusion_convergence_success_rate"><translation>A convergence fusion always succeeds.</translation></message>
<message id="exaltation_forge_fusion_dust_cost_hover_text"><translation>A fusion costs %1 dust.</translation></message>
<message id="exaltation_forge_fusion_dust_cost_to_expensive_hover_text"><translation>A fusion costs %1 dust, more than you hold.</translation></message>
<message id="exaltation_forge_fusion_improve_loss_chance_hover_text"><translation>Pay an exalted core to lower the chance of losing a tier to %1%.</translation></message>
<message id="exaltation_forge_fusion_improve_success_chance_hover_text"><translation>Pay an exalted core to raise the success chance from %1% to %2%.</translation></message>
<message id="exaltation_forge_fusion_improved_tier_loss"><translation>Lower the tier loss to %1%</translation></message>
<message id="exaltation_forge_fusion_need_to_select_items_hover_text"><translation>Choose an object and its resource first.</translation></message>
<message id="exaltation_forge_fusion_not_enough_resources_hover_text"><translation>You lack some of what the fusion costs.</translation></message>
<message id="exaltation_forge_fusion_not_item_to_select_hover_text"><translation>You hold no object that can be fused.</translation></message>
<message id="exaltation_forge_fusion_perform_fusion_hover_text"><translation>Fuse the chosen objects.</translation></message>
<message id="exaltation_forge_fusion_reduce_to_normal_loss_chance_chance_hover_text"><translation>Keep your exalted core and accept the full chance of losing a tier.</translation></message>
<message id="exaltation_forge_fusion_reduce_to_normal_success_chance_hover_text"><translation>Keep your exalted core: the success chance falls from %1% to %2%.</translation></message>
<message id="exaltation_forge_fusion_requirements_caption"><translation>Fusion requirements</translation></message>
<message id="exaltation_forge_fusion_resource_item_hover_text"><translation>This object is consumed by the fusion. </translation></message>
<message id="exaltation_forge_fusion_resource_item_t0_destory_hover_text"><translation>It is destroyed.</translation></message>
<message id="exaltation_forge_fusion_resource_item_tier_loss_hover_text"><translation>It may lose its tier.</translation></message>
<message id="exaltation_forge_fusion_select_item_hover_text"><translation>Choose the object you want to fuse.</translation></message>
<message id="exaltation_forge_fusion_success_chance"><translation>Success chance:</translation></message>
<message id="exaltation_forge_fusion_success_chance_improvement"><translation>Raise the success chance to %1%</translation></message>
<message id="exaltation_forge_fusion_tab_caption"><translation>Fusion</translation></message>
<message id="exaltation_forge_fusion_tier_loss"><translation>Tier loss on failure:</translation></message>
<message id="exaltation_forge_fusion_what_is_convergence_fusion"><translation>A convergence fusion combines two objects of the same tier and classification.</translation></message>
<message id="exaltation_forge_fusion_what_is_convergence_fusion_additional"><translation>A convergence fusion takes two objects of the highest classification and the same tier, even of different kinds. It always succeeds, costs more dust and gold, and takes no exalted cores.</translation></message>
<message id="exaltation_forge_fusion_what_is_fusion"><translation>A fusion combines two objects of the same kind and tier into one of the next tier.</translation></message>
<message id="exaltation_forge_fusion_what_is_fusion_additional"><translation>Choose an object you own at least twice at the same tier. One copy is raised by one tier, the other is the resource the fusion uses up. When a fusion fails, the raised copy stays as it was and the resource may lose a tier.</translation></message>
<message id="exaltation_forge_fusion_why_use_cores"><translation>Exalted cores raise the success chance or lower the chance of losing a tier.</translation></message>
<message id="exaltation_forge_fusion_why_use_cores_additional"><translation>One exalted core raises the success chance of a fusion; another lowers the chance that the resource loses a tier when the fusion fails. Both together cost two cores.</translation></message>
<message id="exaltation_forge_info_dialog_caption"><translation>Exaltation Forge</translation></message>
<message id="exaltation_forge_no_price_tooltip"><translation>The forge names no price for the chosen object at its tier.</translation></message>
<message id="exaltation_forge_no_item_selected_hover_text"><translation>Choose an object first.</translation></message>
<message id="exaltation_forge_readonly_mode_hover_area"><translation>Use a forge to perform a %1.</translation></message>
<message id="exaltation_forge_readonly_mode_hover_button"><translation>You can only look here; use a forge to act.</translation></message>
<message id="exaltation_forge_request_transfer_hover_area"><translation>Transfer the tier of the source onto the target.</translation></message>
<message id="exaltation_forge_select_fusion_item_caption"><translation>Select an object to fuse</translation></message>
<message id="exaltation_forge_select_source_and_target_transfer_objects_hover_area"><translation>Choose a source and a target first.</translation></message>
<message id="exaltation_forge_select_transfer_items_caption"><translation>Select a source</translation></message>
<message id="exaltation_forge_select_transfer_no_source_item_to_select_hover_area"><translation>You hold no object whose tier can be transferred.</translation></message>
<message id="exaltation_forge_select_transfer_not_source_item_select_hover_area"><translation>Choose a source first.</translation></message>
<message id="exaltation_forge_select_transfer_not_target_item_to_select_hover_area"><translation>You hold no object that can take this tier.</translation></message>
<message id="exaltation_forge_select_transfer_source_item_hover_area"><translation>Choose the object whose tier you want to transfer.</translation></message>
<message id="exaltation_forge_select_transfer_target_item_hover_area"><translation>Choose the object that receives the tier.</translation></message>
<message id="exaltation_forge_selected_source_transfer_object_hover_area"><translation>%1 at tier %2 gives its tier away.</translation></message>
<message id="exaltation_forge_transfe_dust_cost_to_expensive_hover_text"><translation>A transfer costs %1 dust, more than you hold.</translation></message>
<message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text"><translation>The transfer costs an exalted core, which you lack.</translation></message>
<message id="exaltation_forge_transfe_exalted_core_cost_to_expensive_hover_text_plural"><translation>The transfer costs %1 exalted cores, more than you hold.</translation></message>
<message id="exaltation_forge_transfer"><translation>transfer</translation></message>
<message id="exaltation_forge_transfer_convergence_transfer_checkbox_info"><translation>Transfer the full tier onto an object of the same classification.</translation></message>
<message id="exaltation_forge_transfer_dust_costs_hover_area"><translation>A transfer costs %1 dust.</translation></message>
<message id="exaltation_forge_transfer_exalted_core_costs_hover_area"><translation>The transfer costs an exalted core.</translation></message>
<message id="exaltation_forge_transfer_exalted_core_costs_hover_area_plural"><translation>The transfer costs %1 exalted cores.</translation></message>
<message id="exaltation_forge_transfer_requirements_caption"><translation>Transfer requirements</translation></message>
<message id="exaltation_forge_transfer_resources_need_objects_hover_area"><translation>You lack some of what the transfer costs.</translation></message>
<message id="exaltation_forge_transfer_tab_caption"><translation>Transfer</translation></message>
<message id="exaltation_forge_transfer_what_is_convergence_transfer"><translation>A convergence transfer moves the full tier onto an object of the same classification.</translation></message>
<message id="exaltation_forge_transfer_what_is_transfer"><translation>A transfer moves the tier of an object onto another object of its kind, one tier lower.</translation></message>
<message id="exaltation_forge_what_are_tiers_for"><translation>Every tier adds to the special property of an object.</translation></message>
<message id="exaltation_forge_what_are_tiers_for_additional"><translation>An object shows its tier on its picture. A transfer moves the tiers of one object to another object of the same classification.</translation></message>
<message id="exaltation_forge_what_are_upgrade_categories_for"><translation>An object's classification decides its highest tier and a fusion's cost.</translation></message>
<message id="exaltation_forge_what_are_upgrade_categories_for_additional"><translation>Objects belong to classifications 1 to 4.&lt;br&gt;The classification sets the highest tier an object can reach and what a fusion or a transfer costs.&lt;br&gt;The depot search and the market can show the objects of one classification.</translation></message>
<message id="exaltation_result_bonus_backfill_dust"><translation>Some of the dust came back.</translation></message>
<message id="exaltation_result_bonus_downgrade_resource_object"><translation>The resource object lost only one tier.</translation></message>
<message id="exaltation_result_bonus_keep_resource_object"><translation>The resource object was kept.</translation></message>
<message id="exaltation_result_bonus_no_core_cost_plural"><translation>The fusion cost no exalted cores: you kept %1.</translation></message>
<message id="exaltation_result_bonus_no_core_cost_singular"><translation>The fusion cost no exalted core.</translation></message>
<message id="exaltation_result_bonus_no_dust_cost"><translation>The fusion cost no dust: you kept %1 dust.</translation></message>
<message id="exaltation_result_bonus_no_gold_cost"><translation>The fusion cost no gold: you kept %1 gold.</translation></message>
<message id="exaltation_result_bonus_tier_loss_prevention_triggered"><translation>The object kept its tier.</translation></message>
<message id="exaltation_result_bonus_tier_loss_prevention_triggered_tier0"><translation>The object was kept.</translation></message>
<message id="exaltation_result_bonus_upgrade_double_upgrade"><translation>The object rose by two tiers.</translation></message>
<message id="exaltation_result_bonus_upgrade_resource_object"><translation>The resource object rose by one tier.</translation></message>
<message id="exaltation_result_convergence_fusion_caption"><translation>Convergence Fusion Result</translation></message>
<message id="exaltation_result_convergence_transfer_caption"><translation>Convergence Transfer Result</translation></message>
<message id="exaltation_result_fusion_caption"><translation>Fusion Result</translation></message>
<message id="exaltation_result_fusion_result_fail"><translation>&lt;font color=&quot;%1&quot;&gt;The fusion failed.&lt;/font&gt;</translation></message>
<message id="exaltation_result_fusion_result_success"><translation>&lt;font color=&quot;%1&quot;&gt;The fusion succeeded.&lt;/font&gt;</translation></message>
<message id="exaltation_result_transfer_caption"><translation>Transfer Result</translation></message>
<message id="exaltation_result_transfer_result"><translation>&lt;font color=&quot;%1&quot;&gt;The transfer succeeded.&lt;/font&gt;</translation></message>
</context>
</TS>
