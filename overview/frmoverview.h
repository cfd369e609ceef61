#pragma once

#include <QMap>
#include <QWidget>

class MatTile;
class QGridLayout;
class QLabel;
class QTimer;
class Tournament;
namespace Tickset {
class TimeSource;
}

// The whole tournament at once: a grid of small boards, one a mat, that fills the window.
// A timer redraws running clocks ten times a second and stops when no clock runs.
class frmOverview : public QWidget {
    Q_OBJECT

public:
    frmOverview(Tournament& tournament, Tickset::TimeSource& clock, QWidget* parent = nullptr);

    MatTile* Tile(const QString& mat) const { return m_tiles.value(mat); }
    // Columns for count tiles of about 16:10 in a width × height area, each as large as fits.
    static int Columns(int count, int width, int height);
    // The connection as a line at the bottom: "Connected to ...", "Not connected ...".
    void ShowConnection(const QString& text);
    bool IsTicking() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void Refresh(const QString& mat);
    void Tick();

    Tournament& m_tournament;
    Tickset::TimeSource& m_clock;
    QGridLayout* m_grid = nullptr;
    QLabel* m_lblConnection = nullptr;
    QTimer* m_tick = nullptr;
    QMap<QString, MatTile*> m_tiles;
    int m_columns = 0;
};
