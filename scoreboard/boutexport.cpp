#include "boutexport.h"

#include "boutcsv.h"
#include "boutreader.h"

#include <cstring>

bool ExportBouts(const QString& folder, const QString& file, QString* error, int* count) {
    if (file.isEmpty() || file == u"-") {
        if (error) *error = QStringLiteral("no file named to export the bouts to");
        return false;
    }
    const std::optional<QList<Bout>> bouts = ReadBouts(folder, error);
    if (!bouts || !WriteBoutsCsv(*bouts, file, error)) return false;
    if (count) *count = int(bouts->size());
    return true;
}

QString ExportBoutsArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--export-bouts") == 0)
            return i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QStringLiteral("-");
    return {};
}
