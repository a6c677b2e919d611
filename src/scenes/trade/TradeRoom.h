#pragma once

class GameObject;

/// The room around the table, which has a child named "Floor" for skins to dress.
GameObject& BuildTradeRoom(GameObject& parent);
