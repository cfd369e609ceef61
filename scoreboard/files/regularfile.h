#pragma once

class QFile;
class QString;

// The program reads settings and sounds only from regular files. A named pipe or a device at
// a path where a file is expected would block the reader until someone writes to it, or never
// end; such a path counts as holding no file at all.

// An existing regular file, or a link that leads to one.
bool IsRegularFile(const QString& path);

// Nothing but a regular file is there: no entry at all, a dangling link, or a regular file.
// A folder, pipe, socket or device is something else.
bool IsRegularFileOrAbsent(const QString& path);

// Opens path for reading if it is a regular file. Never blocks on a pipe, not even one that
// replaced the file after a check.
bool OpenRegularFile(QFile& file, const QString& path);
