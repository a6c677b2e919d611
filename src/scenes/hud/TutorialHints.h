#pragma once

class GameObject;

/// Every hint overlay, and the controller that plays them.
void BuildTutorialHints(GameObject& root);
