#pragma once

#include <QObject>
#include <QPalette>

namespace miravane {

// The system colours a window design names (Designer writes them as, say,
// miravane::SystemColor::clInfoBk). Each is realised by a role of the running platform's
// palette, so that it is looked up when drawn and follows the desktop's theme.
namespace SystemColor {
Q_NAMESPACE
enum Name { clBtnFace, clInfoBk, clBtnHighlight, clInactiveCaptionText, clCaptionText, clWindowText };
Q_ENUM_NS(Name)
}  // namespace SystemColor

QPalette::ColorRole paletteRole(SystemColor::Name color);

// The role a text is drawn in on a background role: the one the palette pairs with it (window
// text on the window, tooltip text on the tooltip base, text on the base, button text on the
// button and its light shades) where that reads well in an active and in an inactive window.
// Some themes pair a background with a text colour close to it (qt6ct's "sand" gives black
// tooltip text on a near-black tooltip base); there the role that reads best on it is used,
// whichever of the palette's text colours and of the colours it puts behind text that is.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background, const QPalette& palette);

// The contrast a text needs to read well: the web accessibility guidelines' level for body text.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours as the web accessibility guidelines define it: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace miravane
