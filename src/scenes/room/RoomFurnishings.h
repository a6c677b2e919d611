#pragma once

class GameObject;

/// The walls, furniture and floor at all their levels: one Upgradable for each zone.
void BuildRoomFurnishings(GameObject& environment);
