<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Ids of the cyclopedia's bestiary and charm tabs. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="cyclopedia_charm_points"><translation>Charm points: %1</translation></message>
<message id="monster_bonus_effects_assign"><translation>Assign</translation></message>
<message id="monster_bonus_effects_assigned_to"><translation>Assigned to: %1</translation></message>
<message id="monster_bonus_effects_filter"><translation>Filter creatures</translation></message>
<message id="monster_bonus_effects_no_cyclopedia_improved_charms"><translation>More charms can be assigned with the charm expansion.</translation></message>
<message id="monster_bonus_effects_no_more_remaining_unassigned_bonus_effects"><translation>No more charms can be assigned.</translation></message>
<message id="monster_bonus_effects_no_premium_tooltip"><translation>Premium characters can assign more charms.</translation></message>
<message id="monster_bonus_effects_remaining_unassigned_bonus_effects"><translation>Charms that can still be assigned: %1</translation></message>
<message id="monster_bonus_effects_remove"><translation>Remove</translation></message>
<message id="monster_bonus_effects_removal_cost_tooltip"><translation>Removal cost: %1 gold</translation></message>
<message id="monster_bonus_effects_store"><translation>Store</translation></message>
<message id="monster_bonus_effects_unlock"><translation>Unlock</translation></message>
<message id="monster_bonus_effects_unlock_cost_tooltip"><translation>Unlock cost: %1 charm points</translation></message>
<message id="monsters_assign_charm"><translation>Assign Charm</translation></message>
<message id="monsters_attack_melee"><translation>attacks in melee</translation></message>
<message id="monsters_attack_none"><translation>does not attack</translation></message>
<message id="monsters_attack_ranged"><translation>attacks from a distance</translation></message>
<message id="monsters_attack_spellcaster"><translation>casts spells</translation></message>
<message id="monsters_back_to_classifications"><translation>All Classes</translation></message>
<message id="monsters_back_to_races"><translation>Back to the List</translation></message>
<message id="monsters_bonus_points_on_unlock"><translation>Charm points on completion: %1</translation></message>
<message id="monsters_combat_values"><translation>Hit Points: %1   Experience: %2   Speed: %3   Armour: %4   Mitigation: %5</translation></message>
<message id="monsters_confirm_assign_charm"><translation>Do you want to assign the charm %1 to this creature?</translation></message>
<message id="monsters_confirm_assign_charm_caption"><translation>Assign Charm</translation></message>
<message id="monsters_confirm_unassign_charm"><translation>Do you want to remove the charm %1 from this creature? It costs %2 gold.</translation></message>
<message id="monsters_confirm_unassign_charm_caption"><translation>Remove Charm</translation></message>
<message id="monsters_confirm_unlock_charm"><translation>Do you want to unlock the charm %1 for %2 charm points?</translation></message>
<message id="monsters_confirm_unlock_charm_caption"><translation>Unlock Charm</translation></message>
<message id="monsters_difficulty_challenging"><translation>challenging</translation></message>
<message id="monsters_difficulty_easy"><translation>easy</translation></message>
<message id="monsters_difficulty_hard"><translation>hard</translation></message>
<message id="monsters_difficulty_harmless"><translation>harmless</translation></message>
<message id="monsters_difficulty_medium"><translation>medium</translation></message>
<message id="monsters_difficulty_tooltip"><translation>Difficulty: %1</translation></message>
<message id="monsters_difficulty_trivial"><translation>trivial</translation></message>
<message id="monsters_dropcount_one"><translation>drops one</translation></message>
<message id="monsters_dropcount_several"><translation>drops several</translation></message>
<message id="monsters_kill_grades"><translation>Kills for the details: %1 / %2 / %3</translation></message>
<message id="monsters_kills"><translation>Kills: %1</translation></message>
<message id="monsters_known_of_total"><translation>%1 / %2 known</translation></message>
<message id="monsters_locations"><translation>Locations: %1</translation></message>
<message id="monsters_loot_special_event"><translation>Only during special events</translation></message>
<message id="monsters_no_unlocked_effects"><translation>No unlocked charms</translation></message>
<message id="monsters_object_rarity_common"><translation>Common</translation></message>
<message id="monsters_object_rarity_common_tooltip"><translation>Dropped often</translation></message>
<message id="monsters_object_rarity_rare"><translation>Rare</translation></message>
<message id="monsters_object_rarity_rare_tooltip"><translation>Dropped rarely</translation></message>
<message id="monsters_object_rarity_semirare"><translation>Semi-Rare</translation></message>
<message id="monsters_object_rarity_semirare_tooltip"><translation>Dropped now and then</translation></message>
<message id="monsters_object_rarity_uncommon"><translation>Uncommon</translation></message>
<message id="monsters_object_rarity_uncommon_tooltip"><translation>Dropped from time to time</translation></message>
<message id="monsters_object_rarity_veryrare"><translation>Very Rare</translation></message>
<message id="monsters_object_rarity_veryrare_tooltip"><translation>Dropped very rarely</translation></message>
<message id="monsters_open_tracker"><translation>Open Tracker</translation></message>
<message id="monsters_page"><translation>Page %1 of %2</translation></message>
<message id="monsters_rarity_common"><translation>common</translation></message>
<message id="monsters_rarity_rare"><translation>rare</translation></message>
<message id="monsters_rarity_tooltip"><translation>Occurrence: %1</translation></message>
<message id="monsters_rarity_uncommon"><translation>uncommon</translation></message>
<message id="monsters_rarity_veryrare"><translation>very rare</translation></message>
<message id="monsters_search"><translation>Search</translation></message>
<message id="monsters_sensitivity"><translation>Takes %2% %1 damage (%3)</translation></message>
<message id="monsters_sensitivity_healing"><translation>heals</translation></message>
<message id="monsters_sensitivity_immune"><translation>immune</translation></message>
<message id="monsters_sensitivity_neutral"><translation>neutral</translation></message>
<message id="monsters_sensitivity_strong"><translation>strong</translation></message>
<message id="monsters_sensitivity_weak"><translation>weak</translation></message>
<message id="monsters_stop_tracking"><translation>Stop Tracking</translation></message>
<message id="monsters_track"><translation>Track</translation></message>
<message id="monsters_unassign_charm"><translation>Remove Charm (%1 gold)</translation></message>
<message id="monsters_unknown_data"><translation>?</translation></message>
<message id="monsters_unlock_state"><translation>Stage %1 of %2%3</translation></message>
</context>
</TS>
