#include "toolbar_icons.h"

#include "pictures.h"

#include <QApplication>
#include <QStyle>

namespace quillbay::browser {

ToolbarIcons::ToolbarIcons(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("imlIcons"));
}

const QStringList& ToolbarIcons::keys() {
    static const QStringList all{QStringLiteral("Back"), QStringLiteral("Forward"),
                                 QStringLiteral("Stop"), QStringLiteral("Refresh"),
                                 QStringLiteral("Home"), QStringLiteral("Search")};
    return all;
}

QIcon ToolbarIcons::icon(const QString& key) const {
    QIcon icon;
    const QString name = QStringLiteral("BROWSER") + key.toUpper();
    const QPixmap normal = loadBitmap(name, 1.0);
    if (!normal.isNull()) {
        icon.addPixmap(normal);
        const QPixmap sharp = loadBitmap(name, 2.0);
        if (!sharp.isNull() && sharp.devicePixelRatio() > 1.0) {
            icon.addPixmap(sharp);
        }
        return icon;
    }
    static const QHash<QString, QStyle::StandardPixmap> fallback{
        {QStringLiteral("Back"), QStyle::SP_ArrowBack},
        {QStringLiteral("Forward"), QStyle::SP_ArrowForward},
        {QStringLiteral("Stop"), QStyle::SP_BrowserStop},
        {QStringLiteral("Refresh"), QStyle::SP_BrowserReload},
        {QStringLiteral("Home"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("Search"), QStyle::SP_FileDialogContentsView},
    };
    return QApplication::style()->standardIcon(fallback.value(key, QStyle::SP_TitleBarMenuButton));
}

} // namespace quillbay::browser
