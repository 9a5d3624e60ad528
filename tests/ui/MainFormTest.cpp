/*
 * Tests the main window against its design: a fixed, non-resizable frame and its title, where each
 * control stands, fonts, palette roles, how the banner art is cut and drawn, and what a click on
 * the banner does. Each test gets a fresh TMainForm from the fixture, shown and exposed before the
 * test body runs, and finds controls by object name through testing::control. A click's URL is
 * caught by registering a UrlRecorder as the desktop's handler for http, so no browser is started.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "Controls.h"
#include "Design.h"
#include "Fmainform.h"
#include "Modal.h"

namespace miravane {
namespace {

// Receives what the desktop would be asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    // Every URL handed to the desktop, in the order given; the banner test expects exactly one.
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by the slot name "open", so this must stay a slot under
    // that name.
    void open(const QUrl& url) { opened.append(url); }
};

class MainForm : public ::testing::Test {
protected:
    void SetUp() override {
        form.show();
        // Pixel grabs and clicks need a mapped window; asserting here stops the test at once if it
        // never appears.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Defaults to QFrame, so the panel checks need no template argument.
    template <typename Control = QFrame>
    Control* ui(const char* name) const {
        return testing::control<Control>(form, name);
    }
    PictureBox* banner() const { return ui<PictureBox>("Image1"); }
    QLabel* label(const char* name) const { return ui<QLabel>(name); }

    // A fixture member, so it is built afresh for each test and a palette set on a label in one
    // test does not reach the next.
    TMainForm form;
};

TEST_F(MainForm, FrameIsAFixedDialogOfTheDesignSize) {
    // Equal minimum and maximum sizes leave the frame with nothing to resize.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvelle V 1.0 \xC2\xA9 miravane.example"));
    EXPECT_EQ(QApplication::applicationName(), "Miravane");
}

TEST_F(MainForm, EveryControlStandsWhereDesigned) {
    testing::expectAsDesigned(form, "Fmainform.ui");
    EXPECT_EQ(ui("Panel1")->frameShadow(), QFrame::Raised);
    EXPECT_EQ(ui("PanelSelCartas")->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(ui("PanelTirada")->frameShadow(), QFrame::Raised);
    for (const QFrame* panel : {ui("Panel1"), ui("PanelSelCartas"), ui("PanelTirada")}) EXPECT_EQ(panel->frameWidth(), 1);

    EXPECT_EQ(banner()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(banner()->toolTip(), "Visita nuestra web");

    EXPECT_EQ(label("Label1")->text(), QString::fromUtf8("\xC2\xA9 miravane.example.  Visit our site."));
    EXPECT_EQ(label("Label2")->text(), "Freeware - share it with your friends");
    for (const QLabel* footer : {label("Label1"), label("Label2")}) {
        // Measured in the label's own font, so a wider font that clips the text fails here.
        EXPECT_GE(footer->width(), footer->fontMetrics().horizontalAdvance(footer->text())) << "the whole text shows";
        // contentsRect leaves out the one-pixel frame checked above.
        EXPECT_LE(footer->geometry().right(), ui("PanelTirada")->contentsRect().right()) << "inside the footer";
    }
}

TEST_F(MainForm, FontsAreTheInstalledSansAtTheDesignHeights) {
    // QFontInfo reports the family actually resolved, so a substituted font fails here.
    EXPECT_EQ(QFontInfo(form.font()).family(), "Liberation Sans");
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(label("Label1")->font().pixelSize(), 11);
    EXPECT_EQ(label("StaticText1")->font().pixelSize(), 13);
    EXPECT_EQ(QFontInfo(label("StaticText1")->font()).family(), "Liberation Sans");
    // families() is the requested list, showing the family is asked for by name rather than
    // matched.
    EXPECT_EQ(label("StaticText1")->font().families(), QStringList{"Liberation Sans"}) << "named outright";
}

TEST_F(MainForm, ColoursAreRolesOfThePlatformPalette) {
    EXPECT_EQ(form.backgroundRole(), QPalette::Window);
    EXPECT_TRUE(label("StaticText1")->autoFillBackground());
    EXPECT_EQ(label("StaticText1")->backgroundRole(), QPalette::ToolTipBase);
    EXPECT_EQ(label("StaticText1")->foregroundRole(), QPalette::ToolTipText) << "the text the palette pairs with it";

    // Looked up when drawn: a new palette shows at the next paint.
    QPalette palette = label("StaticText1")->palette();
    palette.setColor(QPalette::ToolTipBase, QColor(10, 200, 30));
    label("StaticText1")->setPalette(palette);
    // grab repaints, so the new colour shows at (5, 5) only if the background is filled from
    // ToolTipBase at paint time.
    EXPECT_EQ(label("StaticText1")->grab().toImage().pixelColor(5, 5), QColor(10, 200, 30));
}

TEST_F(MainForm, BannerIsCentredUnscaledAndCutOnBothSides) {
    const QImage art = banner()->picture().image();
    ASSERT_EQ(art.size(), QSize(750, 88));
    // The banner's left column shows column 62 of the 750-wide art, so 62 columns are cut on the
    // left.
    EXPECT_EQ(banner()->pictureOffset(), QPoint(-62, 0));

    const QImage drawn = ui("Panel1")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = banner()->pos();
    // Rows 0, 29, 58 and 87, each across the whole banner, must match the art shifted by 62 pixel
    // for pixel: unscaled.
    for (int y = 0; y < 88; y += 29)
        for (int x = 0; x < banner()->width(); ++x)
            ASSERT_EQ(drawn.pixel(origin.x() + x, origin.y() + y), art.pixel(x + 62, y)) << x << "," << y;
    const QColor panel = ui("Panel1")->palette().color(QPalette::Window);
    // The row just below the 88 art rows is panel colour, so the art is not stretched down.
    for (int x = 0; x < banner()->width(); x += 13) ASSERT_EQ(drawn.pixelColor(origin.x() + x, origin.y() + 88), panel);
}

TEST_F(MainForm, ClickingTheBannerAsksTheDesktopToOpenTheMakersPage) {
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("http", &recorder, "open");
    QTest::mouseClick(banner(), Qt::LeftButton);
    // Unset at once, so no later test's http URL reaches the recorder after it is gone.
    QDesktopServices::unsetUrlHandler("http");

    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].scheme(), "http");
    EXPECT_EQ(recorder.opened[0].path(), "/program.asp");
    EXPECT_TRUE(recorder.opened[0].host().endsWith(".example"));
}

TEST_F(MainForm, AFailedOpenShowsNothingAndChangesNothing) {
    // With no handler and no desktop, opening fails.
    testing::ModalCounter modals;
    QTest::mouseClick(banner(), Qt::LeftButton);
    // Gives anything the failed open posts to the event loop time to appear before counting.
    QTest::qWait(50);
    EXPECT_EQ(modals.count(), 0);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(testing::cardsShowingSelectedBack(form), 0);
}

}  // namespace
}  // namespace miravane

#include "MainFormTest.moc"
