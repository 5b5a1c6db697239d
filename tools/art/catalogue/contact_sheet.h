#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace quillbay::catalogue {

struct SheetEntry {
    QString name;
    QImage picture;
};

// Lays the pictures out in rows, each with its name under it, on a neutral
// chequered ground so transparent parts show.
QImage contactSheet(const QString& title, const std::vector<SheetEntry>& entries, int maxWidth);

} // namespace quillbay::catalogue
