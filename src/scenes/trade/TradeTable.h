#pragma once

class GameObject;
class TradingController;

/// Makes an object the turning table: both its models, both sets of buttons, the area that catches dragged toys and
/// the pens that tidy them. Each model has a child named "Top" for skins to dress.
void BuildTradeTable(GameObject& table, TradingController& referee);

/// Makes an object a table that is only looked at, with its top at the origin.
void BuildVisualTable(GameObject& table);
