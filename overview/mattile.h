#pragma once

#include <QString>
#include <QWidget>

class MatView;

// One mat as a small board: names and points, period, clock, riding time, the last bout.
// A mat that went offline is drawn grey with the time it was last seen.
class MatTile : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Mat READ Mat)
    Q_PROPERTY(bool Offline READ Offline)

public:
    MatTile(QString mat, QWidget* parent = nullptr);

    // What to draw, as of the overview's instant localMs; the view must outlive the next paint.
    void Show(const MatView* view, std::int64_t localMs);

    QString Mat() const { return m_mat; }
    bool Offline() const;
    // The lines as drawn, for tests and for reading aloud: "Home 3", "Guest 1", "Period 2",
    // "1:47.5", "Riding Home 0:12.5", "Injury Home 1:12.4" while one runs,
    // "Last: ..." and, offline, "Offline since 14:03:12".
    QStringList Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_mat;
    const MatView* m_view = nullptr;
    std::int64_t m_localMs = 0;
};
