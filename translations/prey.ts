<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the prey dialog, its prey and hunting-task pages and the prey widget. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="currency_view_preywildcard_tooltip"><translation>prey wildcards</translation></message>
<message id="disabled"><translation>disabled</translation></message>
<message id="enabled"><translation>enabled</translation></message>
<message id="prey_auto_extend"><translation>Automatic extension</translation></message>
<message id="prey_auto_reroll"><translation>Automatic bonus reroll</translation></message>
<message id="prey_bonus_description_bonus_xp"><translation>You gain %1% more experience from this creature.</translation></message>
<message id="prey_bonus_description_damage_boost"><translation>You deal %1% more damage to this creature.</translation></message>
<message id="prey_bonus_description_damage_reduction"><translation>You take %1% less damage from this creature.</translation></message>
<message id="prey_bonus_description_improved_loot"><translation>This creature drops %1% more loot.</translation></message>
<message id="prey_bonus_description_name_none"><translation>No bonus yet.</translation></message>
<message id="prey_bonus_type_bonus_xp"><translation>Bonus experience</translation></message>
<message id="prey_bonus_type_damage_boost"><translation>Damage boost</translation></message>
<message id="prey_bonus_type_damage_reduction"><translation>Damage reduction</translation></message>
<message id="prey_bonus_type_improved_loot"><translation>Improved loot</translation></message>
<message id="prey_bonus_type_name_none"><translation>No bonus</translation></message>
<message id="prey_confirm_enable_auto_prey_extension_description"><translation>Turn on %1? Each time your prey runs out it costs %2 %3.</translation></message>
<message id="prey_confirm_list_reroll_caption"><translation>Refresh the list</translation></message>
<message id="prey_confirm_list_reroll_free"><translation>Refresh the list of creatures for free?</translation></message>
<message id="prey_confirm_list_reroll_normal"><translation>Refresh the list of creatures for %1 gold? You have %2 gold.</translation></message>
<message id="prey_confirm_list_reroll_not_possible"><translation>You have %1 gold, but refreshing the list costs %2 gold.</translation></message>
<message id="prey_confirm_use_prey_wildcard"><translation>Spend %1 of your %2 %3?</translation></message>
<message id="prey_confirm_use_prey_wildcard_last"><translation>Spend your last %1 %2?</translation></message>
<message id="prey_confirm_use_prey_wildcard_not_possible"><translation>You do not have enough %1.</translation></message>
<message id="prey_confirm_using_prey_wildcard_caption"><translation>Spend prey wildcards</translation></message>
<message id="prey_empty_star"><translation>☆</translation></message>
<message id="prey_filled_star"><translation>★</translation></message>
<message id="prey_get_more_prey_wildcards_tooltip"><translation>Get more prey wildcards in the store</translation></message>
<message id="prey_hover_auto_reroll"><translation>When your prey runs out, its bonus is rerolled and it goes on.</translation></message>
<message id="prey_hover_bonus_reroll"><translation>Reroll the bonus of this prey.</translation></message>
<message id="prey_hover_bonus_reroll_inactive"><translation>Only an active prey has a bonus to reroll.</translation></message>
<message id="prey_hover_choose_prey_reactivate"><translation>Choose any creature of your bestiary as your prey.</translation></message>
<message id="prey_hover_choose_prey_reactivate_too_expensive"><translation>You do not have enough %1.</translation></message>
<message id="prey_hover_choose_prey_switch_creature"><translation>Choose another creature of your bestiary.</translation></message>
<message id="prey_hover_confirm_disabled"><translation>Select a creature first.</translation></message>
<message id="prey_hover_confirm_reactivate"><translation>Make %1 your prey.</translation></message>
<message id="prey_hover_confirm_switch_creature"><translation>Make %1 your prey and keep the bonus %2 %3.</translation></message>
<message id="prey_hover_creature_reactivate"><translation>Select a creature to hunt as your prey.</translation></message>
<message id="prey_hover_creature_switch_creature"><translation>Select a creature to hunt; it keeps the bonus %1 %2.</translation></message>
<message id="prey_hover_list_reroll_reactivate"><translation>Get a new list of creatures to choose from.</translation></message>
<message id="prey_hover_list_reroll_reactivate_too_expensive"><translation>You do not have enough gold to refresh the list.</translation></message>
<message id="prey_hover_list_reroll_switch_creature"><translation>Get a list of creatures to choose another prey from.</translation></message>
<message id="prey_hover_lock_prey"><translation>When your prey runs out, it goes on with the same creature and bonus.</translation></message>
<message id="prey_hover_prey_view_active"><translation>Your prey is %1 for %2.&lt;br&gt;Bonus %3 %4</translation></message>
<message id="prey_hover_prey_view_inactive"><translation>This prey slot is free: choose a creature.</translation></message>
<message id="prey_hover_prey_view_locked"><translation>This prey slot is locked.</translation></message>
<message id="prey_hover_reactivate"><translation>The slot becomes active with the creature you choose.</translation></message>
<message id="prey_hover_refresh"><translation>The bonus %1 %2 is kept.</translation></message>
<message id="prey_hover_time_free_list_reroll_available"><translation>A free list refresh is available.</translation></message>
<message id="prey_hover_time_free_list_reroll_recharge"><translation>A free refresh comes back every 20 hours.</translation></message>
<message id="prey_hover_time_free_list_reroll_wait"><translation>The next free list refresh comes in %1.</translation></message>
<message id="prey_hover_unlock_permanently"><translation>Unlock this slot for good in the store.</translation></message>
<message id="prey_hover_unlock_temporarily"><translation>Unlock this slot while your premium time lasts.</translation></message>
<message id="prey_huntingtask_function"><translation>Hunting Tasks</translation></message>
<message id="prey_inactive"><translation>Inactive</translation></message>
<message id="prey_information_not_available"><translation>The prey information is not available yet.</translation></message>
<message id="prey_lock_prey"><translation>Lock prey</translation></message>
<message id="prey_locked"><translation>Locked</translation></message>
<message id="prey_need_to_reach_main_caption"><translation>Prey</translation></message>
<message id="prey_need_to_reach_main_text"><translation>You can use the prey system once you have reached the main land.</translation></message>
<message id="prey_preyview_function"><translation>Prey Creatures</translation></message>
<message id="prey_select_your_prey"><translation>Select your prey</translation></message>
<message id="prey_selected"><translation>Selected:</translation></message>
<message id="preyhuntingtask_cancel"><translation>Cancel</translation></message>
<message id="preyhuntingtask_claim"><translation>Claim</translation></message>
<message id="preyhuntingtask_confirm_big"><translation>Hunt many</translation></message>
<message id="preyhuntingtask_confirm_cancel_task"><translation>Cancel this task for %1 gold? You have %2 gold.</translation></message>
<message id="preyhuntingtask_confirm_cancel_task_caption"><translation>Cancel the hunting task</translation></message>
<message id="preyhuntingtask_confirm_small"><translation>Hunt few</translation></message>
<message id="preyhuntingtask_confirm_start_task"><translation>Start hunting this creature?</translation></message>
<message id="preyhuntingtask_confirm_start_task_caption"><translation>Start a hunting task</translation></message>
<message id="preyhuntingtask_confirm_using_prey_wildcard_caption"><translation>Spend prey wildcards</translation></message>
<message id="preyhuntingtask_exhausted_caption"><translation>Exhausted</translation></message>
<message id="preyhuntingtask_list_reroll"><translation>Refresh</translation></message>
<message id="preyhuntingtask_reward_reroll"><translation>Reroll reward</translation></message>
<message id="preyhuntingtask_select_all"><translation>Show all</translation></message>
<message id="preyhuntingtask_select_caption"><translation>Select a creature</translation></message>
</context>
</TS>
