#pragma once

#include <QString>

// The buzzer sound file as the options dialog shows it: a path of at most 50 characters
// whole; a longer one as its first 10 characters, " ...\" and the file's own name;
// an empty path as "[No File Selected]".
QString BuzzerFileText(const QString& path);
