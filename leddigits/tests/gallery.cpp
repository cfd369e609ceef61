// Renders the digits 0-9 in both styles and several colours into PNG files, to look at.
// Usage: leddigits_gallery <output folder>
#include "lumiseg.h"
#include "numberled.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Black = 0x000000;
constexpr int Frame = 0x202020;

// The colour has red in its lowest byte: 0x0080FF is red 255, green 128 and blue 0.
struct Swatch {
    const char* name;
    int bgr;
};

constexpr Swatch Swatches[] = {
    {"orange", 0x0080FF},
    {"yellow", 0x00FFFF},
    {"green", 0x00C000},
    {"red", 0x0000FF},
};

// A row of digits side by side, each in its own black frame, as the scoreboard places them.
QPixmap DigitRow(int ledType, int bgr, int size, int first, int count) {
    // The row owns its digits as child widgets and deletes them when it goes out of scope; the
    // grabbed pixmap is independent of both.
    QWidget row;
    row.setAutoFillBackground(true);
    QPalette palette = row.palette();
    palette.setColor(QPalette::Window, QColor(Frame & 0xFF, (Frame >> 8) & 0xFF, Frame >> 16));
    row.setPalette(palette);
    // Size 300 gives a gap of 10 pixels. Size 24 would give 0 by integer division and is raised to
    // 2.
    const int gap = std::max(2, size / 30);
    int x = gap;
    int height = 0;
    for (int i = 0; i < count; ++i) {
        auto* digit = new Lumiseg(&row);
        // Has to come before width() and height() are read below, since setting the size resizes
        // the digit.
        digit->setSize(size);
        digit->setLEDType(ledType);
        digit->setLitColor(bgr);
        digit->setBackColor(Black);
        // A row of eleven starting at 0 ends with i = 10, which becomes -1 and shows a dark digit.
        digit->setCaption(first + i > 9 ? -1 : first + i);
        digit->move(x, gap);
        x += digit->width() + gap;
        height = digit->height();
    }
    // After the last digit x already includes the closing gap, so it is the full width; the height
    // still needs a gap above and below.
    row.resize(x, height + 2 * gap);
    // Renders the row and its children into a pixmap without showing a window.
    return row.grab();
}

QPixmap Stack(const QList<QPixmap>& rows) {
    // The first pass measures and the second draws, because the pixmap needs its final size up
    // front. Rows narrower than the widest leave black on their right.
    int width = 0, height = 0;
    for (const QPixmap& r : rows) {
        width = std::max(width, r.width());
        height += r.height();
    }
    QPixmap out(width, height);
    out.fill(Qt::black);
    QPainter painter(&out);
    int y = 0;
    for (const QPixmap& r : rows) {
        painter.drawPixmap(0, y, r);
        y += r.height();
    }
    return out;
}

QPixmap Beside(const QList<QPixmap>& parts) {
    // The same two passes turned sideways: widths add up, the tallest part sets the height, and
    // shorter parts leave black below.
    int width = 0, height = 0;
    for (const QPixmap& p : parts) {
        width += p.width();
        height = std::max(height, p.height());
    }
    QPixmap out(width, height);
    out.fill(Qt::black);
    QPainter painter(&out);
    int x = 0;
    for (const QPixmap& p : parts) {
        painter.drawPixmap(x, 0, p);
        x += p.width();
    }
    return out;
}

QPixmap Group(int ledType, int value, int max, int size, int ratio) {
    NumberLED group;
    group.setDigitRatio(ratio);
    group.setMax(max);
    group.setSize(size);
    group.setLEDType(ledType);
    group.setLeadingZeros(true);
    group.setValue(value);
    // Each setter has resized the group as needed, so the grab has its final size.
    return group.grab();
}

} // namespace

int main(int argc, char** argv) {
    // Qt needs the application object before the first widget or pixmap is created.
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Creates missing parent folders too, and comes first because saving an image does not create
    // folders.
    QDir().mkpath(folder);
    const char* styles[] = {"segments", "dots"};
    // The number serves both as the LEDType and as the index into styles, so the two must keep the
    // same order.
    for (int type = 0; type < 2; ++type) {
        QList<QPixmap> large, small;
        for (const Swatch& s : Swatches) {
            large << DigitRow(type, s.bgr, 300, 0, 10);
            small << DigitRow(type, s.bgr, 24, 0, 11);
        }
        // The first row is the orange one because Swatches begins with orange; reordering that
        // table would change this picture.
        large[0].save(folder + QStringLiteral("/%1-300-orange.png").arg(styles[type]));
        Stack(large).save(folder + QStringLiteral("/%1-300.png").arg(styles[type]));
        const QPixmap smallSheet = Stack(small);
        smallSheet.save(folder + QStringLiteral("/%1-24.png").arg(styles[type]));
        // Pixel by pixel, to judge the antialiasing of the smallest size.
        smallSheet.scaled(smallSheet.size() * 6, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(folder + QStringLiteral("/%1-24-zoom.png").arg(styles[type]));
        Stack({DigitRow(type, 0x0080FF, 120, 0, 5), DigitRow(type, 0x0080FF, 120, 5, 5),
               DigitRow(type, 0x00FFFF, 60, 0, 10), DigitRow(type, 0x00C000, 40, 0, 10),
               DigitRow(type, 0x0000FF, 24, 0, 10)})
            .save(folder + QStringLiteral("/%1-showcase.png").arg(styles[type]));
        // The picture for the documentation: large orange digits over the other colours.
        QList<QPixmap> smallRow;
        // The strips follow the order of Swatches, so the first pair below is orange and yellow,
        // the second green and red.
        for (const Swatch& s : Swatches)
            smallRow << DigitRow(type, s.bgr, 24, 0, 10);
        Stack({DigitRow(type, 0x0080FF, 300, 0, 5), DigitRow(type, 0x0080FF, 300, 5, 5),
               Beside(smallRow.mid(0, 2)), Beside(smallRow.mid(2, 2))})
            .save(folder + QStringLiteral("/leddigits-%1.png").arg(styles[type]));
        QList<QPixmap> groups;
        // These are the five ratios NumberLED accepts. Max 9999 gives four places, just enough for
        // the digits of 1059.
        for (int ratio : {53, 74, 95, 116, 137})
            groups << Group(type, 1059, 9999, 100, ratio);
        Stack(groups).save(folder + QStringLiteral("/%1-groups.png").arg(styles[type]));
    }
    std::printf("written to %s\n", qPrintable(folder));
    return 0;
}
