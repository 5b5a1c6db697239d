/*
 * Supplies the toolbar's pictures by English key, from the game's artwork or else from the widget
 * style. The same key names the bitmap and finds the fallback, so callers must pass the
 * untranslated word from keys(), not the text on the button.
 */
#include "toolbar_icons.h"

#include "pictures.h"

#include <QApplication>
#include <QStyle>

namespace quillbay::browser {

ToolbarIcons::ToolbarIcons(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("imlIcons"));
}

const QStringList& ToolbarIcons::keys() {
    // The keys are English; the buttons show them translated in "Browser".
    static const QStringList all{QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Back")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Forward")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Stop")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Refresh")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Home")),
                                 QStringLiteral(QT_TRANSLATE_NOOP("Browser", "Search"))};
    return all;
}

QIcon ToolbarIcons::icon(const QString& key) const {
    QIcon icon;
    // "Back" becomes "BROWSERBACK", the name the bitmap is loaded by.
    const QString name = QStringLiteral("BROWSER") + key.toUpper();
    const QPixmap normal = loadBitmap(name, 1.0);
    if (!normal.isNull()) {
        icon.addPixmap(normal);
        const QPixmap sharp = loadBitmap(name, 2.0);
        // The second picture is added only if it really is denser than the first; QIcon then picks
        // the one that suits the screen.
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
    // A key outside the table still gets a picture, the title bar menu button, rather than an
    // empty icon.
    return QApplication::style()->standardIcon(fallback.value(key, QStyle::SP_TitleBarMenuButton));
}

} // namespace quillbay::browser
