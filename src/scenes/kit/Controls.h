#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Place.h"
#include "scenes/kit/Skin.h"

/// Tabs, bars, switches and fields.
struct Controls {
    static constexpr Vec2 kTabSize{246, 80};
    static constexpr Vec2 kSwitchSize{190, 96};

    /// Put a Button or a Toggle on `root`, and let it show one of the two plates.
    struct TabParts {
        Ref<GameObject> root;
        Ref<Shape> idle;
        Ref<Shape> selected;  ///< Golden and a little taller; covers `idle`, and starts inactive.
        Ref<Image> icon;
        Ref<Text> label;
    };

    struct BarParts {
        Ref<GameObject> root;
        Ref<Shape> fill;  ///< Driven by SetFillAmount; starts empty.
    };

    /// Open at the bottom, to stand on a tray or panel. The icon is optional.
    static TabParts Tab(UiParent parent, std::string name, const Anchoring& place, std::string text,
                        std::string_view icon = {});
    static BarParts ProgressBar(UiParent parent, const Anchoring& place, const Skin& skin = Skins::kGreen);
    /// A knob that slides right and turns its track green when it is on.
    static Toggle& Switch(UiParent parent, std::string name, const Anchoring& place, bool isOn);
    /// A thin track with a handle as high as the place.
    static Slider& SliderBar(UiParent parent, std::string name, const Anchoring& place, float handleWidth = 120);
    static TextInput& Field(UiParent parent, std::string name, const Anchoring& place, std::string placeholder,
                            int characterLimit);
};
