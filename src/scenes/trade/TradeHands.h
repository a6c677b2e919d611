#pragma once

class GameObject;
class HandBehaviour;

// Each builds a rig with both looks. Every hand in it has a child named "Wrist", for an arm to reach for.

/// Rests on the table's far edge.
HandBehaviour& BuildOpponentHands(GameObject& character);
/// Waits under the tray.
HandBehaviour& BuildPlayerHands(GameObject& character);
