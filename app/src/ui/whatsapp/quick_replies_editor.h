#pragma once
// The chats' quick replies, edited in place as rows of a title and a text and saved as one list.
// Rows go by place: a reply's id is not kept, and a row deleted goes at once, unasked.

#include "state/guests/whatsapp_api.h"
#include "widgets/kit_control.h"

#include <QList>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QVBoxLayout;
class TabroButton;

class QuickRepliesEditor : public TabroControl {
    Q_OBJECT
public:
    static constexpr int maxRows = 50;
    static constexpr int titleMax = 60;
    static constexpr int bodyMax = 1000;

    // save: the rows to save, trimmed, in order.
    explicit QuickRepliesEditor(std::function<void(QList<QuickReply>)> save, QWidget* parent = nullptr);
    ~QuickRepliesEditor() override;
    // The saved list: the rows are made again from it.
    void setSaved(QList<QuickReply> saved);
    // Only saving waits for the page's other actions; typing, adding and deleting go on.
    void setBusy(bool busy);
    int rowCount() const { return int(_rows.size()); }
    // Compared with the saved list exactly, place by place.
    bool changed() const;
    // Every row has a title and a text once trimmed.
    bool complete() const;

protected:
    void retranslate() override;

private:
    struct Row {
        QWidget* box;
        QLineEdit* title;
        QPlainTextEdit* body;
        QLabel* titleCount;
        QLabel* bodyCount;
        QToolButton* remove;
    };
    void _add(const QString& title, const QString& body);
    void _remove(int place);
    void _bodyTyped(QPlainTextEdit* body);
    // Keys, counters, tooltips and the buttons after any change of the rows.
    void _apply();

    std::function<void(QList<QuickReply>)> _save;
    QList<QuickReply> _saved;
    std::vector<Row> _rows;
    bool _busy = false;
    QVBoxLayout* _rowsLayout;
    TabroButton* _addButton;
    TabroButton* _saveButton;
};
