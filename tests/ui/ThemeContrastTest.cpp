#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include <QLabel>
#include <QTest>

#include "BitBtn.h"
#include "Cartas.h"
#include "Controls.h"
#include "Fmainform.h"
#include "MessageBoxes.h"
#include "Modal.h"
#include "SystemColors.h"

namespace miravane {
namespace {

// Every text of both windows and the message box must read at kReadableContrast or better in
// each of these palettes.

struct Theme {
    const char* name;
    QPalette palette;
};

// A palette from the colours of the roles a theme sets; the rest derived as Qt derives them.
QPalette paletteOf(std::initializer_list<std::pair<QPalette::ColorRole, const char*>> colours) {
    std::map<QPalette::ColorRole, QColor> given;
    for (const auto& [role, name] : colours) given[role] = QColor(QLatin1String(name));
    QPalette palette(given.at(QPalette::Button), given.at(QPalette::Window));
    for (const auto& [role, colour] : given) palette.setColor(role, colour);
    return palette;
}

// A qt6ct colour scheme as its file lists it: every role's colour in the order of the roles, for
// an active window and for an inactive one.
QPalette qt6ctScheme(const char* active, const char* inactive) {
    QPalette palette;
    for (const auto& [group, colours] : {std::pair{QPalette::All, active}, std::pair{QPalette::Inactive, inactive}}) {
        const QStringList names = QString::fromLatin1(colours).split(QLatin1String(", "));
        for (int role = 0; role < names.size(); ++role)
            palette.setColor(group, static_cast<QPalette::ColorRole>(role), QColor(names[role]));
    }
    return palette;
}

std::vector<Theme> themes() {
    using P = QPalette;
    return {
        // What the platform gives: on the offscreen platform (and bare X) Qt's light default.
        {"platform", QApplication::palette()},
        // Qt's GTK platform theme under Adwaita:dark, as Qt 6.4 reads it.
        {"Adwaita dark", paletteOf({{P::Window, "#323232"}, {P::WindowText, "#f0f0f0"}, {P::Base, "#242424"},
                                    {P::Text, "#f0f0f0"}, {P::Button, "#323232"}, {P::ButtonText, "#f0f0f0"},
                                    {P::Light, "#4b4b4b"}, {P::Midlight, "#2a2a2a"}, {P::Dark, "#212121"},
                                    {P::Mid, "#262626"}, {P::Shadow, "#191919"}, {P::ToolTipBase, "#ffffdc"},
                                    {P::ToolTipText, "#000000"}, {P::BrightText, "#4b4b4b"}})},
        // qt6ct's colour schemes as shipped: "darker", and three that pair a background with a
        // text colour close to it (tooltip text on the tooltip base in "sand" and "airy", button
        // text on the light shades in "waves").
        {"qt6ct darker",
         qt6ctScheme("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, "
                     "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff3f3f36, #ffffffff, #80ffffff",
                     "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, #ffffffff, "
                     "#ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff3f3f36, #ffffffff, #80ffffff")},
        {"qt6ct sand",
         qt6ctScheme("#ff000000, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff000000, #ff000000, #ff000000, "
                     "#ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, #ff0986d3, #ffa70b06, #ffffffdc, #ff000000, "
                     "#ff3f3f36, #ff000000, #80000000",
                     "#ff000000, #ffffffdc, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff000000, #ff000000, #ff000000, "
                     "#ffffffdc, #ffffffdc, #ffe7e4e0, #ff5f5b5d, #fff9f9f9, #ff0986d3, #ffa70b06, #ffffffdc, #ff000000, "
                     "#ff3f3f36, #ff000000, #80000000")},
        {"qt6ct airy",
         qt6ctScheme("#ff000000, #ffdcdcdc, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff000000, #ff0a0a0a, #ff0a0a0a, "
                     "#ffc8c8c8, #ffffffff, #ffe7e4e0, #ff0986d3, #ff0a0a0a, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff646464, #ff050505, #80000000",
                     "#ff323232, #ffb4b4b4, #ffdcdcdc, #ff5e5c5b, #ff646464, #ffe1e1e1, #ff323232, #ff323232, #ff323232, "
                     "#ff969696, #ffc8c8c8, #ffe7e4e0, #ff0986d3, #ff323232, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff646464, #ff323232, #80000000")},
        {"qt6ct waves",
         qt6ctScheme("#ffb0b0b0, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffb0b0b0, #ffb0b0b0, #ffb0b0b0, "
                     "#ff010b2c, #ff010b2c, #ffb0b0b0, #ff302f2e, #ffb0b0b0, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff0a0a0a, #ffffffff, #80b0b0b0",
                     "#ffb0b0b0, #ff010b2c, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffb0b0b0, #ffb0b0b0, #ffb0b0b0, "
                     "#ff010b2c, #ff010b2c, #ffb0b0b0, #ff302f2e, #ffb0b0b0, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                     "#ff0a0a0a, #ffffffff, #80b0b0b0")},
        // A dark window and light views, as some themes pair them: text on the base is no
        // longer the window's text colour.
        {"dark window, light view", paletteOf({{P::Window, "#2d2d2d"}, {P::WindowText, "#eeeeee"}, {P::Base, "#ffffff"},
                                               {P::Text, "#1e1e1e"}, {P::Button, "#3a3a3a"}, {P::ButtonText, "#eeeeee"},
                                               {P::ToolTipBase, "#ffffdc"}, {P::ToolTipText, "#000000"}})},
        // KDE's Breeze Dark colour scheme; its shades derived from the button colour.
        {"Breeze dark", paletteOf({{P::Window, "#202326"}, {P::WindowText, "#fcfcfc"}, {P::Base, "#141618"},
                                   {P::Text, "#fcfcfc"}, {P::Button, "#292c30"}, {P::ButtonText, "#fcfcfc"},
                                   {P::ToolTipBase, "#292c30"}, {P::ToolTipText, "#fcfcfc"}})},
    };
}

// The contrast of a text as drawn: the commonest colour inside the widget's frame is its
// background, and the pixel that stands out most from it is the core of a letter.
double drawnContrast(QWidget* widget) {
    const int inset = 1 + (qobject_cast<QFrame*>(widget) ? qobject_cast<QFrame*>(widget)->frameWidth() : 0);
    const QImage drawn = widget->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(widget->rect().adjusted(inset, inset, -inset, -inset));
    std::map<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) ++counts[drawn.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) std::tie(background, most) = std::tie(colour, count);
    double best = 1;
    for (const auto& [colour, count] : counts) best = std::max(best, contrastRatio(QColor(colour), QColor(background)));
    return best;
}

class ThemeContrast : public ::testing::Test {
protected:
    ThemeContrast() : original_(QApplication::palette()) {
        deck_.barajar(0);
        deck_.elegidas = {0, 1, 2, 3, 4};
    }
    ~ThemeContrast() override { QApplication::setPalette(original_); }

    // Every text the user reads, with its name, in the theme's palette: applied before the
    // windows open, or while both are open, as when the user switches themes.
    std::vector<std::pair<QString, double>> measure(const QPalette& theme, bool whileOpen) {
        if (!whileOpen) QApplication::setPalette(theme);
        std::vector<std::pair<QString, double>> measured;
        TMainForm form;
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        TLecturaForm reading(&form);
        reading.baraja = &deck_;
        reading.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&reading));
        if (whileOpen) {
            QApplication::setPalette(theme);
            QCoreApplication::processEvents();  // the windows hear of it through posted events
        }

        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->window() == &form) measured.emplace_back(label->objectName(), drawnContrast(label));
        for (QLabel* label : reading.findChildren<QLabel*>())
            measured.emplace_back("reading " + label->objectName(), drawnContrast(label));
        // The button's caption is drawn by the style, over its own gradient, in the button text colour.
        const QPalette& button = testing::control<BitBtn>(reading, "BitBtn1")->palette();
        measured.emplace_back("reading BitBtn1", contrastRatio(button.color(QPalette::ButtonText), button.color(QPalette::Button)));

        testing::onNextModal([&](QWidget* box) {
            if (auto* text = box->findChild<QLabel*>("qt_msgbox_label"))
                measured.emplace_back("message box", drawnContrast(text));
            box->close();
        });
        showMessage(QStringLiteral("The card is already selected, please, choose another one"));
        return measured;
    }

    QPalette original_;
    vcartas deck_;
};

TEST_F(ThemeContrast, EveryTextReadsWellInLightAndDarkThemes) {
    const bool printTable = qEnvironmentVariableIsSet("MIRAVANE_CONTRAST_TABLE");
    for (bool whileOpen : {false, true}) {
        for (const Theme& theme : themes()) {
            SCOPED_TRACE(std::string(theme.name) + (whileOpen ? ", switched to with the windows open" : ""));
            QApplication::setPalette(original_);
            const auto measured = measure(theme.palette, whileOpen);
            EXPECT_GE(measured.size(), 3u + 16u + 2u) << "both windows and the message box were measured";
            for (const auto& [text, ratio] : measured) {
                EXPECT_GE(ratio, kReadableContrast) << text.toStdString();
                if (printTable) std::printf("%s\t%d\t%s\t%.2f\n", theme.name, whileOpen, qPrintable(text), ratio);
            }
        }
    }
}

}  // namespace
}  // namespace miravane
