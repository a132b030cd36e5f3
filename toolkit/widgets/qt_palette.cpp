#include "toolkit/widgets/qt_palette.hpp"

#include "toolkit/paint/qt_colour.hpp"

namespace kit {

QPalette qt_palette(const Roles& roles) {
    QPalette palette;
    const auto set = [&](QPalette::ColorRole role, Colour colour) {
        palette.setColor(QPalette::All, role, to_qcolor(colour));
    };
    const Role& base = roles.background_base;
    set(QPalette::Window, base.colour);
    set(QPalette::WindowText, base.text);
    set(QPalette::Base, base.colour);
    set(QPalette::Text, base.text);
    set(QPalette::AlternateBase, roles.background_weak.colour);
    set(QPalette::Button, roles.secondary_base.colour);
    set(QPalette::ButtonText, roles.secondary_base.text);
    set(QPalette::BrightText, roles.primary_strong.text);
    set(QPalette::ToolTipBase, roles.background_weak.colour);
    set(QPalette::ToolTipText, roles.background_weak.text);
    set(QPalette::PlaceholderText, roles.background_strong.colour);
    set(QPalette::Link, roles.primary_strong.colour);
    set(QPalette::LinkVisited, roles.primary_strong.colour);
    // The selection's, as a selectable text shows it.
    set(QPalette::Highlight, text_selection(roles).colour);
    set(QPalette::HighlightedText, text_selection(roles).text);
    // The shades a style draws edges and frames with, light to dark.
    set(QPalette::Light, base.colour);
    set(QPalette::Midlight, roles.background_weak.colour);
    set(QPalette::Mid, roles.background_strong.colour);
    set(QPalette::Dark, roles.background_strong.colour);
    set(QPalette::Shadow, roles.background_strong.colour);
    // What can't be used now (a menu's Copy with nothing selected) fades.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, to_qcolor(roles.background_strong.colour));
    }
    return palette;
}

}  // namespace kit
