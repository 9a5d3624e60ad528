#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <QFile>
#include <QHash>
#include <QRect>
#include <QWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "StaticText.h"

// Where the window designs put their controls, read from the design files the windows are built
// from, so that the tests hold what the program shows against the design itself.
namespace miravane::testing {

// The rectangle of a <property name="geometry">, the reader on its start.
inline QRect readRect(QXmlStreamReader& xml) {
    std::map<QString, int> field;
    while (xml.readNext() != QXmlStreamReader::Invalid && !(xml.isEndElement() && xml.name() == u"property"))
        if (xml.isStartElement() && xml.name() != u"rect") field[xml.name().toString()] = xml.readElementText().toInt();
    return {field["x"], field["y"], field["width"], field["height"]};
}

// Each control's geometry in its parent, by name, as the design (a file in ui/, such as
// "Fmainform.ui") gives it; the window's own too.
inline QHash<QString, QRect> designedGeometry(const char* design) {
    QFile file(QStringLiteral(MIRAVANE_DESIGNS_DIR "/") + QLatin1String(design));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(std::string("cannot read the design ") + design);
    QXmlStreamReader xml(&file);
    QHash<QString, QRect> geometry;
    QStringList open;  // the widgets the reader is in, innermost last
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == u"widget") open.append(xml.attributes().value("name").toString());
        if (xml.isEndElement() && xml.name() == u"widget") open.removeLast();
        if (xml.isStartElement() && xml.name() == u"property" && xml.attributes().value("name") == u"geometry")
            geometry[open.last()] = readRect(xml);
    }
    if (xml.hasError()) throw std::runtime_error(std::string("the design ") + design + " is not well-formed");
    return geometry;
}

// Every control of the window stands where the design puts it, and the window has its size. An
// auto-sized text keeps its top, its height and the edge it is aligned to; its width is its text's.
inline void expectAsDesigned(const QWidget& window, const char* design) {
    const QHash<QString, QRect> designed = designedGeometry(design);
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QRect want = it.value();
        const QWidget* control = window.objectName() == it.key() ? &window : window.findChild<QWidget*>(it.key());
        ASSERT_NE(control, nullptr);
        const QRect got = control->geometry();
        const auto* text = qobject_cast<const StaticText*>(control);
        if (control == &window) {
            EXPECT_EQ(got.size(), want.size());
        } else if (text && text->autoSize()) {
            EXPECT_EQ(got.top(), want.top());
            EXPECT_EQ(got.height(), want.height());
            if (text->alignment().testFlag(Qt::AlignRight)) EXPECT_EQ(got.right(), want.right());
            else EXPECT_EQ(got.left(), want.left());
        } else {
            EXPECT_EQ(got, want);
        }
    }
}

}  // namespace miravane::testing
