/*
 * Builds the settings popup and its row of switches, which can also be placed under another
 * parent. Each setting has two separate buttons, one for on and one for off.
 */
#include "scenes/screens/SettingsScreen.h"

#include "scenes/kit/Kit.h"

SettingsPopup::Setup BuildSettingsSwitches(UiParent parent, const Anchoring& place) {
    // Two buttons and the gap of 70 take 670 of the popup's 800; all four would take 1410.
    GameObject& row = Panels::Row(parent, place, 70);
    const auto add = [&](const std::string& name, std::string_view icon, bool on) {
        const Skin& skin = on ? Skins::kGreen : Skins::kGrey;
        const ButtonParts parts = Buttons::Blank(row, name + (on ? "On" : "Off"), Place::Sized({300, 300}));
        Shape& plate = Panels::Plate(parts.face, Place::Top({0, -110}, {230, 220}), skin.ButtonStyle(170));
        Labels::Icon(plate, Place::Center({0, 30}, {130, 130}), icon);
        Labels::Outlined(plate, Place::Bottom({0, 56}, {200, 56}), on ? "ON" : "OFF", TextSize::kLabel, skin);
        Labels::Plain(parts.face, Place::Bottom({0, 30}, {300, 60}), name, TextSize::kBody);
        return parts.button;
    };
    // The setup is filled by position, so this order must match its fields. It is also the order
    // in the row.
    return {add("Vibration", "vibration", true), add("Vibration", "vibration", false), add("Sound", "sound", true),
            add("Sound", "sound", false)};
}

void BuildSettingsPopup(GameObject& screen) {
    const auto dialog = Panels::Dialog(screen, {.title = "Settings", .size = {880, 560}, .ribbon = Skins::kBlue});
    auto& popup = screen.Add<SettingsPopup>(BuildSettingsSwitches(dialog.body, Place::Center({0, -45}, {800, 300})));
    // Passed separately, since the setup holds only the switches.
    popup.SetCloseButton(dialog.close);
}
