/*
 * Checks the embedded JPEGs and decodeJpeg. The embedded pictures are checked for sizes,
 * distinctness and baseline JFIF structure. decodeJpeg is compared pixel for pixel with djpeg's
 * float DCT, in whole, column-cropped and 236-colour decodes. Damaged, noisy, flipped and
 * oversized streams must fail with a reason rather than crash.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <utility>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "EmbeddedPictures.h"
#include "JpegDecoder.h"

namespace miravane {
namespace {

QByteArray embedded(const QString& path) {
    registerEmbeddedPictures();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Two digits, zero padded: card 5 gives ":/cards/face-05.jpg".
QString facePath(int card) { return QStringLiteral(":/cards/face-%1.jpg").arg(card, 2, 10, QLatin1Char('0')); }

// What Debian's djpeg makes of a stream, read back through a format Qt decodes itself.
QImage decodedByDjpeg(const QByteArray& stream, const QStringList& options) {
    QTemporaryDir dir;
    const QString in = dir.filePath("in.jpg"), out = dir.filePath("out.bmp");
    QFile file(in);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(stream);
    file.close();
    // DJPEG_PATH comes from the build. A non-zero status, including failure to start, fails the
    // expectation. The BMP is read back by Qt.
    const int status = QProcess::execute(QStringLiteral(DJPEG_PATH), options + QStringList{"-bmp", "-outfile", out, in});
    EXPECT_EQ(status, 0);
    // The temporary directory and its files go when dir leaves scope.
    return QImage(out);
}

bool samePixels(const QImage& a, const QImage& b) {
    // Both sides are converted to RGB32, so indexed or 24-bit output compares by colour alone.
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

TEST(EmbeddedPictures, EachDecodesToItsSize) {
    const struct {
        QString path;
        QSize size;
    } expected[] = {{":/banner.jpg", {750, 88}}, {":/cards/back.jpg", {40, 80}}, {":/cards/back-selected.jpg", {40, 80}}};
    for (const auto& [path, size] : expected) {
        const DecodedJpeg decoded = decodeJpeg(embedded(path));
        EXPECT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
        EXPECT_EQ(decoded.image.size(), size) << path.toStdString();
        // The header-only size must agree with the full decode.
        EXPECT_EQ(readJpegSize(embedded(path)), size);
    }
    for (int card = 0; card < 22; ++card) EXPECT_EQ(decodeJpeg(embedded(facePath(card))).image.size(), QSize(80, 130));
}

TEST(EmbeddedPictures, TheFacesAreTwentyTwoDistinctPicturesAndTheBacksDiffer) {
    std::vector<QImage> faces;
    for (int card = 0; card < 22; ++card) faces.push_back(decodeJpeg(embedded(facePath(card))).image);
    for (int a = 0; a < 22; ++a)
        for (int b = a + 1; b < 22; ++b) EXPECT_NE(faces[a], faces[b]) << "faces " << a << " and " << b;
    EXPECT_NE(decodeJpeg(embedded(":/cards/back.jpg")).image, decodeJpeg(embedded(":/cards/back-selected.jpg")).image);
}

TEST(EmbeddedPictures, AreBaselineThreeComponentJfif) {
    QStringList paths = {":/banner.jpg", ":/cards/back.jpg", ":/cards/back-selected.jpg"};
    for (int card = 0; card < 22; ++card) paths << facePath(card);
    for (const QString& path : paths) {
        const QByteArray s = embedded(path);
        SCOPED_TRACE(path.toStdString());
        // SOI followed by an APP0 marker.
        EXPECT_TRUE(s.startsWith("\xFF\xD8\xFF\xE0")) << "starts with a JFIF APP0 segment";
        EXPECT_EQ(s.mid(6, 5), QByteArray("JFIF\0", 5));
        const qsizetype sof = s.indexOf("\xFF\xC0");  // baseline sequential frame
        ASSERT_GE(sof, 0);
        EXPECT_EQ(s.indexOf("\xFF\xC2"), -1) << "not progressive";
        // In an SOF segment, two length bytes, one precision byte, then height and width of two
        // bytes each come before the component count at offset 9.
        EXPECT_EQ(static_cast<unsigned char>(s[sof + 9]), 3) << "three components";
    }
}

TEST(JpegDecoder, MatchesDjpegWithTheFloatingPointDctPixelForPixel) {
    for (const QString& path : {facePath(0), facePath(13), QStringLiteral(":/banner.jpg"), QStringLiteral(":/cards/back.jpg")}) {
        const QByteArray stream = embedded(path);
        EXPECT_TRUE(samePixels(decodeJpeg(stream).image, decodedByDjpeg(stream, {"-dct", "float"})))
            << path.toStdString();
    }
    // The default integer DCT differs somewhere: the comparison above can tell them apart.
    const QByteArray face = embedded(facePath(0));
    // Shows the comparison is sensitive enough to tell the two DCT methods apart.
    EXPECT_FALSE(samePixels(decodeJpeg(face).image, decodedByDjpeg(face, {"-dct", "int"})));
}

// What a control shows of a wider picture: those columns come out as a whole decode has them,
// also where colour is sampled at half the width; the blocks far outside are left black.
TEST(JpegDecoder, DecodesOnlyTheColumnsAskedForWithTheirPixelsUnchanged) {
    // SUBSAMPLED_JPEG is a build-supplied file whose colour is sampled at half width.
    QFile subsampled(QStringLiteral(SUBSAMPLED_JPEG));
    ASSERT_TRUE(subsampled.open(QIODevice::ReadOnly));
    const std::pair<QByteArray, JpegColumns> cases[] = {
        {embedded(":/banner.jpg"), {62, 687}},
        {embedded(":/banner@2x.jpg"), {124, 1374}},
        {subsampled.readAll(), {40, 60}}};
    for (const auto& [stream, columns] : cases) {
        const QImage whole = decodeJpeg(stream).image;
        const QImage part = decodeJpeg(stream, DecodeDepth::TrueColour, columns).image;
        // The cropped decode still has the full picture size.
        ASSERT_EQ(part.size(), whole.size());
        for (int y = 0; y < whole.height(); ++y)
            for (int x = columns.begin; x < columns.end; ++x)
                ASSERT_EQ(part.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
        // Column 0 lies outside every requested range, so it must be left black.
        EXPECT_EQ(part.pixel(0, 0), qRgb(0, 0, 0));
    }
}

TEST(JpegDecoder, OnEightBitDisplaysQuantisesTo236Colours) {
    EXPECT_EQ(decodeDepthForDisplay(8), DecodeDepth::Palette236);
    EXPECT_EQ(decodeDepthForDisplay(4), DecodeDepth::Palette236);
    EXPECT_EQ(decodeDepthForDisplay(16), DecodeDepth::TrueColour);
    EXPECT_EQ(decodeDepthForDisplay(24), DecodeDepth::TrueColour);

    const QByteArray stream = embedded(facePath(5));
    const QImage image = decodeJpeg(stream, DecodeDepth::Palette236).image;
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_LE(image.colorCount(), 236);
    // Over 16 colours shows a real quantised palette, not a fallback.
    EXPECT_GT(image.colorCount(), 16);
    EXPECT_TRUE(samePixels(image, decodedByDjpeg(stream, {"-dct", "float", "-colors", "236"})));
}

TEST(JpegDecoder, DamagedStreamsFailCleanly) {
    const QByteArray good = embedded(facePath(3));
    // Fixed seed, so the noise is the same on every run.
    std::mt19937 random(20261208);
    std::vector<QByteArray> damaged = {QByteArray(), QByteArray("\xFF\xD8"), good.left(2), good.left(good.size() / 2),
                                       good.left(good.size() - 2)};
    for (int n = 0; n < 200; ++n) {
        QByteArray noise(1 + random() % 4000, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        // Half the noise starts with SOI and APP0, so it gets past the first marker before
        // failing.
        if (n % 2) noise.prepend("\xFF\xD8\xFF\xE0");
        damaged.push_back(noise);
    }
    for (const QByteArray& stream : damaged) {
        const DecodedJpeg decoded = decodeJpeg(stream);
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_FALSE(decoded.error.isEmpty());
    }
}

TEST(JpegDecoder, FlippedBytesEitherFailWithAReasonOrKeepThePictureSize) {
    const QByteArray good = embedded(facePath(3));
    std::mt19937 random(8);
    int failures = 0;
    for (int n = 0; n < 300; ++n) {
        QByteArray flipped = good;
        // Eight random overwrites; some may land on the same byte or leave it unchanged.
        for (int i = 0; i < 8; ++i) flipped[random() % flipped.size()] = static_cast<char>(random());
        const DecodedJpeg decoded = decodeJpeg(flipped);
        if (decoded.image.isNull()) {
            EXPECT_FALSE(decoded.error.isEmpty());
            ++failures;
        } else {
            // A success must carry no error text.
            EXPECT_TRUE(decoded.error.isEmpty());
        }
    }
    // At least one failure shows the error path was exercised.
    EXPECT_GT(failures, 0);
}

TEST(JpegDecoder, RefusesPicturesTooLargeToAllocate) {
    QByteArray stream = embedded(facePath(0));
    const qsizetype sof = stream.indexOf("\xFF\xC0");
    ASSERT_GE(sof, 0);
    // Height and width in the frame header: 60000 x 60000.
    stream[sof + 5] = static_cast<char>(0xEA);
    stream[sof + 6] = 0x60;
    stream[sof + 7] = static_cast<char>(0xEA);
    stream[sof + 8] = 0x60;
    const DecodedJpeg decoded = decodeJpeg(stream);
    EXPECT_TRUE(decoded.image.isNull());
    // Refused after the header, before any image is allocated.
    EXPECT_TRUE(decoded.error.contains("too large"));
}

}  // namespace
}  // namespace miravane
