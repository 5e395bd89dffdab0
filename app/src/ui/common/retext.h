#pragma once
// A part built in one function (a row, a panel) sets its own texts again when the language
// changes, without the screen keeping a pointer to each label: the function that builds the part
// says how to re-text it, and the re-texting dies with the part.
//
//     retextOnLanguage(panel, [number, index] { number->setText(texts().itemN(index + 1)); });

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

class RetextOnLanguage : public QObject {
    Q_OBJECT
public:
    RetextOnLanguage(QWidget* part, std::function<void()> retext);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> _retext;
};

inline void retextOnLanguage(QWidget* part, std::function<void()> retext) {
    new RetextOnLanguage(part, std::move(retext));
}

// A part that outlives a rebuild of what holds it (a history that loaded once): held by the owner
// out of sight, but not marked hidden, so that the next layout it is put in shows it.
void parkPart(QWidget* part, QWidget* owner);

// Over a rebuild of the parts around a control that stays (a search field taken out of the old
// body and put into the new one): the focus it had is handed back once it shows again.
class KeepFocus {
public:
    explicit KeepFocus(const QWidget* within);
    ~KeepFocus();
    KeepFocus(const KeepFocus&) = delete;
    KeepFocus& operator=(const KeepFocus&) = delete;

private:
    QPointer<QWidget> _focused;
};
