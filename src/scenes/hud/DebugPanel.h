#pragma once

class GameObject;

/// A small tab at the left edge that opens the list of debug options over everything else.
void BuildDebugPanel(GameObject& root);
