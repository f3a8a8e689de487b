<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Texts of the player trade widget. -->
<TS version="2.1" language="en_US">
<context>
<name></name>
<message id="player_trade_caption"><translation>Trade</translation></message>
<message id="player_trade_reject"><translation>Reject</translation></message>
<message id="player_trade_wait_for_offer"><translation>Waiting for an offer</translation></message>
<message id="player_trade_wait_for_partner"><translation>Waiting for the other player</translation></message>
</context>
</TS>
