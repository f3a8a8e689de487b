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
<message id="store_transaction_gift"><translation>Gift</translation></message>
<message id="store_transaction_refund"><translation>Refund</translation></message>
</context>
</TS>
