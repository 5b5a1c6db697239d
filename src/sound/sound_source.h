#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace quillbay {

// Where the player gets the WAV image of a sound by its number; an empty array
// means there is no such sound.
using SoundSource = std::function<QByteArray(int number)>;

// The sounds compiled into the program: PREFIX + NUMBER + ".wav".
SoundSource resourceSounds(const QString& prefix = QStringLiteral(":/sounds/"));

} // namespace quillbay
