#pragma once
// A part built in one function (a row, a panel) sets its own texts again when the language
// changes, without the screen keeping a pointer to each label: the function that builds the part
// says how to re-text it, and the re-texting dies with the part.
//
//     retextOnLanguage(panel, [number, index] { number->setText(texts().itemN(index + 1)); });

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QBoxLayout;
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

// A body drawn by one function from what was loaded and the catalogue. Drawn again for a new
// language (retext), the same function sets the new words on the parts it made the first time,
// in the same order, and makes and places nothing; a part missing or of another kind ends the
// re-text with false, and the caller draws anew.
//
//     const ReportTableParams params = ...;
//     auto* table = _parts.part<ReportTable>([&] { return new ReportTable(params); },
//                                            [&](ReportTable* t) { t->setParams(params); });
//     _parts.place(_body, [&] { return panel(table); });
class DrawnParts {
public:
    // A fresh drawing: the parts it makes are kept for the next re-text.
    void draw(const std::function<void()>& drawing);
    bool retext(const std::function<void()>& drawing);
    bool retexting() const { return _retexting; }
    void clear() {
        _parts.clear();
        _drawn = false;
    }

    template <typename W> W* part(const std::function<W*()>& make, const std::function<void(W*)>& retext) {
        if (!_retexting) {
            W* made = make();
            _parts.emplace_back(made);
            return made;
        }
        W* kept = _next < _parts.size() ? qobject_cast<W*>(_parts[_next].data()) : nullptr;
        ++_next;
        if (!kept) {
            _lost = true;
            return nullptr;
        }
        retext(kept);
        return kept;
    }
    // Puts a part, or what wraps it, into the layout: on a fresh drawing only.
    void place(QBoxLayout* layout, const std::function<QWidget*()>& made, int stretch = 0, Qt::Alignment align = {});

private:
    std::vector<QPointer<QWidget>> _parts;
    size_t _next = 0;
    bool _retexting = false;
    bool _lost = false;
    bool _drawn = false;
};
