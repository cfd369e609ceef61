#pragma once

#include <QString>

// Writes the bout log of the journal in folder to file as CSV. On failure, false and a reason
// for the operator in *error; on success the number of bouts written in *count.
bool ExportBouts(const QString& folder, const QString& file, QString* error, int* count = nullptr);
