// A kept picture of a caption looks exactly as the label would paint it.
#include "cachedlabel.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both pictures are brought to one pixel format, because QImage's == calls images of different
// formats unequal whatever their pixels.
QImage Picture(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(CachedLabelTest, PaintsWhatALabelPaintsAfterEveryChange) {
    QWidget form;
    form.resize(600, 200);
    form.setAutoFillBackground(true);
    QLabel plain(QStringLiteral("Team"), &form);
    CachedLabel cached(QStringLiteral("Team"), &form);
    // Font, alignment and geometry are the same for both labels, so a difference in the pictures
    // can only come from how each class paints. The labels overlap on the form, but each is
    // grabbed by itself.
    for (QLabel* l : {&plain, static_cast<QLabel*>(&cached)}) {
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPointSizeF(60); // large enough to be drawn as outlines
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(0, 0, 500, 120);
    }
    form.show();
    const struct {
        const char* name;
        std::function<void(QLabel&)> change;
    } steps[] = {
        {"as made", [](QLabel&) {}},
        {"another text", [](QLabel& l) { l.setText(QStringLiteral("Head/Neck")); }},
        {"back to the first", [](QLabel& l) { l.setText(QStringLiteral("Team")); }},
        {"another colour",
         [](QLabel& l) {
             QPalette p = l.palette();
             p.setColor(QPalette::WindowText, QColor(0, 192, 0));
             l.setPalette(p);
         }},
        {"another size",
         [](QLabel& l) {
             QFont f = l.font();
             f.setPointSizeF(30);
             l.setFont(f);
             l.resize(300, 60);
         }},
        {"right-aligned", [](QLabel& l) { l.setAlignment(Qt::AlignRight); }},
    };
    // The changes add up: the last step compares green 30-point text in a 300 by 60 box. Returning
    // to "Team" after "Head/Neck" would expose a kept picture shown for the wrong text.
    for (const auto& s : steps) {
        s.change(plain);
        s.change(cached);
        EXPECT_EQ(Picture(cached), Picture(plain)) << s.name;
    }
    // Many texts: the pictures are dropped and drawn afresh, still alike.
    for (int i = 0; i < 20; ++i) {
        plain.setText(QString::number(i));
        cached.setText(QString::number(i));
    }
    // Only the final text, "19", is compared; the ones before it are not grabbed.
    EXPECT_EQ(Picture(cached), Picture(plain));
}
