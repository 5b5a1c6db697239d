#include "sound_source.h"

#include <QFile>

namespace quillbay {

SoundSource resourceSounds(const QString& prefix) {
    return [prefix](int number) {
        QFile file(prefix + QString::number(number) + QStringLiteral(".wav"));
        if (!file.open(QIODevice::ReadOnly)) {
            return QByteArray();
        }
        return file.readAll();
    };
}

} // namespace quillbay
