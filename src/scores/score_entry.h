#pragma once

#include "one_based.h"

#include <QString>

#include <cstdint>

namespace quillbay {

// "0" in a text field of Data or List: no value there (an empty entry or slot).
inline const QString EmptyMarker = QStringLiteral("0");

// One entry of the high-score table: three lines of Data.
struct ScoreEntry {
    QString Date = EmptyMarker; // as the system wrote the date; "0" marks the entry empty
    QString Name = EmptyMarker;
    std::int32_t Score = 0;

    bool isEmpty() const { return Date == EmptyMarker; }
    bool operator==(const ScoreEntry&) const = default;
};

// The ten best results, best first: ScoreTable(1) to ScoreTable(10).
using ScoreTable = OneBased<ScoreEntry, 10>;

} // namespace quillbay
