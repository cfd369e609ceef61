// Writes the program's icon in the sizes desktops look for, as a hicolor theme tree:
// <folder>/<n>x<n>/apps/tallymat.png. The logo is drawn afresh at each size rather than
// scaled from one picture, so the digits stay crisp on a 16-pixel panel icon.
// Usage: makeicons <folder> <size>...

#include "tallymatlogo.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: makeicons <folder> <size>...\n");
        return 2;
    }
    // A build step has no screen to draw on.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 16 || size > 1024) {
            std::fprintf(stderr, "makeicons: %s is not a size from 16 to 1024\n", argv[i]);
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = dir + QStringLiteral("/tallymat.png");
        if (!QDir().mkpath(dir) || !TallymatLogo(size).save(file, "PNG")) {
            std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
