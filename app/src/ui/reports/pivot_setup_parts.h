#pragma once
// What every pivot control shares: the sheet frame with a fixed header and footer, and the
// popup menu opened right under the control that was pressed.

#include "ui/common/bound_texts.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroRoundButton;
class TabroRoute;

namespace pivot {

// A sheet of a title with a close button, a scrolling body and a footer button; the header and
// footer stay put. At most 90 % of the window high.
class PinnedSheet : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString title{};
        QString closeKey{};
        std::vector<QWidget*> children{};
        QWidget* button = nullptr;
    };
    explicit PinnedSheet(Params params, QWidget* parent = nullptr);
    void setTitle(const QString& title);
    // Replaces the body's controls (the old ones go).
    void setChildren(std::vector<QWidget*> children);
    QScrollArea* scrollArea() const { return _scroll; }

protected:
    void restyle() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _capHeight();
    void _refitLater();
    QWidget* _header;
    QWidget* _footer;
    QLabel* _title;
    QScrollArea* _scroll;
    QWidget* _body;
    QVBoxLayout* _column;
    std::vector<QWidget*> _children;
    bool _relayoutDue = false;
};

// Fills a dialog page: the kit's frame titled over the content, its close button and a "back"
// button (keyed backKey) dismissing the page, then the further buttons, all at the end. The
// title and "back" are worded again on a change of language.
void _fillDialog(QWidget* body, TabroRoute* route, const TextOf& title, QWidget* content,
                 const QString& backKey, const std::vector<QWidget*>& buttons = {});

struct MenuItem {
    QString value;
    QString label;
    QString key;
};

// Opens the items under the anchor (4 below it, from minWidth up to 360 wide) and answers the
// chosen item's value, or none when dismissed. Never blocks: the caller awaits it.
QCoro::Task<std::optional<QString>> _menuAt(QWidget* anchor, QList<MenuItem> items, int minWidth = 200);

} // namespace pivot
