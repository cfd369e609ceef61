#pragma once

#include "bout.h"

#include <QList>
#include <QString>

#include <optional>

class QSqlQuery;

// The bout log of the journal in folder, read without taking the journal's lock: an export
// from the command line works while another Tallymat runs the board. No journal yet is no
// bouts; a file that is not a journal of ours, or cannot be read, is nothing, with the reason
// in *error.
std::optional<QList<Bout>> ReadBouts(const QString& folder, QString* error = nullptr);

// The statement that reads the bout table, and the bouts of its executed query: shared with
// the journal.
namespace BoutRows {
QString Select();
QList<Bout> ReadAll(QSqlQuery& executed);
} // namespace BoutRows
