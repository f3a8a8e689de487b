<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the store's balances outside the store dialog. -->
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
</context>
</TS>
