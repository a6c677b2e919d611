/*
 * Declares the builders that fill the game's main panels with widgets.
 */
#pragma once

class GameObject;

void BuildLoadingPanel(GameObject& screen);
void BuildMainMenuPanel(GameObject& screen);
void BuildInGamePanel(GameObject& screen);
void BuildGameOverPanel(GameObject& screen);
