#include "frmoverview.h"

#include "mattile.h"
#include "tickset/timesource.h"
#include "tournament.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

frmOverview::frmOverview(Tournament& tournament, Tickset::TimeSource& clock, QWidget* parent)
    : QWidget(parent), m_tournament(tournament), m_clock(clock) {
    setWindowTitle(tr("Tallymat overview \u2013 %1").arg(tournament.Event()));
    setObjectName(QStringLiteral("frmOverview"));
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xcc, 0xcc, 0xcc));
    setPalette(dark);
    setAutoFillBackground(true);

    m_grid = new QGridLayout;
    m_grid->setSpacing(6);
    m_lblConnection = new QLabel(this);
    m_lblConnection->setObjectName(QStringLiteral("lblConnection"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_grid, 1);
    layout->addWidget(m_lblConnection);

    m_tick = new QTimer(this);
    m_tick->setInterval(100);
    connect(m_tick, &QTimer::timeout, this, &frmOverview::Tick);
    connect(&tournament, &Tournament::MatsChanged, this, &frmOverview::Arrange);
    connect(&tournament, &Tournament::MatChanged, this, &frmOverview::Refresh);
    Arrange();
}

int frmOverview::Columns(int count, int width, int height) {
    if (count <= 0 || width <= 0 || height <= 0) return 1;
    int best = 1;
    double bestSize = 0;
    for (int columns = 1; columns <= count; ++columns) {
        const int rows = (count + columns - 1) / columns;
        // The tile's width when it is limited by the width or, at 16:10, by the height.
        const double size = std::min(double(width) / columns, double(height) / rows * 1.6);
        if (size > bestSize) bestSize = size, best = columns;
    }
    return best;
}

void frmOverview::ShowConnection(const QString& text) {
    m_lblConnection->setText(text);
}

bool frmOverview::IsTicking() const {
    return m_tick->isActive();
}

void frmOverview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Columns(int(m_tiles.size()), width(), height()) != m_columns) Arrange();
}

void frmOverview::Arrange() {
    const QStringList mats = m_tournament.Mats();
    for (const QString& mat : mats)
        if (!m_tiles.contains(mat)) m_tiles.insert(mat, new MatTile(mat, this));
    while (m_grid->count() > 0)
        delete m_grid->takeAt(0); // the item only; the tile stays, to be placed again
    m_columns = Columns(int(mats.size()), width(), height());
    for (int i = 0; i < mats.size(); ++i)
        m_grid->addWidget(m_tiles[mats[i]], i / m_columns, i % m_columns);
    for (const QString& mat : mats)
        Refresh(mat);
}

void frmOverview::Refresh(const QString& mat) {
    if (MatTile* tile = m_tiles.value(mat)) tile->Show(m_tournament.Mat(mat), m_clock.NowMs());
    Tick();
}

void frmOverview::Tick() {
    bool running = false;
    const std::int64_t now = m_clock.NowMs();
    for (auto it = m_tiles.cbegin(); it != m_tiles.cend(); ++it) {
        const MatView* view = m_tournament.Mat(it.key());
        if (!view || !view->Running()) continue;
        running = true;
        it.value()->Show(view, now);
    }
    // Nothing to move: no timer runs.
    if (running && !m_tick->isActive()) m_tick->start();
    if (!running) m_tick->stop();
}
