#include "sound_source.h"

#include "compiled_in_pages.h"

#include <QFile>

namespace quillbay {

SoundSource resourceSounds(const QString& prefix) {
    return [prefix](int number) {
        QFile file(prefix + QString::number(number) + QStringLiteral(".wav"));
        if (!file.open(QIODevice::ReadOnly)) {
            return QByteArray();
        }
        QByteArray wav = file.readAll();
        // Its samples are the copy's from here on.
        giveBackCompiledInPages(file.fileName());
        return wav;
    };
}

} // namespace quillbay
