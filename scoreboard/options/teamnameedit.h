#pragma once

#include <QLineEdit>

// A centred one-line field that takes at most 8 typed characters. The limit is on typing
// only: a longer name loaded from the settings is shown and kept whole, and typing can make
// it shorter but never longer.
class TeamNameEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int TypedLimit = 8;

    explicit TeamNameEdit(QWidget* parent = nullptr);

    // Shows the text whole, however long.
    void LoadText(const QString& text);

private:
    void FollowLength(const QString& text);
};
