/*
 * Tests the reading window TLecturaForm, built over a deck shuffled with a known seed and given
 * five table positions. showReading shows it non-modally for content checks, and closeModalReading
 * runs it modally to check its result. The tests cover which card and which text each slot shows,
 * the special answers of Death and the Hermit, and the design, fonts and icon. They also cover
 * scrolling, decoding faces only when drawn, centring over the owner and the keys that close it.
 * accessibleLines and drawnInItsAccessibleLines check that the text lines a screen reader is given
 * cover exactly the pixels each label draws.
 */
#include <gtest/gtest.h>

#include <map>

#include <QAccessible>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "BitBtn.h"
#include "Bitmap16.h"
#include "Cartas.h"
#include "Controls.h"
#include "Design.h"
#include "Modal.h"

namespace miravane {
namespace {

using testing::control;
using testing::readingSlot;

// Death's refusal, compared exactly with the meaning text of a slot.
const QString kRechazo =
    "I don't like to give this result, you know, this is a game, and you get a bad hand. Forget it.";

// The lines a screen reader is told a label's text lies in, in the label's coordinates: each
// line's characters, blanks aside, with a pixel to spare on every side for antialiasing.
std::vector<QRect> accessibleLines(QLabel* label) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
    std::vector<QRect> lines;
    if (!text) return lines;
    // characterRect gives screen coordinates, so each rectangle is moved back by the label's
    // global origin.
    const QPoint origin = label->mapToGlobal(QPoint(0, 0));
    for (int start = 0, end = 0; start < text->characterCount(); start = end) {
        // textAtOffset widens start and end to the whole line that holds start; the next pass
        // begins at that line's end.
        text->textAtOffset(start, QAccessible::LineBoundary, &start, &end);
        // Stops when a line would be empty or would not advance, which would otherwise loop for
        // ever.
        if (end <= start) break;
        QRect line;
        for (int i = start; i < end; ++i)
            if (!label->text().at(i).isSpace()) line |= text->characterRect(i).translated(-origin);
        // Lines made only of blanks give no box; the rest are grown by one pixel on each side.
        if (!line.isEmpty()) lines.push_back(line.adjusted(-1, -1, 1, 1));
    }
    return lines;
}

// Whether the lines a screen reader is told of are those the label draws: every pixel of its
// text (inside its frame) lies in one of them, and each holds some.
::testing::AssertionResult drawnInItsAccessibleLines(QLabel* label) {
    const std::vector<QRect> lines = accessibleLines(label);
    const QImage drawn = label->grab(label->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint inside = label->contentsRect().topLeft();
    std::map<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) ++counts[drawn.pixel(x, y)];
    // The background is taken to be the most frequent colour in the grab; every other pixel counts
    // as ink.
    const QRgb ground =
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first;
    // Counts the ink pixels that fall in each line, in the same order as lines.
    std::vector<int> inked(lines.size());
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == ground) continue;
            const QPoint at = inside + QPoint(x, y);
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const QRect& r) { return r.contains(at); });
            // Any ink pixel outside all the lines fails at once and reports where it is.
            if (line == lines.end())
                return ::testing::AssertionFailure() << "drawn outside every line at " << at.x() << "," << at.y();
            ++inked[static_cast<std::size_t>(line - lines.begin())];
        }
    }
    const auto empty = std::find(inked.begin(), inked.end(), 0);
    // A line that holds no ink at all also fails.
    if (empty != inked.end()) return ::testing::AssertionFailure() << "line " << empty - inked.begin() << " is not drawn";
    return ::testing::AssertionSuccess();
}

class Lectura : public ::testing::Test {
protected:
    // The owner's geometry is fixed so the centring test works from known sizes.
    Lectura() { owner.setGeometry(198, 179, 627, 409); }

    // A reading of the given table positions over the given deck order, shown (not modally).
    TLecturaForm& showReading(std::array<std::int32_t, 5> picks, std::uint32_t seed) {
        // barajar(seed) sets orden; elegidas holds the table positions, which orden turns into
        // cards.
        deck.barajar(seed);
        deck.elegidas = picks;
        // Replacing the unique_ptr deletes the previous reading, so a test can call showReading
        // again in a loop.
        reading = std::make_unique<TLecturaForm>(&owner);
        // The deck must be set before show; the last test shows what showing without one does.
        reading->baraja = &deck;
        reading->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(reading.get()));
        return *reading;
    }

    void expectSlot(int k, int card) {
        const testing::ReadingSlot slot = readingSlot(*reading, k);
        SCOPED_TRACE("slot " + std::to_string(k));
        // The slot's picture shares its data with the stored face for that card, so it is never
        // decoded separately.
        EXPECT_TRUE(slot.picture->picture().sharesDataWith(testing::storedFace(*reading, card).picture()));
        EXPECT_EQ(slot.title->text().toStdString(), deck.naipes[card].nombre);
        // A card's texto is indexed by slot: each of the five slots reads a different meaning of
        // the same card.
        EXPECT_EQ(slot.meaning->text().toStdString(), deck.naipes[card].texto[k]);
    }

    QWidget owner;
    vcartas deck;
    std::unique_ptr<TLecturaForm> reading;
};

TEST_F(Lectura, TheOrderOfSeedZeroWithTheFirstFivePositions) {
    showReading({0, 1, 2, 3, 4}, 0);
    // After seed 0, positions 0 to 4 hold cards 5, 15, 8, 7 and 18.
    const int cards[] = {5, 15, 8, 7, 18};
    const char* titles[] = {"VI - The Lovers", "XVI - The Tower", "IX - The Hermit", "VIII - Justice", "XIX - The Sun"};
    for (int k = 0; k < 5; ++k) {
        expectSlot(k, cards[k]);
        EXPECT_EQ(readingSlot(*reading, k).title->text(), titles[k]);
    }
    const char* headings[] = {" What you have to do:", " What plays against you:", " Who will judge:",
                              " The sentence will be:", " Summarizing:"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(readingSlot(*reading, k).heading->text(), headings[k]);
}

// Five picks over the order of seed 0 that put the given card in the given slot.
std::array<std::int32_t, 5> picksPutting(int card, int slot) {
    vcartas order;
    order.barajar(0);
    // The table position that holds card under seed 0.
    const auto position = static_cast<std::int32_t>(std::find(order.orden.begin(), order.orden.end(), card) -
                                                    order.orden.begin());
    std::array<std::int32_t, 5> picks{};
    std::int32_t next = 0;
    // The other slots take positions 0, 1, 2 and so on, skipping the card's own; for a card at
    // position 2 and slot 0 this gives {2, 0, 1, 3, 4}.
    for (int k = 0; k < 5; ++k) {
        if (next == position) ++next;
        picks[k] = k == slot ? position : next++;
    }
    return picks;
}

TEST_F(Lectura, DeathRefusesToAnswerWhoJudgesAndTheSentence) {
    for (int slot = 0; slot < 5; ++slot) {
        showReading(picksPutting(12, slot), 0);
        EXPECT_EQ(readingSlot(*reading, slot).title->text(), "XIII - Death");
        // The refusal appears exactly when Death falls in slot 2 or slot 3, and in no other slot.
        EXPECT_EQ(readingSlot(*reading, slot).meaning->text() == kRechazo, slot == 2 || slot == 3) << "slot " << slot;
    }
}

TEST_F(Lectura, TheHermitSpeaksSpanishOnlyForTheSentence) {
    for (int slot = 0; slot < 5; ++slot) {
        showReading(picksPutting(8, slot), 0);
        EXPECT_EQ(readingSlot(*reading, slot).title->text(), "IX - The Hermit");
        // Only slot 3's meaning begins with the Spanish word; in every other slot the Hermit's
        // text does not.
        const bool spanish = readingSlot(*reading, slot).meaning->text().startsWith(QString::fromUtf8("Deber\xC3\xA1s"));
        EXPECT_EQ(spanish, slot == 3) << "slot " << slot;
    }
}

TEST_F(Lectura, DesignOfTheWindow) {
    showReading({0, 1, 2, 3, 4}, 0);
    // Every control must stand where Cartas.ui puts it.
    testing::expectAsDesigned(*reading, "Cartas.ui");
    const auto* header = control<QLabel>(*reading, "StaticText16");
    const auto* again = control<BitBtn>(*reading, "BitBtn1");
    // An equal minimum and maximum size means the window cannot be resized.
    EXPECT_EQ(reading->minimumSize(), reading->maximumSize());
    EXPECT_EQ(reading->windowTitle(), QString::fromUtf8("Interpretaci\xC3\xB3n de las cartas"));
    EXPECT_EQ(header->text(), "\nHere it is your Tarot reading:");
    EXPECT_EQ(header->font().pixelSize(), 15);
    EXPECT_EQ(header->backgroundRole(), QPalette::Base);
    EXPECT_EQ(control<QFrame>(*reading, "ScrollBox1")->frameWidth(), 2);
    EXPECT_EQ(again->text(), "Again");
    EXPECT_FALSE(again->icon().isNull());
    const QIcon glyph = again->icon();
    // At device pixel ratio 2 the 16 by 16 pixmap is 32 by 32 real pixels.
    const QImage fine = glyph.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(fine.size(), QSize(32, 32)) << "the glyph at 200 %";
    // Upscaling the 1x pixmap must not reproduce the 2x one, so the glyph has its own drawing at
    // that scale.
    EXPECT_NE(fine, glyph.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32).scaled(32, 32))
        << "drawn at twice the size, not with its pixels doubled";
    // At 96 dpi the glyphs are the bitmap's own pixels: the normal one on the left, the disabled on the right.
    const QImage strip = withBottomLeftTransparent(loadBitmap16(":/glyph-again.bmp")).convertToFormat(QImage::Format_ARGB32);
    // The bitmap is a strip of 16-pixel glyphs: Normal at x 0 and Disabled at x 16.
    for (const auto& [mode, left] : {std::pair{QIcon::Normal, 0}, std::pair{QIcon::Disabled, 16}})
        EXPECT_EQ(glyph.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32),
                  strip.copy(left, 0, 16, 16))
            << "glyph " << left / 16;

    for (int k = 0; k < 5; ++k) {
        const testing::ReadingSlot slot = readingSlot(*reading, k);
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_EQ(slot.heading->backgroundRole(), QPalette::ToolTipBase);
        EXPECT_EQ(slot.meaning->backgroundRole(), QPalette::Light);
        EXPECT_EQ(slot.title->backgroundRole(), QPalette::Midlight);
        EXPECT_EQ(slot.heading->font().pixelSize(), 19);
        EXPECT_EQ(slot.meaning->font().pixelSize(), 15);
        EXPECT_EQ(slot.title->font().pixelSize(), 8);
        EXPECT_TRUE(slot.title->font().bold());
        EXPECT_TRUE(slot.meaning->wordWrap());
    }
    // The store holds a face for every card, and none of them is shown itself.
    for (int card = 0; card < kNumCartas; ++card) EXPECT_FALSE(testing::storedFace(*reading, card).isVisible());
    // A screen reader reads each text by the lines the window draws it in.
    for (QLabel* label : reading->findChildren<QLabel*>())
        EXPECT_TRUE(drawnInItsAccessibleLines(label)) << label->objectName().toStdString();
}

TEST_F(Lectura, ScrollsOverTheWholeReadingAndOpensOnTheFirstSlot) {
    showReading({0, 1, 2, 3, 4}, 0);
    auto* box = control<QScrollArea>(*reading, "ScrollBox1");
    const int viewport = box->viewport()->height();
    // The scroll range is the content height minus the viewport, so the whole reading can be
    // reached.
    EXPECT_EQ(box->verticalScrollBar()->maximum(), box->widget()->height() - viewport);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "no horizontal scrolling";

    // At scroll value 0, content coordinates equal viewport coordinates, so child geometries can
    // be tested against this rectangle directly.
    const QRect visible(0, 0, box->viewport()->width(), viewport);
    auto shown = [&](const QWidget* w) { return visible.contains(w->geometry()); };
    const testing::ReadingSlot first = readingSlot(*reading, 0), second = readingSlot(*reading, 1);
    EXPECT_TRUE(shown(first.picture) && shown(first.title) && shown(first.heading) && shown(first.meaning));
    EXPECT_TRUE(shown(second.heading));
    // Slot 1's picture and meaning are cut by the bottom edge, while its title lies wholly below
    // it.
    EXPECT_TRUE(visible.intersects(second.picture->geometry()) && !shown(second.picture)) << "cut at the bottom";
    EXPECT_TRUE(visible.intersects(second.meaning->geometry()) && !shown(second.meaning));
    EXPECT_FALSE(visible.intersects(second.title->geometry())) << "wholly below";
    for (int k = 2; k < 5; ++k) EXPECT_FALSE(visible.intersects(readingSlot(*reading, k).heading->geometry()));

    QTest::mouseMove(box->viewport());
    // An angle delta of -120 is one wheel notch down.
    QWheelEvent wheel(QPointF(100, 100), box->viewport()->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box->viewport(), &wheel);
    EXPECT_GT(box->verticalScrollBar()->value(), 0) << "the mouse wheel scrolls the reading";
}

TEST_F(Lectura, FacesAreDecodedOnlyWhenTheirSlotIsDrawn) {
    showReading({0, 1, 2, 3, 4}, 0);
    // Gives the window time to paint, since painting is what triggers decoding.
    QTest::qWait(20);
    auto decodedFaces = [this] {
        int decoded = 0;
        for (int card = 0; card < kNumCartas; ++card) decoded += testing::storedFace(*reading, card).picture().isDecoded();
        return decoded;
    };
    EXPECT_TRUE(readingSlot(*reading, 0).picture->picture().isDecoded());
    EXPECT_FALSE(readingSlot(*reading, 4).picture->picture().isDecoded()) << "below the visible part";

    QScrollBar* scroll = control<QScrollArea>(*reading, "ScrollBox1")->verticalScrollBar();
    // Steps through the range by 100 up to the maximum, waiting each time so every slot gets
    // painted.
    for (int value = 0; value <= scroll->maximum(); value += 100) {  // the user scrolls down the reading
        scroll->setValue(value);
        QTest::qWait(5);
    }
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(readingSlot(*reading, k).picture->picture().isDecoded()) << "slot " << k;
    // Exactly five decoded faces: only the shown slots' faces were decoded, none of the others in
    // the store.
    EXPECT_EQ(decodedFaces(), 5) << "the other faces in the store are never decoded";
}

TEST_F(Lectura, CentredOverItsOwnerAtFirstShowing) {
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    showReading({0, 1, 2, 3, 4}, 0);
    // Centred with integer division: an owner frame 627 wide and a reading frame 500 wide would
    // put the reading 63 pixels in from the owner's left.
    EXPECT_EQ(reading->frameGeometry().topLeft(),
              QPoint(owner.frameGeometry().left() + (owner.frameGeometry().width() - reading->frameGeometry().width()) / 2,
                     owner.frameGeometry().top() + (owner.frameGeometry().height() - reading->frameGeometry().height()) / 2));
}

// Opens the reading modally, lets `act` close it, and returns the modal result.
int closeModalReading(vcartas& deck, QWidget& owner, const std::function<void(TLecturaForm*)>& act) {
    // The deck is shuffled and picked again on every call, so each modal run shows the same
    // reading.
    deck.barajar(0);
    deck.elegidas = {0, 1, 2, 3, 4};
    TLecturaForm reading(&owner);
    reading.baraja = &deck;
    // Runs once exec has opened the window: it waits for Again to take the focus, then lets act
    // close the window.
    testing::onNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, &reading);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control(reading, "BitBtn1"); }))
            << "Again has the focus";
        act(&reading);
    });
    // exec blocks until act closes the window and returns the modal result.
    return reading.exec();
}

TEST_F(Lectura, EnterAndSpaceCloseWithOkTheCloseBoxWithCancelEscDoesNothing) {
    EXPECT_EQ(closeModalReading(deck, owner, [](TLecturaForm* r) { QTest::keyClick(r, Qt::Key_Return); }),
              QDialog::Accepted);
    EXPECT_EQ(closeModalReading(deck, owner,
                                [](TLecturaForm*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); }),
              QDialog::Accepted);
    // Closing through the window's close box gives Rejected.
    EXPECT_EQ(closeModalReading(deck, owner, [](TLecturaForm* r) { r->close(); }), QDialog::Rejected);
    EXPECT_EQ(closeModalReading(deck, owner,
                                [](TLecturaForm* r) {
                                    // Esc is ignored, so the window is closed by clicking Again,
                                    // which accepts.
                                    QTest::keyClick(r, Qt::Key_Escape);
                                    QTest::qWait(20);
                                    EXPECT_TRUE(r->isVisible()) << "Esc leaves it open";
                                    QTest::mouseClick(control(*r, "BitBtn1"), Qt::LeftButton);
                                }),
              QDialog::Accepted);
}

TEST_F(Lectura, ShownWithoutADeckItReportsAFailureInsteadOfReading) {
    // No baraja is set, so showing the window raises a Critical box in place of a reading, and the
    // slot titles stay empty.
    TLecturaForm lonely(&owner);
    auto seen = testing::closeNextMessageBox();
    lonely.show();
    QTest::qWait(50);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_TRUE(readingSlot(lonely, 0).title->text().isEmpty());
}

}  // namespace
}  // namespace miravane
