#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

// A right-to-left stand-in for a language this build does not ship: every text becomes Arabic
// letters a third longer than the English, keeping its placeholders, line breaks and
// mnemonic, so both the mirrored layout and a longer language are tried at once.
class PseudoArabic : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Qt's own texts stay as they are; only the program's are stretched.
        if (QByteArray(context).startsWith('Q')) return {};
        const QString text = QString::fromUtf8(source);
        QString out;
        int letter = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
                out += c;
                out += text[++i];
            } else if (c.isLetter()) {
                // Common letters, which every font with Arabic has.
                static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
                out += letters[letter++ % letters.size()];
                if (letter % 3 == 0) out += u'ب';
            } else {
                out += c;
            }
        }
        return out;
    }
};
