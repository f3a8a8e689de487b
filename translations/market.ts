<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the market dialog: categories' views, offer tables, offer creation, details and statistics. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="buy"><translation>Buy</translation></message>
<message id="market"><translation>Market</translation></message>
<message id="market_amount_header"><translation>Amount</translation></message>
<message id="market_anonymous_offer"><translation>Anonymous</translation></message>
<message id="market_buy_offers"><translation>Buy Offers (%1)</translation></message>
<message id="market_buy_offers_nocount"><translation>Buy Offers</translation></message>
<message id="market_cancel_offer_button"><translation>Cancel Offer</translation></message>
<message id="market_create_offer"><translation>Create Offer</translation></message>
<message id="market_create_offer_button"><translation>Create</translation></message>
<message id="market_current_offers_button"><translation>Current Offers</translation></message>
<message id="market_details"><translation>Details</translation></message>
<message id="market_ended_at_header"><translation>Ended at</translation></message>
<message id="market_ends_at_header"><translation>Ends at</translation></message>
<message id="market_item_name_header"><translation>Item Name</translation></message>
<message id="market_label_amount"><translation>Amount:</translation></message>
<message id="market_label_fee"><translation>Fee:</translation></message>
<message id="market_label_gross_profit"><translation>Gross Profit:</translation></message>
<message id="market_label_price"><translation>Price:</translation></message>
<message id="market_label_total"><translation>Total:</translation></message>
<message id="market_label_total_price"><translation>Total Price:</translation></message>
<message id="market_label_total_profit"><translation>Total Profit:</translation></message>
<message id="market_message_caption"><translation>Market</translation></message>
<message id="market_my_offers"><translation>My Offers</translation></message>
<message id="market_name_with_tier"><translation>%1 (Tier %2)</translation></message>
<message id="market_offer_history"><translation>Offer History</translation></message>
<message id="market_offers_button"><translation>Offers</translation></message>
<message id="market_onehand_filter_button"><translation>One-Handed</translation></message>
<message id="market_open_store"><translation>Get %1 in the Store</translation></message>
<message id="market_piece_price"><translation>Piece Price:</translation></message>
<message id="market_piece_price_header"><translation>Piece Price</translation></message>
<message id="market_sell_button"><translation>Sell</translation></message>
<message id="market_sell_offers"><translation>Sell Offers (%1)</translation></message>
<message id="market_sell_offers_nocount"><translation>Sell Offers</translation></message>
<message id="market_show_locker_only"><translation>Show Depot Only</translation></message>
<message id="market_statistics"><translation>Statistics</translation></message>
<message id="market_stats_armor"><translation>Armor: %1</translation></message>
<message id="market_stats_attack"><translation>Attack: %1</translation></message>
<message id="market_stats_augments"><translation>Augments: %1</translation></message>
<message id="market_stats_average_price"><translation>Average Price: %1</translation></message>
<message id="market_stats_capacity"><translation>Capacity: %1</translation></message>
<message id="market_stats_charges"><translation>Charges: %1</translation></message>
<message id="market_stats_classification"><translation>Classification: %1</translation></message>
<message id="market_stats_cleave"><translation>Cleave: %1</translation></message>
<message id="market_stats_damage_reflection"><translation>Damage Reflection: %1</translation></message>
<message id="market_stats_defence"><translation>Defence: %1</translation></message>
<message id="market_stats_description"><translation>Description: %1</translation></message>
<message id="market_stats_expires_after"><translation>Expires After: %1</translation></message>
<message id="market_stats_highest_price"><translation>Highest Price: %1</translation></message>
<message id="market_stats_imbuement_slots"><translation>Imbuement Slots: %1</translation></message>
<message id="market_stats_lowest_price"><translation>Lowest Price: %1</translation></message>
<message id="market_stats_magic_shield_capacity"><translation>Magic Shield Capacity: %1</translation></message>
<message id="market_stats_maximum_range_bonus"><translation>Maximum Range Bonus: %1</translation></message>
<message id="market_stats_minimum_level"><translation>Minimum Level: %1</translation></message>
<message id="market_stats_minimum_magic_level"><translation>Minimum Magic Level: %1</translation></message>
<message id="market_stats_number_of_transactions"><translation>Number of Transactions: %1</translation></message>
<message id="market_stats_protection"><translation>Protection: %1</translation></message>
<message id="market_stats_skill_boost"><translation>Skill Boost: %1</translation></message>
<message id="market_stats_spell"><translation>Spell: %1</translation></message>
<message id="market_stats_tier"><translation>Tier: %1</translation></message>
<message id="market_stats_vocations"><translation>Vocations: %1</translation></message>
<message id="market_stats_weapon_type"><translation>Weapon Type: %1</translation></message>
<message id="market_stats_weight"><translation>Weight: %1</translation></message>
<message id="market_status_active"><translation>Active</translation></message>
<message id="market_status_bought"><translation>Bought</translation></message>
<message id="market_status_canceled"><translation>Cancelled</translation></message>
<message id="market_status_sold"><translation>Sold</translation></message>
<message id="market_total_price_header"><translation>Total Price</translation></message>
<message id="market_twohand_filter_button"><translation>Two-Handed</translation></message>
<message id="market_vocation_filter_button"><translation>Vocation</translation></message>
</context>
</TS>
