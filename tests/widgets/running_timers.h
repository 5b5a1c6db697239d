#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// The QTimers under `root` that are running, by name: a window at rest runs none.
inline QStringList runningTimers(const QObject& root) {
    QStringList running;
    for (const QTimer* timer : root.findChildren<QTimer*>()) {
        if (timer->isActive()) {
            running << (timer->objectName().isEmpty() ? QStringLiteral("(unnamed QTimer)")
                                                      : timer->objectName());
        }
    }
    return running;
}
