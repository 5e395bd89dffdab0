#pragma once
// A full-width drop-down over server records: one entry per object, valued by its "id".

#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class TabroSelect;

class Strings;

struct PickFieldParams {
    QString label;
    // Given, the label is read from here (in place of label) and again on a language change.
    std::function<QString(const Strings&)> labelOf{};
    QList<QJsonObject> items;
    std::optional<QString> selected{};
    std::function<void(const QString& id)> onChanged{};
    std::function<QString(const QJsonObject&)> itemLabel{};
    // Given, each item is worded from here (in place of itemLabel), and again, with the choice
    // shown, on a language change.
    std::function<QString(const QJsonObject&, const Strings&)> itemLabelOf{};
    QString key{};
    // Given, entries of an id and its words, after those of items.
    QList<std::pair<QString, QString>> choices{};
};

class PickField : public TabroControl {
    Q_OBJECT
public:
    explicit PickField(PickFieldParams params, QWidget* parent = nullptr);
    TabroSelect* select() const { return _select; }

protected:
    void retranslate() override;

private:
    std::function<QString(const Strings&)> _labelOf;
    std::function<QString(const QJsonObject&, const Strings&)> _itemLabelOf;
    QList<QJsonObject> _items;
    TabroSelectParams _params;
    TabroSelect* _select;
};
