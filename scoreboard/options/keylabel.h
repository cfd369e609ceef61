#pragma once

#include <QLabel>

// A bordered box showing one command key. While the options dialog is open these labels are
// the only record of the bindings being edited: Caption is exactly one character, the one
// whose Latin-1 code is the key code, so every code 1-255 comes back unchanged.
class KeyLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)

public:
    explicit KeyLabel(QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // Ignored unless the text is one character with a code from 1 to 255.
    void setCaption(const QString& caption);

    // The code of the caption's character; 0 before a caption is set.
    int KeyCode() const;
    // Codes outside 1-255 cannot be typed; they are shown as the nearest code that can.
    void setKeyCode(int code);

    // What the box shows for a key: the character itself, or a readable name for one that
    // draws nothing (control characters, space, no-break space, soft hyphen).
    static QString DisplayText(int code);

signals:
    void CaptionChanged(const QString& caption);

private:
    QString m_caption;
};
