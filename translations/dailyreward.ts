<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the daily rewards: the reward wall, its hover texts and the pick dialog. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="currency_view_daily_reward_joker_singular_tooltip"><translation>daily reward joker</translation></message>
<message id="currency_view_daily_reward_joker_tooltip"><translation>daily reward jokers</translation></message>
<message id="currency_view_instant_reward_access_tooltip"><translation>Instant Reward Access</translation></message>
<message id="date_column_header"><translation>Date</translation></message>
<message id="history"><translation>History</translation></message>
<message id="ounce_short"><translation>oz</translation></message>
<message id="pickitems_caption"><translation>Select Your Reward</translation></message>
<message id="pickitems_exact_amount_tooltip"><translation>Pick exactly %1 objects.</translation></message>
<message id="pickitems_free_capacity"><translation>Free capacity:</translation></message>
<message id="pickitems_max"><translation>max</translation></message>
<message id="pickitems_pick_count_tracker"><translation>Objects picked: %1</translation></message>
<message id="pickitems_single_weight"><translation>each %1</translation></message>
<message id="pickitems_too_heavy_tooltip"><translation>These objects are too heavy for your free capacity.</translation></message>
<message id="pickitems_total_weight"><translation>Total weight:</translation></message>
<message id="rewardwall_caption"><translation>Reward Wall</translation></message>
<message id="rewardwall_confirm_instant_reward_access_caption"><translation>Use Instant Reward Access</translation></message>
<message id="rewardwall_confirm_instant_reward_access_last"><translation>This uses your last Instant Reward Access. Do you want to collect the reward now?</translation></message>
<message id="rewardwall_confirm_instant_reward_access_not_possible"><translation>You have no Instant Reward Access.</translation></message>
<message id="rewardwall_confirm_instant_reward_access_plural"><translation>This uses one of your %1 Instant Reward Accesses. Do you want to collect the reward now?</translation></message>
<message id="rewardwall_daily_pick_item"><translation>Pick one of: %1</translation></message>
<message id="rewardwall_daily_pick_items"><translation>Pick %1 of: %2</translation></message>
<message id="rewardwall_daily_prey_wildcard"><translation>%1 prey wildcards</translation></message>
<message id="rewardwall_daily_reward_collected"><translation>This reward was collected.</translation></message>
<message id="rewardwall_daily_reward_details"><translation>&lt;font color=&quot;%1&quot;&gt;Free: %3&lt;/font&gt;&lt;br&gt;&lt;font color=&quot;%2&quot;&gt;Premium: %4&lt;/font&gt;</translation></message>
<message id="rewardwall_daily_reward_is_unlocking"><translation>This reward unlocks in %1.</translation></message>
<message id="rewardwall_daily_reward_shrine_makes_it_free"><translation>At a reward shrine collecting is free.</translation></message>
<message id="rewardwall_daily_reward_shrine_theretfore_free"><translation>You are at a reward shrine, so collecting is free.</translation></message>
<message id="rewardwall_daily_reward_unlocked"><translation>This reward can be collected.</translation></message>
<message id="rewardwall_daily_reward_waiting"><translation>This reward waits for the rewards before it.</translation></message>
<message id="rewardwall_slot_xp_boost_mark"><translation>XP</translation></message>
<message id="rewardwall_daily_reward_xp_boost"><translation>%1 minutes of XP boost</translation></message>
<message id="rewardwall_daily_rewards_header"><translation>Daily Rewards</translation></message>
<message id="rewardwall_for_free_using_shrine"><translation>You can collect your reward for free at a reward shrine.</translation></message>
<message id="rewardwall_get_better_rewards_with_premium"><translation>Get better rewards with premium time</translation></message>
<message id="rewardwall_get_more_instant_reward_access_tooltip"><translation>Get more Instant Reward Access</translation></message>
<message id="rewardwall_history_event_header"><translation>Event</translation></message>
<message id="rewardwall_history_reward_streak_header"><translation>Streak</translation></message>
<message id="rewardwall_jokers_needed"><translation>Jokers needed: %1</translation></message>
<message id="rewardwall_jokers_explanation"><translation>Missed days are covered by %1: one %2 protects one day. You can hold at most %3.</translation></message>
<message id="rewardwall_need_to_reach_main_text"><translation>Daily rewards become available once your character has reached the main land.</translation></message>
<message id="rewardwall_no_daily_reward_available_caption"><translation>No Daily Reward Available</translation></message>
<message id="rewardwall_premium_rewards_active"><translation>Your premium rewards are active</translation></message>
<message id="rewardwall_resting_area_active_bonus"><translation>Active bonus: </translation></message>
<message id="rewardwall_resting_area_active_bonuses"><translation>Active bonuses: </translation></message>
<message id="rewardwall_resting_area_bonus_locked"><translation> &lt;font color=&quot;%1&quot;&gt;(locked)&lt;/font&gt;</translation></message>
<message id="rewardwall_resting_area_bonuses_header"><translation>Resting Area Bonuses</translation></message>
<message id="rewardwall_resting_area_locked_by_count"><translation>&lt;font color=&quot;%1&quot;&gt;Needs a reward streak of %2 days&lt;/font&gt;</translation></message>
<message id="rewardwall_resting_area_locked_by_premium_count"><translation>&lt;font color=&quot;%1&quot;&gt;Needs premium time&lt;/font&gt; and &lt;font color=&quot;%2&quot;&gt;a reward streak of %3 days&lt;/font&gt;</translation></message>
<message id="rewardwall_reward_not_collectable_caption"><translation>Reward Not Collectable</translation></message>
<message id="rewardwall_reward_streak"><translation>A streak of %1 days gives the first resting-area bonus, %2 days all free ones, %3 days all premium ones.</translation></message>
<message id="rewardwall_reward_streak_already_collected"><translation>Today's reward is collected.</translation></message>
<message id="rewardwall_reward_streak_protected"><translation>Your jokers protect your streak.</translation></message>
<message id="rewardwall_reward_streak_not_protected"><translation>You do not have enough jokers to protect your streak.</translation></message>
<message id="rewardwall_history_changed_by_support_tooltip"><translation>This entry was changed by the support.</translation></message>
<message id="rewardwall_reward_streak_already_collected_hover_text"><translation>You collected today's reward; your streak goes on.</translation></message>
<message id="rewardwall_reward_streak_already_frozen"><translation>Your streak is frozen.</translation></message>
<message id="rewardwall_reward_streak_expired"><translation>Your streak has expired; %1 can restore it.</translation></message>
<message id="rewardwall_reward_streak_expired_hover_text"><translation>Your streak has expired. Collecting now uses %1 %2.</translation></message>
<message id="rewardwall_reward_streak_never_collected"><translation>You have never collected a reward.</translation></message>
<message id="rewardwall_reward_streak_never_collected_hover_text"><translation>Collect your first reward to start a streak.</translation></message>
<message id="rewardwall_reward_streak_resting_bonuses"><translation>A longer streak unlocks more resting-area bonuses.</translation></message>
<message id="rewardwall_reward_streak_running"><translation>Your streak is running.</translation></message>
<message id="rewardwall_reward_streak_running_frozen_hover_text"><translation>Your streak is frozen and does not expire.</translation></message>
<message id="rewardwall_reward_streak_running_hover_text"><translation>Your streak expires in %1.</translation></message>
<message id="rewardwall_reward_streak_running_was_protected"><translation>Your streak is running; jokers must cover the days you missed.</translation></message>
<message id="rewardwall_reward_streak_uses_jokers"><translation>Collecting uses %1 %2.</translation></message>
<message id="rewardwall_warning_instant_reward_access_caption"><translation>Instant Reward Access</translation></message>
</context>
</TS>
