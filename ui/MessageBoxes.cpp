#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "AppInfo.h"
#include "Placement.h"

namespace miravane {
namespace {

// Centred on the screen by its outer rectangle. The box knows its final size only in its own
// show event, so it is placed after that, still before it is mapped.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        placement_.onShow(this);
    }

private:
    FirstShowPlacement placement_{[this](QSize outer) {
        const QScreen* on = screen();
        return on ? centredOverOwner(on->geometry(), outer) : frameGeometry().topLeft();
    }};
};

void showBox(QMessageBox::Icon icon, const QString& text, QWidget* owner) {
    // Modal to the whole program, as exec() makes it; owned, so that no click on the owner
    // puts the box behind it.
    CentredMessageBox box(icon, QString::fromUtf8(kApplicationTitle), text, QMessageBox::Ok,
                          owner ? owner : QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    keepAboveWhatItBlocks(&box);
    box.exec();
}

}  // namespace

void showMessage(const QString& text, QWidget* owner) { showBox(QMessageBox::NoIcon, text, owner); }

void showErrorMessage(const QString& text) { showBox(QMessageBox::Critical, withFullStop(text), nullptr); }

QString withFullStop(const QString& text) {
    if (text.isEmpty() || text.back() <= QLatin1Char('.')) return text;
    return text + QLatin1Char('.');
}

}  // namespace miravane
