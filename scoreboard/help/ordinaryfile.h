#pragma once

class QString;

// True for an existing regular file (or a link to one) that is not hidden. Folders, devices,
// pipes and dangling links are not ordinary files: reading a pipe could block for ever.
bool IsOrdinaryFile(const QString& path);
