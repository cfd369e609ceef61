#include "boutexport.h"

#include "boutcsv.h"
#include "boutreader.h"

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
