#pragma once
// The name under which the pivot's definition is saved as a view, and, for those who may share
// views, whether the whole network sees it. Makes no server call itself.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>
#include <utility>

class QLabel;
class QLineEdit;
class TabroRoute;
class TabroSwitchRow;

namespace pivot {

struct SavedViewName {
    QString name;
    bool shared = false;
};

class SaveViewDialog : public TabroControl {
    Q_OBJECT
public:
    static constexpr int kMaxName = 80;
    SaveViewDialog(TabroRoute* route, bool canShare, std::optional<QString> name, QWidget* parent = nullptr);

private:
    void _save();
    void _count();
    void _setShared(bool on);
    TabroRoute* _route;
    QLineEdit* _name;
    QLabel* _counter;
    TabroSwitchRow* _switch = nullptr;
    bool _shared = false;
};

// The trimmed name and the sharing choice, or none when closed without saving.
QCoro::Task<std::optional<SavedViewName>> _askViewName(QWidget* context, bool canShare,
                                                       std::optional<QString> name);

} // namespace pivot
