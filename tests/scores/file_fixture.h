#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder of its own for each test, with helpers to put bytes in and read them back.
struct FileFixture {
    QTemporaryDir folder;

    QString path(const QString& name) const { return folder.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes);
        }
    }

    // Back-dates the file's modification time by `seconds`.
    bool age(const QString& name, int seconds) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds),
                                QFileDevice::FileModificationTime);
    }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Lines joined as the game writes them: each ends with CR LF.
inline QByteArray crlfLines(std::initializer_list<const char*> lines) {
    QByteArray bytes;
    for (const char* line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

inline QByteArray repeatedLine(const char* line, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}
