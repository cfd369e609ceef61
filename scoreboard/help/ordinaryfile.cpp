/*
 * Decides from the path's file information alone, without opening the file.
 */
#include "ordinaryfile.h"

#include <QFileInfo>
#include <QString>

bool IsOrdinaryFile(const QString& path) {
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
