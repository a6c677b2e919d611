#pragma once

// The widget kit, from which every screen is built:
//
//     const auto dialog = Panels::Dialog(root, {.title = "New toy!", .size = {920, 1100}});
//     Panels::Burst(dialog.body, Place::Center({0, 130}, {700, 700}));
//     Labels::Icon(dialog.body, Place::Center({0, 130}, {460, 460}), "toys/duck");
//     const auto take = Buttons::Video(dialog.body, "Accept", Place::Bottom({0, 240}, Buttons::kDialogSize), "Get it");
//     Buttons::Decline(dialog.body, "Decline", Place::Bottom({0, 90}, Buttons::kDeclineSize), "No thanks");

#include "scenes/kit/Buttons.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Panels.h"
