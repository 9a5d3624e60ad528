#include "SystemColors.h"

#include <algorithm>
#include <cmath>

#include <QColor>

namespace miravane {

// Qt has no roles for the title-bar text colours. The designs use them only as backgrounds
// behind window text (the reading's title labels and its header), so they map to roles made
// to sit behind text: Base is white on a light theme, as the classic caption text was, and
// Midlight is the light grey of the classic inactive caption text. The text on them is drawn in
// the colour the palette pairs with them (textRoleOn), so they read on dark themes too.
QPalette::ColorRole paletteRole(SystemColor::Name color) {
    switch (color) {
    case SystemColor::clBtnFace: return QPalette::Window;
    case SystemColor::clInfoBk: return QPalette::ToolTipBase;
    case SystemColor::clBtnHighlight: return QPalette::Light;
    case SystemColor::clInactiveCaptionText: return QPalette::Midlight;
    case SystemColor::clCaptionText: return QPalette::Base;
    case SystemColor::clWindowText: return QPalette::WindowText;
    }
    return QPalette::Window;
}

namespace {

double relativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

// The roles a text may be drawn in, those made for text first: the palette's text colours, and
// the colours it puts behind text, which a theme may make the only ones that read on another.
constexpr QPalette::ColorRole kTextCandidates[] = {
    QPalette::WindowText, QPalette::Text,  QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText,
    QPalette::HighlightedText, QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light,
    QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow, QPalette::ToolTipBase, QPalette::AlternateBase};

QPalette::ColorRole pairedTextRole(QPalette::ColorRole background) {
    switch (background) {
    case QPalette::ToolTipBase: return QPalette::ToolTipText;
    case QPalette::Base:
    case QPalette::AlternateBase: return QPalette::Text;
    case QPalette::Button:
    case QPalette::Light:
    case QPalette::Midlight: return QPalette::ButtonText;
    default: return QPalette::WindowText;
    }
}

// How well a text in one role reads on another: the worse of an active window and an inactive
// one (the main window is inactive while the reading is open), whose colours a theme may set apart.
double readability(QPalette::ColorRole text, QPalette::ColorRole background, const QPalette& palette) {
    double worst = 21;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        worst = std::min(worst, contrastRatio(palette.color(group, text), palette.color(group, background)));
    return worst;
}

}  // namespace

QPalette::ColorRole textRoleOn(QPalette::ColorRole background, const QPalette& palette) {
    const QPalette::ColorRole paired = pairedTextRole(background);
    if (readability(paired, background, palette) >= kReadableContrast) return paired;
    return *std::max_element(std::begin(kTextCandidates), std::end(kTextCandidates),
                             [&](QPalette::ColorRole a, QPalette::ColorRole b) {
                                 return readability(a, background, palette) < readability(b, background, palette);
                             });
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace miravane
