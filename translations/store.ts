<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the store: its balances, dialog, purchases and transfers, and the blessings, outfit memorial and hireling dialogs it leads to. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="currency_view_orvancoins_tooltip"><translation>Your coins</translation></message>
<message id="gold_balance_tooltip"><translation>Gold in your inventory: %1
Gold in your bank account: %2</translation></message>
<message id="market_coins_updating"><translation>updating...</translation></message>
<message id="orvan_coins_amount_tooltip"><translation>Coins: %1
of which transferable: %2</translation></message>
<message id="store_get_coins"><translation>Get Coins</translation></message>
<message id="store_get_coins_tooltip"><translation>Get more coins on the website</translation></message>
<message id="store_including"><translation>(including</translation></message>
<message id="store_offer_price_free"><translation>Free</translation></message>
<message id="store_coin_amount"><translation>%1 coin</translation></message>
<message id="store_coin_amount_plural"><translation>%1 coins</translation></message>
<message id="store_offer_sale_timed_day"><translation>%1 day</translation></message>
<message id="store_offer_sale_timed_day_plural"><translation>%1 days</translation></message>
<message id="store_offer_sale_timed_day_short"><translation>%1d</translation></message>
<message id="store_offer_sale_timed_hour"><translation>%1 hour</translation></message>
<message id="store_offer_sale_timed_hour_plural"><translation>%1 hours</translation></message>
<message id="store_offer_sale_timed_hour_short"><translation>%1h</translation></message>
<message id="store_offer_sale_timed_minutes"><translation>less than an hour</translation></message>
<message id="store_offer_sale_timed_minutes_short"><translation>&lt;1h</translation></message>
<message id="store_offer_sale_short"><translation>-%1% for %2</translation></message>
<message id="store_offer_sale_description"><translation>&lt;b&gt;On sale until %1 (%2 left):&lt;/b&gt; %3 instead of %5 (%4% off) for %6 (%7x).

</translation></message>
<message id="store_description_loading"><translation>Loading the description...</translation></message>
<message id="store_description_placeholder_ITEMNAME"><translation>&lt;b&gt;%1&lt;/b&gt;</translation></message>
<message id="store_description_placeholder_PREMIUM"><translation>premium time</translation></message>
<message id="store_transaction_gift"><translation>Gift</translation></message>
<message id="store_transaction_refund"><translation>Refund</translation></message>
<message id="blessings_dialog_adventurers_blessing"><translation>The adventurer's blessing protects you from all losses on death.</translation></message>
<message id="blessings_dialog_amulet_of_loss"><translation>Your amulet of loss keeps your items on death.</translation></message>
<message id="blessings_dialog_amulet_of_loss_disabled_by_skull"><translation>Your amulet of loss does not protect you while you have a skull.</translation></message>
<message id="blessings_dialog_backpack_loss"><translation>Chance to lose your backpack: %1%</translation></message>
<message id="blessings_dialog_backpack_loss_pvp_pve"><translation>Chance to lose your backpack: %1% (players), %2% (creatures)</translation></message>
<message id="blessings_dialog_caption"><translation>Blessings</translation></message>
<message id="blessings_dialog_charges_value"><translation>Charges: %1
(store: %2)</translation></message>
<message id="blessings_dialog_charges_tooltip"><translation>%1 charges, %2 of them from the store</translation></message>
<message id="blessings_dialog_death_penalty_header"><translation>Death Penalty</translation></message>
<message id="blessings_dialog_has_skull"><translation>You have a skull: your losses are higher.</translation></message>
<message id="blessings_dialog_history_header"><translation>History</translation></message>
<message id="blessings_dialog_history_event_header"><translation>Event</translation></message>
<message id="blessings_dialog_inventory_header"><translation>Your Blessings</translation></message>
<message id="blessings_dialog_items_loss"><translation>Chance to lose each item: %1%</translation></message>
<message id="blessings_dialog_items_loss_pvp_pve"><translation>Chance to lose each item: %1% (players), %2% (creatures)</translation></message>
<message id="blessings_dialog_nopremium_promoted"><translation>Your promotion would reduce your losses by %1% with premium time.</translation></message>
<message id="blessings_dialog_nopremium_unpromoted"><translation>Promoted characters with premium time lose %1% less.</translation></message>
<message id="blessings_dialog_premium_button"><translation>Premium</translation></message>
<message id="blessings_dialog_premium_promoted"><translation>Your promotion reduces your losses by %1%.</translation></message>
<message id="blessings_dialog_premium_unpromoted"><translation>A promotion would reduce your losses by %1%.</translation></message>
<message id="blessings_dialog_promotion_header"><translation>Promotion</translation></message>
<message id="blessings_dialog_pve_death"><translation>Loss on a death by creatures: %1%</translation></message>
<message id="blessings_dialog_pvp_death_range_chance"><translation>Loss on a death by players: %1% to %2%</translation></message>
<message id="blessings_dialog_pvp_death_single_chance"><translation>Loss on a death by players: %1%</translation></message>
<message id="configure"><translation>Configure</translation></message>
<message id="enter_text_new_character_caption"><translation>New Character Name</translation></message>
<message id="enter_text_new_character_description"><translation>Enter the new name of your character.</translation></message>
<message id="female"><translation>Female</translation></message>
<message id="male"><translation>Male</translation></message>
<message id="hirelingconfiguration_caption"><translation>Hireling</translation></message>
<message id="hirelingconfiguration_description"><translation>Choose a name and a sex for your new hireling.</translation></message>
<message id="hirelingconfiguration_hireling_name"><translation>Name:</translation></message>
<message id="hirelingconfiguration_hireling_sex"><translation>Sex:</translation></message>
<message id="hirelingconfiguration_sex_female"><translation>female</translation></message>
<message id="hirelingconfiguration_sex_male"><translation>male</translation></message>
<message id="outfitmemorial_caption"><translation>Outfit Memorial</translation></message>
<message id="outfitmemorial_goldenoutfit_baseoutfit"><translation>Golden outfit (%1 gold):
</translation></message>
<message id="outfitmemorial_goldenoutfit_fulloutfit"><translation>Golden outfit with both add-ons (%1 gold):
</translation></message>
<message id="outfitmemorial_goldenoutfit_header"><translation>These characters own the golden outfit:

</translation></message>
<message id="outfitmemorial_goldenoutfit_noowner"><translation>Nobody owns the golden outfit yet.</translation></message>
<message id="outfitmemorial_goldenoutfit_oneaddonoutfit"><translation>Golden outfit with one add-on (%1 gold):
</translation></message>
<message id="outfitmemorial_list_entry"><translation>  %1</translation></message>
<message id="outfitmemorial_tab_goldenoutfit"><translation>Golden Outfit</translation></message>
<message id="outfitmemorial_tab_tokenoutfit"><translation>Token Outfit</translation></message>
<message id="outfitmemorial_tokenoutfit_baseoutfit"><translation>Token outfit (%1 silver, %2 gold tokens):
</translation></message>
<message id="outfitmemorial_tokenoutfit_fulloutfit"><translation>Token outfit with both add-ons (%1 silver, %2 gold tokens):
</translation></message>
<message id="outfitmemorial_tokenoutfit_header"><translation>These characters own the token outfit:

</translation></message>
<message id="outfitmemorial_tokenoutfit_noowner"><translation>Nobody owns the token outfit yet.</translation></message>
<message id="outfitmemorial_tokenoutfit_oneaddonoutfit"><translation>Token outfit with one add-on (%1 silver, %2 gold tokens):
</translation></message>
<message id="store_buy_quantity"><translation>Buy %1</translation></message>
<message id="store_caption"><translation>Store</translation></message>
<message id="store_configuring_order"><translation>Your order is being configured...</translation></message>
<message id="store_configuring_order_caption"><translation>Configuring</translation></message>
<message id="store_extra_confirmation_caption"><translation>Please Confirm</translation></message>
<message id="store_filter_tag"><translation>[%1]</translation></message>
<message id="store_filter_tag_all"><translation>All</translation></message>
<message id="store_gift_amount"><translation>Amount to gift: %1</translation></message>
<message id="store_gift_button"><translation>Gift</translation></message>
<message id="store_gift_coins_caption"><translation>Gift Coins</translation></message>
<message id="store_gift_coins_description"><translation>Give transferable coins to another character.</translation></message>
<message id="store_gift_coins_recipient"><translation>Recipient:</translation></message>
<message id="store_gift_orvan_coins_transferable_amount"><translation>Transferable coins: %1</translation></message>
<message id="store_history_caption_balance"><translation>Balance</translation></message>
<message id="store_history_caption_description"><translation>Description</translation></message>
<message id="store_history_error"><translation>History Error</translation></message>
<message id="store_information"><translation>Information</translation></message>
<message id="store_not_enough_coins_for_transfer"><translation>You do not have enough transferable coins for a transfer.</translation></message>
<message id="store_not_enough_coins_for_transfer_caption"><translation>Not Enough Coins</translation></message>
<message id="store_offer_quantity_disabled"><translation>&lt;b&gt;This cannot be bought:&lt;/b&gt;%1</translation></message>
<message id="store_offer_disabled_reason"><translation>&lt;br/&gt;- %1</translation></message>
<message id="store_offer_disabled_reason_not_enough_coins"><translation>&lt;br/&gt;- You do not have enough coins.</translation></message>
<message id="store_offer_disabled_reason_not_enough_transferable_coins"><translation>&lt;br/&gt;- You do not have enough transferable coins.</translation></message>
<message id="store_home_catergory_name"><translation>Home</translation></message>
<message id="store_balance_updating"><translation>updating...</translation></message>
<message id="currency_view_orvancoins_transferable_tooltip"><translation>Your transferable coins</translation></message>
<message id="currency_view_orvancoins_transferable_tooltip_reserved_coins"><translation>Your transferable coins (%1 of them are reserved for offers you made)</translation></message>
<message id="store_offer_bundle_contents"><translation>This package contains:</translation></message>
<message id="store_offer_disabled_description"><translation>&lt;i&gt;This offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;%1</translation></message>
<message id="store_offer_disabled_with_configure_description"><translation>&lt;i&gt;This offer cannot be configured at the moment.&lt;/i&gt;&lt;br/&gt;%1</translation></message>
<message id="store_offer_name_with_quantity"><translation>%1x %2</translation></message>
<message id="store_offer_parts_disabled_description"><translation>&lt;i&gt;Some quantities of this offer cannot be bought at the moment.&lt;/i&gt;&lt;br/&gt;%1</translation></message>
<message id="store_offer_parts_disabled_with_configure_description"><translation>&lt;i&gt;Some quantities of this offer cannot be configured at the moment.&lt;/i&gt;&lt;br/&gt;%1</translation></message>
<message id="store_offer_price"><translation>Price:</translation></message>
<message id="store_offer_state_new"><translation>New</translation></message>
<message id="store_offer_state_sale"><translation>Sale</translation></message>
<message id="store_offer_state_time"><translation>Limited</translation></message>
<message id="store_processing_order"><translation>Your order is being processed...</translation></message>
<message id="store_processing_order_caption"><translation>Processing</translation></message>
<message id="store_purchase_confirmation"><translation>Do you want to buy %1?</translation></message>
<message id="store_purchase_confirmation_caption"><translation>Confirm Purchase</translation></message>
<message id="store_purchase_failed"><translation>Purchase Failed</translation></message>
<message id="store_purchase_success"><translation>Purchase Complete</translation></message>
<message id="store_recently_added"><translation>Recently Added</translation></message>
<message id="store_search_result_catergory_name"><translation>Search Results</translation></message>
<message id="store_search_result_empty"><translation>Nothing was found for "%1".</translation></message>
<message id="store_search_result_more_results_available"><translation>There are more results for "%1" than are shown. Please search for something more specific.</translation></message>
<message id="store_sort_name"><translation>Name</translation></message>
<message id="store_sort_newest"><translation>Newest</translation></message>
<message id="store_sort_popularity"><translation>Popularity</translation></message>
<message id="store_success_caption"><translation>Success</translation></message>
<message id="store_trade_character"><translation>Trade Character</translation></message>
<message id="store_transfer_coins"><translation>Transfer</translation></message>
<message id="store_transfer_coins_tooltip"><translation>Give coins to another character</translation></message>
<message id="store_trade_character_tooltip"><translation>Sell or buy a character</translation></message>
<message id="store_transfer_failed"><translation>Transfer Failed</translation></message>
<message id="store_transfer_refused_above_balance"><translation>You can transfer at most %1 coins.</translation></message>
<message id="store_transfer_refused_no_recipient"><translation>Enter the name of the character who receives the coins.</translation></message>
<message id="store_transfer_refused_not_positive"><translation>Choose an amount above 0.</translation></message>
<message id="store_transfer_refused_not_whole_packets"><translation>Coins are transferred in packets of %1.</translation></message>
<message id="store_transfer_refused_too_large"><translation>You can transfer at most %1 coins at once.</translation></message>
<message id="store_try_outfit"><translation>Try Outfit</translation></message>
<message id="blessing_adventurers_blessing"><translation>Adventurer's Blessing</translation></message>
<message id="blessing_twist_of_fate"><translation>Twist of Fate</translation></message>
<message id="blessing_wisdom_of_solitude"><translation>Wisdom of Solitude</translation></message>
<message id="blessing_spark_of_the_phoenix"><translation>Spark of the Phoenix</translation></message>
<message id="blessing_fire_of_the_suns"><translation>Fire of the Suns</translation></message>
<message id="blessing_spritual_shielding"><translation>Spiritual Shielding</translation></message>
<message id="blessing_embrace_of_orvan"><translation>Embrace of Orvan</translation></message>
<message id="blessing_heart_of_the_mountain"><translation>Heart of the Mountain</translation></message>
<message id="blessing_blood_of_the_mountain"><translation>Blood of the Mountain</translation></message>
<message id="store_button_tooltip"><translation>Open the store</translation></message>
<message id="store_button_lenshelp_caption"><translation>Store</translation></message>
<message id="store_button_lenshelp"><translation>Opens the store, where you buy premium time, outfits, mounts and other offers with coins. Marks on the button show new offers and offers on sale.</translation></message>
</context>
</TS>
