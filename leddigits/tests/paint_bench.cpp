// Cost of painting one digit, cached and from scratch. Run by hand: leddigits_bench
#include "digitface.h"
#include "lumiseg.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Repaint of a Lumiseg showing 8 (the most lit cells) at the given pixel height.
void BM_RepaintDigit(benchmark::State& state) {
    Lumiseg digit;
    digit.setSize(int(state.range(0)));
    digit.setLEDType(int(state.range(1)));
    digit.setCaption(8);
    QImage image(digit.size(), QImage::Format_ARGB32_Premultiplied);
    digit.render(&image);
    for (auto _ : state) {
        digit.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetLabel(QStringLiteral("%1x%2 px").arg(digit.width()).arg(digit.height()).toStdString());
}

// A picture not yet cached: rasterising the paths, as on the first showing of a digit.
void BM_VectorPaint(benchmark::State& state) {
    const double height = double(state.range(0));
    DigitFace face;
    face.setGeometry(QSizeF(height * 8.3 / 15, height), int(state.range(1)));
    QImage image(face.box().toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (auto _ : state) {
        face.paintVector(painter, QPointF(), 8, Qt::red, Qt::black);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_RepaintDigit)
    ->ArgsProduct({{24, 240, 480, 600}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorPaint)->ArgsProduct({{240, 600}, {0, 1}})->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
