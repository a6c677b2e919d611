#pragma once

class GameObject;

/// All that lives in the room: the two spectators on the sofa, the pets, and the phone box that opens by itself.
void BuildRoomDwellers(GameObject& environment);
