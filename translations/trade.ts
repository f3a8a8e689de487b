<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the trades: the player trade widget, the NPC trade widget, the
     character auction and the store's world transfer, main character and
     coin transaction details dialogs. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="player_trade_caption"><translation>Trade</translation></message>
<message id="player_trade_reject"><translation>Reject</translation></message>
<message id="player_trade_wait_for_offer"><translation>Waiting for an offer</translation></message>
<message id="player_trade_wait_for_partner"><translation>Waiting for the other player</translation></message>
<message id="characterworldtransfer_blackskull"><translation>Your character has a black skull.</translation></message>
<message id="characterworldtransfer_caption"><translation>Character World Transfer (%1/%2)</translation></message>
<message id="characterworldtransfer_charactername"><translation>Character: %1</translation></message>
<message id="characterworldtransfer_coin_offers"><translation>Your character has coin offers in the market.</translation></message>
<message id="characterworldtransfer_confirm_checkbox"><translation>I have read the consequences above and want to transfer my character.</translation></message>
<message id="characterworldtransfer_confirmation"><translation>Please note what the transfer means for your character:</translation></message>
<message id="characterworldtransfer_departure_platform"><translation>Your character arrives at the departure platform of the target world.</translation></message>
<message id="characterworldtransfer_divorce"><translation>A marriage of your character ends.</translation></message>
<message id="characterworldtransfer_express_caption"><translation>Express Character World Transfer (%1/%2)</translation></message>
<message id="characterworldtransfer_guild_kick"><translation>Your character leaves its guild.</translation></message>
<message id="characterworldtransfer_guild_leader"><translation>Your character leads a guild.</translation></message>
<message id="characterworldtransfer_house_owner"><translation>Your character owns a house.</translation></message>
<message id="characterworldtransfer_housebid_cancel"><translation>Bids of your character on houses are cancelled.</translation></message>
<message id="characterworldtransfer_latency_warning"><translation>The target world may be far from you; your connection may be slower there.</translation></message>
<message id="characterworldtransfer_locked_explanation"><translation>This world is locked for transfers at the moment; a transfer to it waits until it opens.</translation></message>
<message id="characterworldtransfer_market_cancel"><translation>Offers of your character in the market are cancelled.</translation></message>
<message id="characterworldtransfer_missing_world_explanation"><translation>Worlds your character cannot move to are not listed.</translation></message>
<message id="characterworldtransfer_no_blackskull"><translation>Your character has no black skull.</translation></message>
<message id="characterworldtransfer_no_coin_offers"><translation>Your character has no coin offers in the market.</translation></message>
<message id="characterworldtransfer_no_redskull"><translation>Your character has no red skull.</translation></message>
<message id="characterworldtransfer_not_guild_leader"><translation>Your character does not lead a guild.</translation></message>
<message id="characterworldtransfer_not_house_owner"><translation>Your character owns no house.</translation></message>
<message id="characterworldtransfer_redskull"><translation>Your character has a red skull.</translation></message>
<message id="characterworldtransfer_restriction_explanation"><translation>A character can change its world only when none of these restrictions applies:</translation></message>
<message id="characterworldtransfer_select_world"><translation>Target world:</translation></message>
<message id="characterworldtransfer_targetworld"><translation>Target world: %1</translation></message>
<message id="characterworldtransfer_transfer_not_possible"><translation>Your character cannot be transferred at the moment.</translation></message>
<message id="characterworldtransfer_transfer_possible"><translation>Your character can be transferred.</translation></message>
<message id="characterworldtransfer_world_locked"><translation>locked</translation></message>
<message id="characterworldtransfer_world_name"><translation>%1 (%2)</translation></message>
<message id="characterworldtransfer_world_name_detail"><translation>%1 (%2, %3)</translation></message>
<message id="characterworldtransfer_world_premium"><translation>premium only</translation></message>
<message id="characterworldtransfer_world_premium_and_locked"><translation>premium only, locked</translation></message>
<message id="maincharacterchange_caption"><translation>Change Main Character</translation></message>
<message id="maincharacterchange_column_character"><translation>Character</translation></message>
<message id="maincharacterchange_column_world"><translation>World</translation></message>
<message id="maincharacterchange_message_nocharacteravailable"><translation>No other character of your account can become the main character.</translation></message>
<message id="transaction_details_balance_column"><translation>Balance</translation></message>
<message id="transaction_details_character"><translation>Character:</translation></message>
<message id="transaction_details_coins_purchased"><translation>Coins purchased:</translation></message>
<message id="transaction_details_coins_remaining_market"><translation>Coins still in the market:</translation></message>
<message id="transaction_details_coins_sold"><translation>Coins sold:</translation></message>
<message id="transaction_details_date"><translation>Date:</translation></message>
<message id="transaction_details_description"><translation>Description:</translation></message>
<message id="transaction_details_description_column"><translation>Description</translation></message>
<message id="transaction_details_dialog_caption"><translation>Transaction Details</translation></message>
<message id="transaction_details_gold_balance_negative"><translation>Gold paid:</translation></message>
<message id="transaction_details_gold_balance_positive"><translation>Gold received:</translation></message>
<message id="transaction_details_history_headline"><translation>History of the offer</translation></message>
<message id="transaction_details_piece_price"><translation>Price per coin:</translation></message>
<message id="transaction_details_received_gold"><translation>Gold received:</translation></message>
<message id="transaction_details_sold_coins"><translation>Coins sold so far:</translation></message>
<message id="transaction_details_total_offer"><translation>Coins offered:</translation></message>
<message id="charactertrade_add_highlight"><translation>Add highlight %1</translation></message>
<message id="charactertrade_auction_end_time_text"><translation>Auction end:</translation></message>
<message id="charactertrade_auction_start_bid_text"><translation>Minimum bid:</translation></message>
<message id="charactertrade_change_auction_end_time"><translation>Choose when the auction ends, between %1 and %2.</translation></message>
<message id="charactertrade_character_overview_caption"><translation>%1, level %2, %3, %4</translation></message>
<message id="charactertrade_conditions_hint_text"><translation>Your character can be auctioned only when it meets every condition above.</translation></message>
<message id="charactertrade_confirm_button_text"><translation>Start Auction</translation></message>
<message id="charactertrade_confirmation_auction_end"><translation>The auction ends at %1.</translation></message>
<message id="charactertrade_confirmation_auction_fee"><translation>The auction fee is %1 transferable coins.</translation></message>
<message id="charactertrade_confirmation_hint_text"><translation>Check the configuration; the auction starts when you confirm it.</translation></message>
<message id="charactertrade_confirmation_insecure_coins"><translation>Coins used for the fee can no longer be transferred.</translation></message>
<message id="charactertrade_confirmation_minimum_bid"><translation>%1 is offered for at least %2 coins.</translation></message>
<message id="charactertrade_confirmation_no_refund"><translation>The fee is not refunded if the character is not sold.</translation></message>
<message id="charactertrade_confirmation_privacy_warning"><translation>The character's details become visible to everyone.</translation></message>
<message id="charactertrade_dialog_caption"><translation>Auction Character (Step %1 of 3)</translation></message>
<message id="charactertrade_end_time"><translation>Time:</translation></message>
<message id="charactertrade_hint_text"><translation>Choose the minimum bid, the end of the auction, and up to four items and five highlights to show.</translation></message>
<message id="charactertrade_store_items_category"><translation>Store Items</translation></message>
<message id="charactertrade_store_items_template"><translation>%1x %2</translation></message>
<message id="charactertrade_tooltip_minimum_bid"><translation>The bid must be at least %1 coins.</translation></message>
<message id="npc_trade_allow_large_trades_without_warning"><translation>Do you really want to %1 %2 objects?</translation></message>
<message id="npc_trade_allow_large_trades_without_warning_context_menue"><translation>Trade large amounts without warning</translation></message>
<message id="npc_trade_amount"><translation>Amount:</translation></message>
<message id="npc_trade_buy_backpacks"><translation>Buy in backpacks</translation></message>
<message id="npc_trade_caption"><translation>NPC Trade</translation></message>
<message id="npc_trade_currency"><translation>Currency:</translation></message>
<message id="npc_trade_currency_gold"><translation>Gold:</translation></message>
<message id="npc_trade_currency_stock"><translation>Stock:</translation></message>
<message id="npc_trade_ignore_capacity"><translation>Ignore capacity</translation></message>
<message id="npc_trade_item_price"><translation>%1 gold</translation></message>
<message id="npc_trade_item_price_and_weight"><translation>%1 gold, %2 oz</translation></message>
<message id="npc_trade_price"><translation>Price:</translation></message>
<message id="npc_trade_sell"><translation>Sell</translation></message>
<message id="npc_trade_sell_equipped"><translation>Sell equipped objects</translation></message>
<message id="npc_trade_show_name_filter"><translation>Show the name filter</translation></message>
<message id="npc_trade_sort_amount"><translation>Sort by amount</translation></message>
<message id="npc_trade_sort_name"><translation>Sort by name</translation></message>
<message id="npc_trade_sort_price"><translation>Sort by price</translation></message>
<message id="npc_trade_sort_weight"><translation>Sort by weight</translation></message>
</context>
</TS>
