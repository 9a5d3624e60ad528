/*
 * Drives the main window's card table with the clock pinned to 0, so every shuffle gives the order
 * of seed 0. The fixture clicks table positions, and pickUntilReading counts clicks until the
 * reading window opens as a modal, checked through onNextModal. expectClearTable compares every
 * position, pixel for pixel, with the hidden unselected-back picture. The tests cover the layout,
 * refusing a card picked twice, double clicks, input that must not pick, the fifth pick opening
 * the reading, clearing the table however the reading ends, pick order and the release of each
 * reading window.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include <QTest>
#include <QWindow>

#include "Cartas.h"
#include "Controls.h"
#include "Design.h"
#include "Fmainform.h"
#include "Modal.h"

namespace miravane {
namespace {

// Compared exactly with the text of the box that refuses a repeated pick.
const QString kAlreadySelected = "The card is already selected, please, choose another one";

class CardTable : public ::testing::Test {
protected:
    void SetUp() override {
        // realClock is a member initialised when the fixture is built, before SetUp runs, so it
        // holds the real clock and TearDown can restore it.
        vcartas::reloj = [] { return std::time_t{0}; };  // the order of seed 0
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    void TearDown() override { vcartas::reloj = realClock; }

    PictureBox* card(int position) const { return testing::cardAt(form, position); }
    void click(int position) { QTest::mouseClick(card(position), Qt::LeftButton); }

    // A double-click as the window system delivers it: press, release, press, release in quick succession.
    void doubleClick(int position) {
        QWindow* window = form.windowHandle();
        // The events go to the window handle, whose coordinates are the form's, so the card's
        // centre is mapped into form coordinates.
        const QPoint at = card(position)->mapTo(&form, card(position)->rect().center());
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
        // The last release of the press, release, press, release sequence, sent separately after
        // mouseDClick.
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    }

    bool showsSelectedBack(int position) const { return testing::showsSelectedBack(form, position); }
    int picked() const { return testing::cardsShowingSelectedBack(form); }

    // Picks the given positions, which must open the reading at the last of them and not before;
    // the reading is handed to `inReading`, and closed if it is still open.
    template <std::size_t N>
    void pickUntilReading(std::array<int, N> positions, std::function<void(TLecturaForm*)> inReading) {
        // The modal handler runs inside the click that opened the reading, so openedAt records
        // that click's number; for {0, 11, 21, 10, 4}, opening on the fifth click gives openedAt
        // 5, which equals N.
        std::size_t clicks = 0, openedAt = 0;
        auto opened = testing::onNextModal([&](QWidget* modal) {
            openedAt = clicks;
            auto* reading = qobject_cast<TLecturaForm*>(modal);
            if (reading) inReading(reading);
            // Closes the reading if inReading left it open, so the blocking click can return.
            if (modal->isVisible()) modal->close();
            EXPECT_NE(reading, nullptr) << "a box opened instead of the reading";
        });
        for (int position : positions) {
            ++clicks;
            click(position);
            // Stops at the first opening, so the remaining positions are not clicked onto the
            // freshly cleared table.
            if (*opened) break;
        }
        EXPECT_TRUE(*opened) << "the reading did not open";
        EXPECT_EQ(openedAt, N) << "the reading opened at pick " << openedAt << ", not at the last of " << N;
    }

    void expectClearTable() {
        // The hidden ImagenNoSel control supplies the reference image of the unselected back.
        const QImage back = testing::control<PictureBox>(form, "ImagenNoSel")->picture().image();
        for (int p = 0; p < kNumCartas; ++p) {
            // Both images are converted to RGB32 so that only the pixels are compared, not the
            // image formats.
            EXPECT_EQ(card(p)->grab().toImage().convertToFormat(QImage::Format_RGB32),
                      back.convertToFormat(QImage::Format_RGB32))
                << "position " << p << " shows the unselected back, pixel for pixel";
        }
    }

    const vcartas::Reloj realClock = vcartas::reloj;
    TMainForm form;
};

TEST_F(CardTable, DesignOfTheTable) {
    using testing::control;
    EXPECT_EQ(control<QLabel>(form, "StaticText1")->text(), "\nSelect 5 cards to obtain your tarot reading");
    EXPECT_FALSE(control(form, "ImagenNoSel")->isVisible());
    EXPECT_FALSE(control(form, "ImagenSel")->isVisible());
    for (int p = 0; p < kNumCartas; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        // Positions run row by row, each left to right: the order a screen reader lists them in.
        if (p % 11) {
            EXPECT_TRUE(card(p)->y() == card(p - 1)->y() && card(p)->x() > card(p - 1)->x());
        } else if (p) {
            EXPECT_GT(card(p)->y(), card(p - 1)->y());
        }
        EXPECT_EQ(card(p)->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(card(p)->focusPolicy(), Qt::NoFocus);
    }
    expectClearTable();
}

// The card of the seed-0 order lying at a table position.
const carta& cardOfSeedZeroAt(int position) {
    // Shuffled once with seed 0, the same order the fixture's clock gives; orden maps a table
    // position to an index into naipes.
    static const vcartas seed0 = [] {
        vcartas deck;
        deck.barajar(0);
        return deck;
    }();
    return seed0.naipes[seed0.orden[position]];
}

TEST_F(CardTable, ASecondClickOnAPickedCardIsRefusedOnce) {
    click(7);
    auto seen = testing::closeNextMessageBox();
    // The box is armed on the line before, so this second click's refusal is closed automatically
    // and recorded in seen.
    click(7);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, kAlreadySelected);
    EXPECT_EQ(seen->caption, "Miravane");
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(picked(), 1);
    EXPECT_TRUE(showsSelectedBack(7));
    // A picked card keeps the geometry the design gives it.
    EXPECT_EQ(card(7)->geometry(), testing::designedGeometry("Fmainform.ui").value(card(7)->objectName()));

    // One pick was counted, the first: four more open the reading, with card 7's first.
    pickUntilReading(std::array{1, 2, 3, 4}, [](TLecturaForm* reading) {
        // The refused click counted nothing, so card 7's card is still in the first slot.
        EXPECT_EQ(testing::readingSlot(*reading, 0).title->text().toStdString(), cardOfSeedZeroAt(7).nombre);
    });
}

TEST_F(CardTable, ADoubleClickPicksAnUnpickedCardOnceAndRefusesAPickedOneOnce) {
    testing::ModalCounter modals;
    doubleClick(3);
    // Waiting lets any box the double-click would raise appear before the modals are counted.
    QTest::qWait(30);
    EXPECT_EQ(modals.count(), 0);
    EXPECT_EQ(picked(), 1);
    EXPECT_TRUE(showsSelectedBack(3));

    // On an already-picked card, a double-click raises exactly one refusal and leaves the pick
    // count at 1.
    doubleClick(3);
    QTest::qWait(30);
    EXPECT_EQ(modals.count(), 1);
    EXPECT_EQ(picked(), 1);
}

TEST_F(CardTable, OtherButtonsAndTheKeyboardNeverPick) {
    QTest::mouseClick(card(4), Qt::RightButton);
    QTest::mouseClick(card(4), Qt::MiddleButton);
    QTest::mousePress(card(5), Qt::LeftButton);
    // Releasing away from the card cancels the click, so position 5 is not picked.
    QTest::mouseRelease(card(5), Qt::LeftButton, Qt::NoModifier, QPoint(-10, -10));  // released off the card
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) QTest::keyClick(&form, key);
    EXPECT_EQ(picked(), 0);
}

TEST_F(CardTable, TheFifthPickOpensTheReadingAtOnceAndClosingItClearsTheTable) {
    // These positions cross row boundaries, and the reading must open on the fifth pick and no
    // earlier.
    pickUntilReading(std::array{0, 11, 21, 10, 4}, [this](TLecturaForm* reading) {
        EXPECT_TRUE(reading->isVisible());
        EXPECT_TRUE(reading->isModal());
        EXPECT_EQ(reading->parentWidget(), &form);
        EXPECT_EQ(picked(), 5);
        EXPECT_TRUE(showsSelectedBack(4)) << "the fifth card turned before the reading opened";
        // Return accepts the reading, and closing it must clear the table.
        QTest::keyClick(reading, Qt::Key_Return);
    });
    expectClearTable();

    // The next click is the first pick of a new reading.
    pickUntilReading(std::array{9, 0, 11, 21, 10}, [](TLecturaForm* reading) {
        EXPECT_EQ(testing::readingSlot(*reading, 0).title->text().toStdString(), cardOfSeedZeroAt(9).nombre);
    });
}

TEST_F(CardTable, TheTableIsClearedHoweverTheReadingEnds) {
    pickUntilReading(std::array{1, 2, 3, 4, 5}, [](TLecturaForm* reading) { reading->close(); });
    expectClearTable();

    // A reading that cannot be laid out at all: the shuffle fails before its window exists.
    vcartas::reloj = []() -> std::time_t { throw std::runtime_error("The clock cannot be read"); };
    // Four picks work as usual; the fifth starts the shuffle, which calls the throwing clock.
    for (int p : {1, 2, 3, 4}) click(p);
    const auto error = testing::closeNextMessageBox();
    click(5);
    EXPECT_TRUE(error->shown);
    // The box shows the exception's message with a full stop added.
    EXPECT_EQ(error->text, "The clock cannot be read.");
    expectClearTable();
}

TEST_F(CardTable, PicksInAnyOrderAreReadInTheOrderMade) {
    const std::array<int, 5> picks = {21, 0, 5, 12, 3};
    pickUntilReading(picks, [&](TLecturaForm* reading) {
        for (int k = 0; k < 5; ++k) {
            const carta& expected = cardOfSeedZeroAt(picks[k]);
            EXPECT_EQ(testing::readingSlot(*reading, k).title->text().toStdString(), expected.nombre);
            EXPECT_EQ(testing::readingSlot(*reading, k).meaning->text().toStdString(), expected.texto[k]);
        }
        // The card name is pinned as well as the lookup, so a change to the seed-0 order shows up
        // here.
        EXPECT_EQ(testing::readingSlot(*reading, 0).title->text(), "XIII - Death")
            << "position 21 holds card 12 after seed 0";
    });
}

TEST_F(CardTable, EachReadingWindowIsReleasedWhenItCloses) {
    for (int reading = 0; reading < 3; ++reading) {
        pickUntilReading(std::array{6, 7, 8, 9, 10}, [](TLecturaForm* r) { QTest::keyClick(r, Qt::Key_Space); });
        // The wait lets deferred deletion run; no TLecturaForm child left means each closed
        // reading was destroyed.
        QTest::qWait(10);
        EXPECT_TRUE(form.findChildren<TLecturaForm*>().isEmpty());
    }
}

}  // namespace
}  // namespace miravane
