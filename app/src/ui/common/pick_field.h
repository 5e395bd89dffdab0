#pragma once
// A full-width drop-down over server records: one entry per record, valued by its id.

#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class TabroSelect;

class Strings;

// One entry of a pick field: the id it stands for and its words.
struct PickEntry {
    QString id;
    QString words;
    // Given, the words are read from here (in place of words), and again, with the choice shown,
    // on a language change.
    std::function<QString(const Strings&)> wordsOf{};
};

struct PickFieldParams {
    QString label;
    // Given, the label is read from here (in place of label) and again on a language change.
    std::function<QString(const Strings&)> labelOf{};
    std::optional<QString> selected{};
    std::function<void(const QString& id)> onChanged{};
    QString key{};
    // Given, entries of an id and its words.
    QList<std::pair<QString, QString>> choices{};
    // Given, entries of records, after the choices.
    QList<PickEntry> entries{};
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
    // The entries worded from the texts, by their place among the options.
    QList<std::pair<size_t, std::function<QString(const Strings&)>>> _worded;
    TabroSelectParams _params;
    TabroSelect* _select;
};
