#pragma once

#include <string>

#include "engine/core/Color.h"

/// Wraps text in rich-text tags.
struct RichTextExtensions {
    static std::string MakeBold(const std::string& text) { return "<b>" + text + "</b>"; }
    static std::string MakeItalic(const std::string& text) { return "<i>" + text + "</i>"; }
    static std::string Size(const std::string& text, int size);
    /// Takes three or six hexadecimal digits or a colour's name; with anything else the text stays as it is.
    static std::string Color(const std::string& text, const std::string& color);
    static std::string Color(const std::string& text, ::Color color);
    /// "<color=>" and "red" give "<color=red>".
    static std::string AddValueToTag(std::string tag, const std::string& value);
};
