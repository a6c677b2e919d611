#pragma once

class GameObject;

/// Two trays of mixed-up toys, and an elephant whose trunk is a vacuum cleaner.
void BuildSortLevel(GameObject& root);
