#pragma once

#include "score_entry.h"

// The two tables the save-crash helper saves in turn: ten entries whose every
// line tells which table it belongs to.
inline quillbay::ScoreTable saveCrashTable(const QString& mark) {
    quillbay::ScoreTable table;
    for (int k = 1; k <= quillbay::ScoreTable::size(); ++k) {
        table(k) = {mark + QString::number(k),
                    mark + QStringLiteral(" player ") + QString(200, u'x'), 1000 - k};
    }
    return table;
}
