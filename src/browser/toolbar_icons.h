#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

// imlIcons: the six toolbar images, in button order. The game's artwork is
// used when it is there; otherwise the style's standard icons stand in.
namespace quillbay::browser {

class ToolbarIcons : public QObject {
    Q_OBJECT
  public:
    explicit ToolbarIcons(QObject* parent = nullptr);

    // "Back", "Forward", "Stop", "Refresh", "Home", "Search".
    static const QStringList& keys();
    QIcon icon(const QString& key) const;
};

} // namespace quillbay::browser
