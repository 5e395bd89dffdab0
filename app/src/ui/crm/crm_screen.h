#pragma once
// The guests section: its tabs, each offered by the user's rights when the section is built.
// A user without the right to see guests gets the tasks alone.

#include "ui/app_screen.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

class QVBoxLayout;
class SectionTabs;

class CrmScreen : public AppScreen {
    Q_OBJECT
public:
    explicit CrmScreen(BusinessController& controller, QWidget* parent = nullptr);

    // The tabs the user gets, in order: "guests", "segments", "tasks", "churn", "import",
    // "duplicates".
    static QStringList tabKeys(const BusinessController& controller);
    const QStringList& keys() const { return _keys; }
    SectionTabs* tabs() const { return _tabs; }

private:
    QString _title(const QString& key) const;
    QWidget* _page(const QString& key);
    void _build();

    QStringList _keys;
    QHash<QString, QPointer<QWidget>> _pages;
    QVBoxLayout* _layout;
    SectionTabs* _tabs = nullptr;
};
